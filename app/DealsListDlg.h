#pragma once

// "Deals List": the deals of one saved-deal file (".ppl") or PBN file
// (".pbn"), numbered, with their names and descriptions. Whatever moves the
// highlight (a click, a drag, the arrows, Home, End, the page keys, typing
// the start of a deal's number or name) reads its deal into the document's
// deal record and puts it on the table at once, so the table always shows
// the deal highlighted while the user browses; a double click or OK keeps
// it and ends the dialog with IDOK. Beside a saved deal the auction and
// play record windows can show (the display settings' choice).
//
// A deal that cannot be read is named with the reason (of a PBN game, with
// the line of the file; its row says so too, and a line under the list
// tells how many of the file's games cannot be played), the table keeps the deal it had and the highlight
// goes back to that deal, so that OK plays what the table shows; the arrows
// step on from the deal that could not be read. A file that gives no deal
// at all is not listed: the user is told why, with the file's path (and the
// line, where there is one). A deal the table refuses part of is put on the
// table as far as it goes, and the user is told how far that is.
//
// The file is read once, when the list is made: the list, the reason a file
// gives no deal and each deal pointed at come from what was read then (of a
// PBN file, each game from its own lines, found when the list was made). A
// file changed on disk meanwhile (its size, time or identity) is read and
// listed again before a deal is taken from it: the rows show the file as it
// is now. The memory the list held goes back to the system when it closes.

#include "display/AuctionRecordDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/RegularFile.h"
#include "platform/ui/DialogBase.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPBNFile;
class CTolvane15Doc;
struct TPPLReplay;

class CDealsListDlg final : public CDialogBase {
public:
    static constexpr int IDD = 196;
    static constexpr int IDC_LIST = 2307;
    static constexpr int IDC_DEALS_FOUND = 1358;
    static constexpr int IDC_COUNT = 1342;
    static constexpr int IDC_NOT_PLAYABLE = 1359;
    // The columns of the list: the hidden first, the deal's number, its
    // name and its description.
    static constexpr int kDealColumn = 1;
    static constexpr int kNameColumn = 2;
    static constexpr int kDescriptionColumn = 3;

    // The list of the file's deals, the file read.
    CDealsListDlg(CTolvane15Doc& doc, std::string path, CWindowBase* parent = nullptr);
    ~CDealsListDlg() override;

    // Lets the user choose a deal of the file: IDOK with the deal in the
    // document's record, IDCANCEL when the user cancels or when the file
    // gives no deal at all (the user is told why, by the file's name).
    // `prepare` runs on the list before it shows (the owner's question
    // before Escape and the close box leave the game).
    static int mChooseDeal(CTolvane15Doc& doc, const std::string& path, CWindowBase* parent,
                           const std::function<void(CDialogBase&)>& prepare = {});
    // Why the file, as the list read it, gives no deal that can be read
    // ("No deal could be read from the file.\n/path/x.pbn: ..."); empty
    // when at least one deal reads. The list is then not to be shown.
    const std::string& mNoDealReason() const { return m_noDeal; }
    // The same for the bytes of the file at the path, without reading it.
    static std::string mNoDealReason(const std::string& path, std::string_view file);

    // The line under the list of a PBN file whose games do not all read:
    // how many cannot be played and the first of them, with its line
    // ("2 deals cannot be played; the first is deal 2 (line 14)."); empty
    // when every game reads.
    // Its problems outside the games follow ("... Line 140: a comment
    // opened with "{" is not closed before the end of the file.").
    static std::string mNotPlayableNote(const CPBNFile& games);
    // The line under the list of a saved-deal file that ends in a deal cut
    // short: which deal, and how much of it is there; empty for a whole
    // file.
    static std::string mCutDealNote(std::string_view file);
    // A PBN file: a name longer than its extension ending in ".pbn" in any
    // case; every other name is a saved-deal file.
    static bool mIsPbnPath(const std::string& path);
    // The description column's width in pixels: wide enough for the
    // longest description.
    static int mDescriptionWidth(const std::vector<std::string>& descriptions);
    // The deal column's width in pixels: wide enough for the highest deal
    // number; the name column's, for the longest name.
    static int mDealWidth(int deals);
    static int mNameWidth(const std::vector<std::string>& names);
    // What the user is told when the table refused part of the deal (named
    // "Deal 2", "The deal").
    static std::string mReplayReport(const std::string& deal, const TPPLReplay& replay);

    bool mIsPbn() const { return m_pbn; }
    int mSelectedIndex() const { return m_selected; }
    int mDealCount() const { return m_count; }
    const CAuctionRecordDlg* mAuctionRecord() const { return m_auctionRecord.get(); }
    const CPlayRecordDlg* mPlayRecord() const { return m_playRecord.get(); }

    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The arrows reach only the list: anywhere else in the dialog they do
    // nothing.
    bool OnKeyDown(int key, unsigned modifiers) override;

private:
    void OnClickList();
    void OnDblclkList();
    void OnKeydownList();
    // The highlight moved by the list itself (keys, typing): its deal.
    void OnSelChangeList();
    // Reads the selected deal into the document's record and puts it on
    // the table; false when it could not be read.
    bool mLoadSelectedDeal();
    void mSelect(int index);
    // "Deal 2 (Two)": the row's number and name.
    std::string mDealName(int index) const;
    // Reads and lists the file; false when it cannot be read (m_whyUnread
    // says why).
    bool mReadFile();
    // Reads and lists the file again when it changed on disk since it was
    // read, and shows its rows anew; false when it cannot be read.
    bool mFollowFile();
    // The rows of the listing.
    void mFillRows();
    // The names and descriptions of the deals as listed (a PBN file's are
    // its games').
    const std::vector<std::string>& mNames() const;
    const std::vector<std::string>& mDescriptions() const;
    void mShowAuctionRecord();
    void mShowPlayRecord();
    void mPlaceRecordWindows();
    void mCloseRecordWindows();

    CTolvane15Doc& m_doc;
    std::string m_path;
    bool m_pbn;
    // The file as last read: a saved-deal file's bytes, a PBN file's games
    // (none when it could not be read), its stamp then and why it could not
    // be read.
    std::string m_bytes;
    std::unique_ptr<CPBNFile> m_games;
    bool m_read = false;
    NRegularFile::TFileStamp m_stamp;
    std::string m_whyUnread;
    // The names and descriptions of a saved-deal file's deals as listed.
    std::vector<std::string> m_names;
    std::vector<std::string> m_descriptions;
    // The note of a saved-deal file that ends in a deal cut short.
    std::string m_cutDealNote;
    std::string m_noDeal;
    int m_selected = -1;
    int m_count = 0;
    // The deal of the list that is on the table, -1 none.
    int m_onTable = -1;
    std::unique_ptr<CAuctionRecordDlg> m_auctionRecord;
    std::unique_ptr<CPlayRecordDlg> m_playRecord;
};
