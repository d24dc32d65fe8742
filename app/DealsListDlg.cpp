#include "app/DealsListDlg.h"

#include "app/BiddingFootnoteDlg.h"
#include "app/TolvaneDoc.h"
#include "deals/PBNFile.h"
#include "deals/PPLDeal.h"
#include "platform/Memory.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Utf8.h"
#include "table/TableStatus.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr int kSelectToPlayId = 2588;   // "Select Deal To Play"
constexpr int kSelectToEditId = 2589;   // "Select Deal To Edit"
constexpr int kSelectToDeleteId = 2590; // "Select Deal To Delete"
constexpr int kSelectFromListId = 2591; // "Please Select From The List"
constexpr int kFirstColumnTitleId = 2592; // "Deal", "Name", "Description"
constexpr int kErrorReadingFileId = 2558; // "Error reading from file!"
// The hidden first column holds a placeholder in every row.
constexpr const char* kPlaceholder = "0123456789012";
constexpr int kDealWidth = 38;
constexpr int kNameWidth = 70;
constexpr int kDescriptionWidth = 270;
// About the width of an average character of the list's text, in pixels.
constexpr int kCharacterWidth = 7;
// The room a column leaves beside its text, in pixels.
constexpr int kColumnMargins = 14;

// Why the file gives no deal, in the words of the other readers: the
// file's path (with the line where there is one) and the reason.
std::string NoDealText(const std::string& path, const std::string& reason)
{
    std::string text = "No deal could be read from the file.\n" + path + ": " + reason;
    if (text.back() != '.')
        text += '.';
    return text;
}

// Why the listed PBN file gives no deal that can be read; empty when one
// reads.
std::string NoDealReason(const std::string& path, const CPBNFile& games)
{
    const std::vector<std::string>& problems = games.mProblems();
    if (std::find(problems.begin(), problems.end(), std::string()) != problems.end())
        return {};
    if (!games.mTextProblem().empty())
        return NoDealText(path, games.mTextProblem());
    if (problems.empty() && !games.mProblemsOutsideGames().empty())
        return NoDealText(path, "it holds no PBN game: " + games.mProblemsOutsideGames().front());
    if (problems.empty())
        return NoDealText(path, "it holds no PBN game (no tag lines such as [Deal \"...\"])");
    // The first game's problem, on its line.
    CPPLDeal record;
    std::string problem = problems.front();
    int line = 0;
    games.mRead(0, record, &problem, &line);
    return NoDealText(path + (line > 0 ? ", line " + std::to_string(line) : std::string()),
                      games.mNames().front() + ": " + problem);
}

// Why the listed saved-deal file gives no deal that can be read; empty when
// one reads. Each saved deal is read from the bytes until one reads.
std::string NoDealReason(const std::string& path, std::string_view file, int listed, std::size_t deals)
{
    // A file cut short gives the whole deals before the cut.
    if (listed == CPPLDeal::kBadRecord && deals == 0)
        return NoDealText(path, "its size is not a whole number of saved deals (the file is cut short or damaged)");
    if (listed != CPPLDeal::kDone && listed != CPPLDeal::kBadRecord)
        return NoDealText(path, CPPLDeal::mResultText(listed));
    if (deals == 0)
        return NoDealText(path, "it holds no deal");
    std::string reason;
    for (int i = 0; i < static_cast<int>(deals); ++i) {
        CPPLDeal record;
        const int result = record.mReadPPLFrom(file, i);
        if (result == CPPLDeal::kDone)
            return {};
        if (i == 0)
            reason = CPPLDeal::mResultText(result);
    }
    return NoDealText(path, reason);
}

// A file that cannot be read, by its path and the reason.
std::string UnreadFile(const std::string& path, const std::string& why) { return path + ": " + why + "."; }

} // namespace

CDealsListDlg::CDealsListDlg(CTolvane15Doc& doc, std::string path, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_doc(doc), m_path(std::move(path)), m_pbn(mIsPbnPath(m_path))
{
    mOnCommand(IDC_LIST, [this] { OnClickList(); }, NNotify::ItemClick);
    mOnCommand(IDC_LIST, [this] { OnClickList(); }, NNotify::BeginDrag);
    mOnCommand(IDC_LIST, [this] { OnDblclkList(); }, NNotify::DblClk);
    mOnCommand(IDC_LIST, [this] { OnKeydownList(); }, NNotify::KeyDown);
    mOnCommand(IDC_LIST, [this] { OnSelChangeList(); }, NNotify::SelChange);
    mReadFile();
}

CDealsListDlg::~CDealsListDlg()
{
    mCloseRecordWindows();
}

CDialogTemplate CDealsListDlg::mMakeTemplate()
{
    // The list grows with the window, and the note on the deals that cannot
    // be played wraps to its width: both are shown whole, however long.
    CDialogTemplate t(IDD, "Deals List");
    t.mSetResizable();
    t.mListView(IDC_LIST).m_rect = TRect{0, 0, 270, 150};
    t.mStatic(IDC_DEALS_FOUND, "Deals Found:");
    t.mStatic(IDC_COUNT, "0", NStyle::SameRow).m_rect = TRect{0, 0, 30, 8};
    t.mStatic(IDC_NOT_PLAYABLE, "", NStyle::MultiLine).m_rect = TRect{0, 0, 270, 8};
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

bool CDealsListDlg::mIsPbnPath(const std::string& path)
{
    if (path.size() <= 4)
        return false;
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pbn";
}

std::string CDealsListDlg::mNotPlayableNote(const CPBNFile& games)
{
    // What stands outside the games is told after them, each problem a
    // sentence.
    std::string outside;
    for (const std::string& problem : games.mProblemsOutsideGames()) {
        outside += (outside.empty() ? "" : " ") + std::string(1, static_cast<char>(std::toupper(
                                                                   static_cast<unsigned char>(problem.front())))) +
                   problem.substr(1) + ".";
    }
    const std::vector<std::string>& problems = games.mProblems();
    const auto first = std::find_if(problems.begin(), problems.end(), [](const std::string& p) { return !p.empty(); });
    if (first == problems.end())
        return outside;
    const auto count = std::count_if(first, problems.end(), [](const std::string& p) { return !p.empty(); });
    const int index = static_cast<int>(first - problems.begin());
    CPPLDeal record;
    int line = 0;
    games.mRead(index, record, nullptr, &line);
    const std::string deal = "deal " + std::to_string(index + 1) + " (line " + std::to_string(line) + ")";
    const std::string note = count == 1 ? "1 deal cannot be played: " + deal + "."
                                        : std::to_string(count) + " deals cannot be played; the first is " + deal + ".";
    return outside.empty() ? note : note + " " + outside;
}

std::string CDealsListDlg::mCutDealNote(std::string_view file)
{
    const std::size_t cut = CPPLDeal::mCutPPLRecordBytes(file);
    if (cut == 0 || file.size() < CPPLDeal::kHeaderSize)
        return {};
    return "Deal " + std::to_string(CPPLDeal::mCountPPLRecordsIn(file) + 1) + " is cut short (" + std::to_string(cut) +
           " of its " + std::to_string(CPPLDeal::kRecordSize) + " bytes) and cannot be opened.";
}

std::string CDealsListDlg::mReplayReport(const std::string& deal, const TPPLReplay& replay)
{
    auto count = [](int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); };
    return deal + " is on the table only as far as its first " + count(replay.m_calls, " call", " calls") + " and " +
           count(replay.m_cards, " card", " cards") + ": the table refused the next step. " +
           mTableStatusText(replay.m_status);
}

std::string CDealsListDlg::mNoDealReason(const std::string& path, std::string_view file)
{
    if (mIsPbnPath(path))
        return NoDealReason(path, CPBNFile(file));
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    const int listed = CPPLDeal::mListPPLRecordsIn(file, names, descriptions);
    return NoDealReason(path, file, listed, names.size());
}

int CDealsListDlg::mChooseDeal(CTolvane15Doc& doc, const std::string& path, CWindowBase* parent,
                               const std::function<void(CDialogBase&)>& prepare)
{
    int result = IDCANCEL;
    {
        CDealsListDlg list(doc, path, parent);
        if (!list.mNoDealReason().empty()) {
            CUi::mMessageBox(list.mNoDealReason(), {}, MB_OK | MB_ICONEXCLAMATION);
        } else {
            if (prepare)
                prepare(list);
            result = list.mDoModal();
        }
    }
    // The list of a long file held many small pieces of memory: they go
    // back to the system with the list.
    NMemory::mGiveBackFreeMemory();
    return result;
}

bool CDealsListDlg::mReadFile()
{
    // The stamp is taken first: a change while the file is read is seen at
    // the next look.
    m_stamp = NRegularFile::mStamp(m_path);
    m_games.reset();
    m_names.clear();
    m_descriptions.clear();
    m_cutDealNote.clear();
    mode_t kind = 0;
    const NRegularFile::TRead read = NRegularFile::mRead(m_path, m_bytes, CPPLDeal::kMaxFileBytes, kind);
    m_read = read == NRegularFile::TRead::kRead;
    m_whyUnread = NRegularFile::mWhyNotRead(read, kind, CPPLDeal::kMaxFileBytes);
    if (!m_read) {
        m_noDeal = CUt::mLoadString(kErrorReadingFileId) + "\n" + UnreadFile(m_path, m_whyUnread);
    } else if (m_pbn) {
        // The games keep the file's text: each is read from its own lines.
        m_games = std::make_unique<CPBNFile>(std::move(m_bytes));
        m_bytes = std::string();
        m_noDeal = NoDealReason(m_path, *m_games);
    } else {
        const int listed = CPPLDeal::mListPPLRecordsIn(m_bytes, m_names, m_descriptions);
        m_noDeal = NoDealReason(m_path, m_bytes, listed, m_names.size());
        m_cutDealNote = mCutDealNote(m_bytes);
    }
    return m_read;
}

const std::vector<std::string>& CDealsListDlg::mNames() const { return m_games ? m_games->mNames() : m_names; }

const std::vector<std::string>& CDealsListDlg::mDescriptions() const
{
    return m_games ? m_games->mDescriptions() : m_descriptions;
}

bool CDealsListDlg::mFollowFile()
{
    if (m_read && NRegularFile::mStamp(m_path) == m_stamp)
        return true;
    if (!mReadFile())
        return false;
    mFillRows();
    return true;
}

void CDealsListDlg::mFillRows()
{
    mDeleteAllItems(IDC_LIST);
    const std::vector<std::string>& names = mNames();
    const std::vector<std::string>& descriptions = mDescriptions();
    m_count = static_cast<int>(names.size());
    mSetDlgItemInt(IDC_COUNT, m_count);
    mSetDlgItemText(IDC_NOT_PLAYABLE, m_games ? mNotPlayableNote(*m_games) : m_cutDealNote);
    for (int i = 0; i < m_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        mInsertRow(IDC_LIST, i,
                   {kPlaceholder, std::to_string(i + 1), names[at],
                    at < descriptions.size() ? descriptions[at] : std::string()});
    }
    // The rows are of the file as it is now: none of them is on the table.
    m_onTable = -1;
}

bool CDealsListDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    const int mode = m_doc.m_pGuiSettings->m_dealFileMode;
    const int caption = mode == 4 ? kSelectToPlayId
                        : mode == 3 ? kSelectToEditId
                        : mode == 1 ? kSelectToDeleteId
                                    : kSelectFromListId;
    mSetWindowText(CUt::mLoadString(caption));

    // Typing finds a deal by its number or its name.
    mInsertColumn(IDC_LIST, 0, {"Icon", 0, false, false});
    mInsertColumn(IDC_LIST, kDealColumn,
                  {CUt::mLoadString(kFirstColumnTitleId), mDealWidth(static_cast<int>(mNames().size())), true, true});
    mInsertColumn(IDC_LIST, kNameColumn,
                  {CUt::mLoadString(kFirstColumnTitleId + 1), mNameWidth(mNames()), false, true});
    mInsertColumn(IDC_LIST, kDescriptionColumn,
                  {CUt::mLoadString(kFirstColumnTitleId + 2), mDescriptionWidth(mDescriptions()), false, false});
    mFillRows();
    if (m_count > 0) {
        mSelect(0);
        mLoadSelectedDeal();
    }
    mSetFocusControl(IDOK);
    return false;
}

int CDealsListDlg::mDealWidth(int deals)
{
    // The deal numbers run to the number of deals: the column is widened
    // for more digits than its own width shows ("109290").
    const int digits = static_cast<int>(std::to_string(std::max(deals, 1)).size());
    return std::max(kDealWidth, digits * kCharacterWidth + kColumnMargins);
}

int CDealsListDlg::mNameWidth(const std::vector<std::string>& names)
{
    // A saved deal's name has at most 10 characters; a PBN board's name
    // ("Board 109290") may run longer.
    std::size_t longest = 0;
    for (const std::string& name : names)
        longest = std::max(longest, CUi::mUtf8Length(name));
    return std::max(kNameWidth, static_cast<int>(longest) * kCharacterWidth + kColumnMargins);
}

int CDealsListDlg::mDescriptionWidth(const std::vector<std::string>& descriptions)
{
    // A saved deal's description has at most 35 characters; a PBN board's
    // (its contract, result and the four players) runs longer, and the
    // column is widened to show it whole, the list scrolling sideways.
    std::size_t longest = 0;
    for (const std::string& description : descriptions)
        longest = std::max(longest, CUi::mUtf8Length(description));
    return std::max(kDescriptionWidth, static_cast<int>(longest) * kCharacterWidth);
}

void CDealsListDlg::mSelect(int index)
{
    m_selected = index;
    mSetCurSel(IDC_LIST, index);
}

bool CDealsListDlg::mLoadSelectedDeal()
{
    if (m_selected < 0 || m_selected >= m_count)
        return false;
    const auto refuse = [this](const std::string& why) {
        // The record and the table keep the deal they had, and the highlight
        // goes back to it; the keys step on from the deal refused.
        CUi::mMessageBox(why, {}, MB_OK | MB_ICONEXCLAMATION);
        mSetCurSel(IDC_LIST, m_onTable);
        mSetFocusControl(IDC_LIST);
        return false;
    };
    if (!mFollowFile())
        return refuse(mDealName(m_selected) + " cannot be read: " + UnreadFile(m_path, m_whyUnread));
    if (m_count == 0) {
        // The file changed and gives no deal now.
        m_selected = -1;
        return refuse(m_noDeal);
    }
    if (m_selected >= m_count)
        mSelect(m_count - 1);
    else if (mGetCurSel(IDC_LIST) != m_selected)
        mSelect(m_selected);
    CPPLDeal& record = m_doc.m_dealRecord;
    std::string problem;
    int line = 0;
    const int result =
        m_pbn ? m_games->mRead(m_selected, record, &problem, &line) : record.mReadPPLFrom(m_bytes, m_selected);
    if (result != CPPLDeal::kDone)
        return refuse(mDealName(m_selected) + " cannot be read: " +
                      (problem.empty() ? CPPLDeal::mResultText(result)
                                       : (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + problem +
                                             "."));
    m_onTable = m_selected;
    const TPPLReplay replay = m_doc.mReplayDealRecord();
    if (!replay.mComplete())
        CUi::mMessageBox(mReplayReport("Deal " + std::to_string(m_selected + 1), replay), {}, MB_OK | MB_ICONEXCLAMATION);
    if (!m_pbn && !m_doc.m_pGameSettings->mIsPplGame()) {
        if (m_doc.m_pGuiSettings->m_PplDisplayAuction)
            mShowAuctionRecord();
        if (m_doc.m_pGuiSettings->m_PplDisplayPlay)
            mShowPlayRecord();
    }
    mSetFocusControl(IDC_LIST);
    return true;
}

std::string CDealsListDlg::mDealName(int index) const
{
    std::string deal = "Deal " + std::to_string(index + 1);
    if (const std::string name = mGetItemText(IDC_LIST, index, kNameColumn); !name.empty())
        deal += " (" + name + ")";
    return deal;
}

void CDealsListDlg::OnClickList()
{
    if (mListEvent().m_item != -1)
        mSelect(mListEvent().m_item);
    mLoadSelectedDeal();
}

void CDealsListDlg::OnDblclkList()
{
    if (mListEvent().m_item == -1)
        return;
    mSelect(mListEvent().m_item);
    if (mLoadSelectedDeal()) {
        mCloseRecordWindows();
        mEndDialog(IDOK);
    }
}

void CDealsListDlg::OnKeydownList()
{
    const int key = mListEvent().m_key;
    if (key == NKey::Up && m_selected >= 1 && m_count >= 2) {
        mSelect(m_selected - 1);
        mLoadSelectedDeal();
    } else if (key == NKey::Down && m_count >= 2 && m_selected < m_count - 1) {
        mSelect(m_selected + 1);
        mLoadSelectedDeal();
    }
}

void CDealsListDlg::OnSelChangeList()
{
    const int row = mGetCurSel(IDC_LIST);
    if (row < 0 || row == m_selected)
        return;
    m_selected = row;
    mLoadSelectedDeal();
}

bool CDealsListDlg::OnKeyDown(int key, unsigned /*modifiers*/)
{
    return (key == NKey::Up || key == NKey::Down) && mFocusControl() != IDC_LIST;
}

void CDealsListDlg::OnOK()
{
    m_selected = mGetCurSel(IDC_LIST);
    if (m_selected == -1 || m_count < 1) {
        OnCancel();
        return;
    }
    // The deal highlighted is the one played: it is on the table, or is put
    // there now; one that cannot be read is no deal to play, and the user
    // picks another or cancels.
    if (m_selected != m_onTable && !mLoadSelectedDeal())
        return;
    mCloseRecordWindows();
    mEndDialog(IDOK);
}

void CDealsListDlg::OnCancel()
{
    mCloseRecordWindows();
    mEndDialog(IDCANCEL);
}

void CDealsListDlg::mShowAuctionRecord()
{
    m_auctionRecord.reset();
    m_auctionRecord = std::make_unique<CAuctionRecordDlg>(AuctionRecordOf(m_doc.m_dealRecord), this);
    mPlaceRecordWindows();
}

void CDealsListDlg::mShowPlayRecord()
{
    m_playRecord.reset();
    m_playRecord = std::make_unique<CPlayRecordDlg>(PlayRecordOf(m_doc.m_dealRecord), this);
    mPlaceRecordWindows();
}

void CDealsListDlg::mPlaceRecordWindows()
{
    const TRect here = mWindowRect();
    if (m_auctionRecord)
        m_auctionRecord->mSetPosition(here.left - m_auctionRecord->mWindowRect().mWidth(), here.top);
    if (m_playRecord)
        m_playRecord->mSetPosition(here.right, here.top);
}

void CDealsListDlg::mCloseRecordWindows()
{
    m_playRecord.reset();
    m_auctionRecord.reset();
}
