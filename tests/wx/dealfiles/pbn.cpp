// Clubs' PBN files of played boards browsed in the Deals List on the
// desktop back-end, under a window manager, with the keys a player uses:
//
//   wx_dealfiles_pbn_smoke <pictures folder> <program folder>
//
// A fresh DRAV (no display settings stored yet) is first left at the file
// dialog of File > Open Deal File with Escape, as a user does who looks
// for the file; the end of that game reads the stored display settings
// back. The files are then opened by their paths typed into the file
// dialog:
// - a club's night of 216 played boards (six sections of the boards 1..36,
//   written beside the pictures by the engine bidding and playing each
//   deal): the first board, End, Home and three down arrows, each board on
//   the table as dealt (pbn216_first.png, pbn216_end.png, pbn216_down.png);
//   the list is cancelled, which ends that game as well;
// - club-pairs.pbn (four boards: two played to the end, one passed out,
//   one conceded after twelve tricks): End, Home, Page Down, Page Up, the
//   down arrow and a mouse click on a row go through the X server to the
//   list (pbn_end.png, pbn_home.png, pbn_down.png), and a board
//   highlighted without a key is the one OK plays, from its first call
//   (pbn_played.png).
// Between the two, a file of twelve boards, the second of which cannot be
// read: digits and letters typed find a board by its number or its name
// (not by the hidden first column), and a mouse click on the second board
// says why it cannot be read once, the highlight going back to the board
// the table shows; the down arrow then steps on past it (pbn_typed.png),
// and the list is cancelled. That file is cut inside a tag of its last
// board: the note under the list tells of it whole, wrapped to the
// window's width, also once the window is made larger (pbn_note.png).
// Each board the list reaches is painted once more into a picture of the
// table's size, and the smoke fails unless its 52 cards (face up or backs)
// lie each at its own place and every text of the table ends inside the
// window. Pictures in build/artefacts/openbox/; exits with 1 when a step
// did not come or a check failed.

#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "deals/PPLDeal.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/Ids.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxSupport.h"
#include "tests/support/PlayedPbnFile.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/ModalFileDialog.h"

#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <set>

#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx deal files PBN smoke";
// How long a step looks for what must not come (a second message, a
// typed key that moves nothing): an absence, nothing to wait for.
constexpr int kAbsenceMs = 700;
// The pause between a path taken in by the file dialog and Enter: the
// dialog lets an Enter pass unheeded while it still completes the path in
// its entry, which it does not tell.
constexpr int kBeforeEnterMs = 300;

// The file dialog open, if any.
smoke::CModalDialogs g_modal;

// The file dialog is up, has read its folder and holds the keys.
bool FileDialogReady()
{
    wxFileDialog* files = g_modal.mFileDialog();
    return files != nullptr && smoke::OnScreen(files) && !smoke::FolderIn(files).empty() && smoke::HasInputFocus(files);
}
std::string FileDialogSeen()
{
    wxFileDialog* files = g_modal.mFileDialog();
    if (files == nullptr)
        return "no file dialog";
    return std::string(smoke::OnScreen(files) ? "a file dialog on the screen" : "a file dialog not on the screen") +
           ", folder \"" + smoke::FolderIn(files) + "\", " +
           (smoke::HasInputFocus(files) ? "holding the keys" : "not holding the keys");
}
const std::filesystem::path kPbnFile =
    std::filesystem::path(KELVARY_SOURCE_DIR) / "tests" / "wx" / "dealfiles" / "club-pairs.pbn";
constexpr int kClubNightGames = 216;

using smoke::OpenWindow;
using List = CDealsListDlg;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

struct TKey {
    int m_key;
    int m_row;
    const char* m_picture;
};
constexpr TKey kKeys[] = {
    {WXK_END, 3, "pbn_end.png"}, // twelve tricks played, the last conceded
    {WXK_HOME, 0, "pbn_home.png"}, // thirteen tricks played
    {WXK_PAGEDOWN, 3, nullptr},
    {WXK_PAGEUP, 0, nullptr},
    {WXK_DOWN, 1, "pbn_down.png"},
    {0, 2, nullptr}, // a click with the mouse on the third row
};
// The club's night: rows reached from the first.
constexpr TKey kClubNightKeys[] = {
    {WXK_END, kClubNightGames - 1, "pbn216_end.png"},
    {WXK_HOME, 0, nullptr},
    {WXK_DOWN, 1, nullptr},
    {WXK_DOWN, 2, nullptr},
    {WXK_DOWN, 3, "pbn216_down.png"},
};

// The list's native control, under the dialog's window.
wxListCtrl* NativeList(wxWindow* window)
{
    if (auto* list = dynamic_cast<wxListCtrl*>(window))
        return list;
    for (wxWindow* child : window->GetChildren())
        if (wxListCtrl* list = NativeList(child))
            return list;
    return nullptr;
}

// A canvas that draws on the toolkit's picture and keeps where the table
// put its cards and its texts, the texts measured in their real fonts.
class CTableProbe final : public CCanvas {
public:
    CTableProbe(CCanvas& canvas, TSize card) : m_canvas(canvas), m_card(card) {}

    TSize mSize() const override { return m_canvas.mSize(); }
    void mFillRect(const TRect& rect, TColor colour) override
    {
        // A card drawn without its picture is a rectangle of its size.
        if (rect.mSize() == m_card)
            m_cardPlaces.insert({rect.left, rect.top});
        m_canvas.mFillRect(rect, colour);
    }
    void mFrameRect(const TRect& rect, TColor colour, int penWidth) override
    {
        m_canvas.mFrameRect(rect, colour, penWidth);
    }
    void mLine(TPoint from, TPoint to, TColor colour, int penWidth) override
    {
        m_canvas.mLine(from, to, colour, penWidth);
    }
    void mSetFont(const TFont& font) override { m_canvas.mSetFont(font); }
    TFont mFont() const override { return m_canvas.mFont(); }
    void mSetTextColor(TColor colour) override { m_canvas.mSetTextColor(colour); }
    void mSetTextBackground(std::optional<TColor> colour) override { m_canvas.mSetTextBackground(colour); }
    void mTextOut(TPoint topLeft, std::string_view text) override
    {
        const TSize extent = m_canvas.mTextExtent(text);
        m_texts.push_back({std::string(text), TRect::mFromSize(topLeft.x, topLeft.y, extent.cx, extent.cy)});
        m_canvas.mTextOut(topLeft, text);
    }
    TSize mTextExtent(std::string_view text) override { return m_canvas.mTextExtent(text); }
    TTextMetrics mTextMetrics() override { return m_canvas.mTextMetrics(); }
    void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) override
    {
        if (bitmap.mSize() == m_card)
            m_cardPlaces.insert({topLeft.x, topLeft.y});
        m_canvas.mDrawBitmap(bitmap, topLeft);
    }
    void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) override
    {
        m_canvas.mStretchBitmap(bitmap, source, dest);
    }
    void mSetClip(const TRect& rect) override { m_canvas.mSetClip(rect); }
    void mClearClip() override { m_canvas.mClearClip(); }

    std::set<std::pair<int, int>> m_cardPlaces;
    std::vector<std::pair<std::string, TRect>> m_texts;

private:
    CCanvas& m_canvas;
    TSize m_card;
};

class CPbnBrowseSmoke : public smoke::CDravSteps {
public:
    CPbnBrowseSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder)), m_clubNight(m_folder / "thursday-pairs.pbn")
    {
    }

    void mStart()
    {
        test::TPlayedPbnStats stats;
        std::ofstream(m_clubNight, std::ios::binary) << test::PlayedPbnFile(6, 36, 2026, &stats);
        {
            // Twelve boards, all dealt alike but the second, whose deal is
            // cut short; the file itself is cut inside the last board's
            // next tag.
            std::ofstream twelve(m_twelve, std::ios::binary);
            for (int board = 1; board <= 12; ++board)
                twelve << "[Event \"Practice\"]\n[Board \"" << board << "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                       << "[Deal \""
                       << (board == 2 ? "N:AK" : "N:KQJ63.A5.KQ4.872 7.QJT92.AJ83.Q65 AT84.K73.962.KJ4 952.864.T75.AT93")
                       << "\"]\n" << (board == 12 ? "[Contract \"3N" : "\n");
        }
        if (stats.m_games != kClubNightGames)
            Fail("the club's night holds " + std::to_string(stats.m_games) + " games");
        // File > Open Deal File, left at its file dialog with Escape.
        smoke::WaitFor("the file dialog of Open Deal File", FileDialogReady, FileDialogSeen, [] {
            wxUIActionSimulator keyboard;
            keyboard.Char(WXK_ESCAPE);
        }, [](const std::string& text) {
            Fail(text);
            if (wxFileDialog* files = g_modal.mFileDialog())
                files->EndModal(wxID_CANCEL);
        });
        if (!mFrame().mUserCommand(NCmd::OpenPplOrPbn))
            Fail("Open Deal File is not enabled");
        // Each file once the last one's list was cancelled and the end of
        // its game has run (Open Deal File is enabled again).
        mWhenSettled("DRAV's window, Open Deal File enabled", mOpenDealFileEnabled(), [this] {
            mOpenFile(m_clubNight, [this] { mClubNight(0); });
            mWhenSettled("DRAV's window after the club's night, Open Deal File enabled", mOpenDealFileEnabled(), [this] {
                mOpenFile(m_twelve, [this] { mType(0); });
                mWhenSettled("DRAV's window after the twelve boards, Open Deal File enabled", mOpenDealFileEnabled(), [this] {
                    mOpenFile(kPbnFile, [this] { mKey(0); });
                    mWhenSettled("DRAV's window after the club's pairs", [this] { mStop(); });
                });
            });
        });
    }

private:
    std::function<bool()> mOpenDealFileEnabled()
    {
        return [this] { return mFrame().mIsCommandEnabled(NCmd::OpenPplOrPbn); };
    }
    // File > Open Deal File, the file's path typed into the file dialog as
    // a user types it; `browse` runs once the list has settled, its first
    // row clicked (the list takes the keyboard as that click gives it).
    // Returns once the list has ended and what followed it.
    void mOpenFile(const std::filesystem::path& file, std::function<void()> browse)
    {
        const std::string path = file.string();
        smoke::WaitFor("the file dialog of Open Deal File", FileDialogReady, FileDialogSeen, [path] {
            wxUIActionSimulator keyboard;
            keyboard.Text(path.c_str());
            // Enter once the dialog has the path as typed, after the pause.
            smoke::WaitFor("the path \"" + path + "\" taken in by the file dialog",
                           [path] { return smoke::FileIn(g_modal.mFileDialog()) == path; },
                           [] { return "\"" + smoke::FileIn(g_modal.mFileDialog()) + "\""; }, [] {
                               CWx::mRunLater(kBeforeEnterMs, [] {
                                   wxUIActionSimulator enter;
                                   enter.Char(WXK_RETURN);
                               });
                           }, [](const std::string& text) {
                               Fail(text);
                               if (wxFileDialog* files = g_modal.mFileDialog())
                                   files->EndModal(wxID_CANCEL);
                           });
        }, [](const std::string& text) {
            Fail(text);
            if (wxFileDialog* files = g_modal.mFileDialog())
                files->EndModal(wxID_CANCEL);
        });
        smoke::WhenReady([this] { return OpenWindow<List>(mFrame()) != nullptr; }, [this, browse](bool shown) {
            if (!shown) {
                Fail("no Deals List");
                mStop();
                return;
            }
            smoke::WhenSettled(kSmoke, "the Deals List", [this, browse] {
                OpenWindow<List>(mFrame())->mUserClickItem(List::IDC_LIST, 0);
                smoke::WhenSettled(kSmoke, "the first row's board on the table, the list holding the keys",
                                   [this] { return mShowsHighlighted(0) && mListHasKeys(); }, [this, browse] {
                    mCheckTable("the first row");
                    browse();
                });
            });
        });
        if (!mFrame().mUserCommand(NCmd::OpenPplOrPbn))
            Fail("Open Deal File is not enabled for " + path);
    }

    // A key of the club's night's steps, then the next; at their end the
    // list is cancelled.
    void mClubNight(std::size_t step)
    {
        if (step == 0)
            mShootScreen("pbn216_first.png");
        List& list = *OpenWindow<List>(mFrame());
        if (list.mItemCount(List::IDC_LIST) != kClubNightGames)
            Fail("the club's night lists " + std::to_string(list.mItemCount(List::IDC_LIST)) + " games");
        if (step == std::size(kClubNightKeys)) {
            list.mUserClick(IDCANCEL);
            return;
        }
        const TKey& key = kClubNightKeys[step];
        wxUIActionSimulator user;
        user.Char(key.m_key);
        smoke::WhenSettled(kSmoke, "row " + std::to_string(key.m_row + 1) + "'s board on the table",
                           [this, key] { return mShowsHighlighted(key.m_row); }, [this, step, key] {
            mCheckRow(key);
            mClubNight(step + 1);
        });
    }

    void mKey(std::size_t step)
    {
        List& list = *OpenWindow<List>(mFrame());
        if (step == std::size(kKeys)) {
            // Highlighted by the program, not by a key: OK plays it, from
            // its first call.
            smoke::WhenReady([this] { return OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr; }, [this](bool shown) {
                const CTolvane15Doc& doc = *m_app.mDoc();
                if (!shown || doc.m_pTableSupervisor == nullptr ||
                    !(doc.m_pTableSupervisor->m_originalDeal == m_fourthBoard))
                    Fail("OK did not play the board highlighted (the fourth)");
                if (shown) {
                    mShootScreen("pbn_played.png");
                    OpenWindow<CStartBiddingDlg>(mFrame())->mUserClick(CStartBiddingDlg::IDC_BID);
                }
            });
            list.mSetCurSel(List::IDC_LIST, 3);
            list.mUserClick(IDOK);
            return;
        }
        const TKey& key = kKeys[step];
        wxUIActionSimulator user;
        if (key.m_key != 0) {
            user.Char(key.m_key);
        } else if (wxListCtrl* rows = NativeList(NWx::NativeOf(&list))) {
            wxRect row;
            rows->GetItemRect(key.m_row, row);
            user.MouseMove(rows->ClientToScreen(wxPoint(row.x + row.width / 4, row.y + row.height / 2)));
            wxYield();
            user.MouseClick();
        } else {
            Fail("no list to click");
        }
        smoke::WhenSettled(kSmoke, "row " + std::to_string(key.m_row + 1) + "'s board on the table",
                           [this, key] { return mShowsHighlighted(key.m_row); }, [this, step, key] {
            mCheckRow(key);
            const CTolvane15Doc& doc = *m_app.mDoc();
            if (doc.m_dealRecord.m_Name == "Board 4")
                m_fourthBoard = doc.m_dealRecord.m_Deal;
            mKey(step + 1);
        });
    }

    // Typing in the twelve boards' list, a step at a time: what is typed
    // (each character of it at once), the pause before it and the row it
    // reaches; then a mouse click on the second board.
    void mType(std::size_t step)
    {
        struct TTyped {
            const char* m_text;
            int m_pauseMs;
            int m_row;
        };
        static constexpr TTyped kTyped[] = {
            {"1", 0, 9},     // the next board whose number starts with 1: 10
            {"11", 1500, 11}, // a pause, then 1 twice: 1 again steps on from 10, 1 again to 12
            {"0", 1500, 11},  // no number or name starts with 0
            {"b", 1500, 0},   // the next board named "Board": the first, round from the last
            {"5", 1500, 4},
            {"board 1", 1500, 9}, // a name with its blank: "Board 10", the first after the fifth
        };
        List& list = *OpenWindow<List>(mFrame());
        if (step == 0 && !m_noteChecked) {
            m_noteChecked = true;
            mCheckNote(list, [this] { mType(0); });
            return;
        }
        if (step == std::size(kTyped)) {
            mClickUnreadable(list);
            return;
        }
        const TTyped& typed = kTyped[step];
        const int before = list.mGetCurSel(List::IDC_LIST);
        // The user's pause before typing is what is tried (typing on after
        // one starts the search again), not a wait for anything.
        CWx::mRunLater(typed.m_pauseMs, [this, step, typed, before] {
            wxUIActionSimulator user;
            for (const char* c = typed.m_text; *c != '\0'; ++c)
                user.Char(*c);
            // Where the highlight must move, once it has; where it must not,
            // a moment to see that it does not.
            const auto then = [this, step, typed] {
                List& shown = *OpenWindow<List>(mFrame());
                const int row = shown.mGetCurSel(List::IDC_LIST);
                std::fprintf(stderr, "%s: typed \"%s\", row %d, the table shows %s\n", kSmoke, typed.m_text, row + 1,
                             m_app.mDoc()->m_dealRecord.m_Name.c_str());
                if (row != typed.m_row)
                    Fail(std::string("typing \"") + typed.m_text + "\" highlighted row " + std::to_string(row + 1) +
                         ", not " + std::to_string(typed.m_row + 1));
                if (m_app.mDoc()->m_dealRecord.m_Name != shown.mGetItemText(List::IDC_LIST, row, List::kNameColumn))
                    Fail("the table does not show the board typed");
                mType(step + 1);
            };
            if (typed.m_row == before)
                CWx::mRunLater(kAbsenceMs, then);
            else
                smoke::WhenSettled(kSmoke, "row " + std::to_string(typed.m_row + 1) + "'s board on the table",
                                   [this, typed] { return mShowsHighlighted(typed.m_row); }, then);
        });
    }

    // The note under the list, long as it is, shows whole: wrapped to the
    // window's width, every line of it inside the window. The window can be
    // made larger: the list takes the height it gains, and the note, wrapped
    // again to the new width, still shows whole (pbn_note.png).
    void mCheckNote(List& list, std::function<void()> then)
    {
        const std::string note = list.mGetDlgItemText(List::IDC_NOT_PLAYABLE);
        if (note.find("cut short inside a tag") == std::string::npos || note.back() != '.')
            Fail("the note does not tell of the tag cut short: \"" + note + "\"");
        auto* dialog = dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(&list));
        wxListCtrl* rows = NativeList(dialog);
        if (dialog == nullptr || rows == nullptr) {
            Fail("no Deals List window to look at");
            then();
            return;
        }
        if (!dialog->HasFlag(wxRESIZE_BORDER))
            Fail("the Deals List cannot be resized");
        mShootScreen("pbn_note.png");
        const int lines = mCheckNoteShown(*dialog, note, "");
        if (lines < 2)
            Fail("the note is shown on " + std::to_string(lines) + " line(s), not wrapped");
        const int listHeight = rows->GetSize().y;
        dialog->SetSize(dialog->GetSize() + wxSize(240, 160));
        smoke::WhenReady([rows, listHeight] { return rows->GetSize().y >= listHeight + 150; },
                         [this, dialog, rows, note, lines, listHeight, then](bool grown) {
                             if (!grown)
                                 Fail("the list did not take the height the window gained (" +
                                      std::to_string(listHeight) + " -> " + std::to_string(rows->GetSize().y) +
                                      " pixels)");
                             if (mCheckNoteShown(*dialog, note, "in the wider window: ") > lines)
                                 Fail("the note takes more lines in the wider window");
                             then();
                         });
    }
    // The number of lines of the text of the window that shows the note,
    // failing unless there is one, it shows the whole note and its lines
    // lie inside the window.
    int mCheckNoteShown(wxWindow& dialog, const std::string& note, const std::string& where)
    {
        for (wxWindow* child : dialog.GetChildren()) {
            auto* label = dynamic_cast<wxStaticText*>(child);
            if (label == nullptr)
                continue;
            wxString joined = label->GetLabel();
            const int lines = static_cast<int>(joined.Replace("\n", " ")) + 1;
            if (NWx::FromWx(joined) != note)
                continue;
            const wxRect shown = label->GetRect();
            const wxSize client = dialog.GetClientSize();
            if (shown.GetRight() >= client.x || shown.GetBottom() >= client.y)
                Fail(where + "the note runs out of the window");
            if (shown.height < label->GetBestSize().y)
                Fail(where + "the note's " + std::to_string(lines) + " lines do not all show");
            for (const wxString& line : wxSplit(label->GetLabel(), '\n', '\0'))
                if (label->GetTextExtent(line).x > shown.width)
                    Fail(where + "a line of the note is wider than its room: \"" + NWx::FromWx(line) + "\"");
            return lines;
        }
        Fail(where + "no text of the window shows the whole note \"" + note + "\"");
        return 0;
    }

    // A click with the mouse on the second board, which cannot be read: its
    // message comes once, and the highlight is back on the board the table
    // shows; the down arrow steps on to the third board.
    void mClickUnreadable(List& list)
    {
        const int before = list.mGetCurSel(List::IDC_LIST);
        wxListCtrl* rows = NativeList(NWx::NativeOf(&list));
        if (rows == nullptr) {
            Fail("no list to click");
            list.mUserClick(IDCANCEL);
            return;
        }
        rows->EnsureVisible(1);
        wxYield();
        wxRect row;
        rows->GetItemRect(1, row);
        wxUIActionSimulator user;
        user.MouseMove(rows->ClientToScreen(wxPoint(row.x + row.width / 4, row.y + row.height / 2)));
        wxYield();
        user.MouseClick();
        // Each message box that comes up in the next seconds is counted and
        // closed: that no second one comes is an absence, watched for a
        // while.
        mCountMessages(0, 0, [this, before] {
            List& shown = *OpenWindow<List>(mFrame());
            const int row = shown.mGetCurSel(List::IDC_LIST);
            if (m_messages != 1)
                Fail("the unreadable board's message came " + std::to_string(m_messages) + " times");
            if (row != before || m_app.mDoc()->m_dealRecord.m_Name !=
                                     shown.mGetItemText(List::IDC_LIST, row, List::kNameColumn))
                Fail("after the unreadable board the highlight is on row " + std::to_string(row + 1) +
                     " and the table shows " + m_app.mDoc()->m_dealRecord.m_Name);
            mShootScreen("pbn_typed.png");
            wxUIActionSimulator keys;
            keys.Char(WXK_DOWN);
            smoke::WhenSettled(kSmoke, "the third board on the table", [this] { return mShowsHighlighted(2); }, [this] {
                List& list = *OpenWindow<List>(mFrame());
                if (list.mGetCurSel(List::IDC_LIST) != 2 || m_app.mDoc()->m_dealRecord.m_Name != "Board 3")
                    Fail("the down arrow did not step on from the unreadable board to the third");
                list.mUserClick(IDCANCEL);
            });
        });
    }
    void mCountMessages(int counted, int waited, std::function<void()> then)
    {
        constexpr int kTickMs = 100;
        constexpr int kWatchMs = 3000;
        if (wxGenericMessageDialog* box = smoke::OpenMessageBox()) {
            ++counted;
            box->EndModal(wxID_OK);
        }
        if (waited >= kWatchMs) {
            m_messages = counted;
            then();
            return;
        }
        CWx::mRunLater(kTickMs, [this, counted, waited, then] { mCountMessages(counted, waited + kTickMs, then); });
    }

    // The key reached its row, whose board is on the table, drawn as
    // dealt (a claimed board as its play leaves it); its picture when the step names one.
    void mCheckRow(const TKey& key)
    {
        List& shown = *OpenWindow<List>(mFrame());
        const int row = shown.mGetCurSel(List::IDC_LIST);
        const std::string name = shown.mGetItemText(List::IDC_LIST, row, List::kNameColumn);
        const CTolvane15Doc& doc = *m_app.mDoc();
        std::fprintf(stderr, "%s: key %d, row %d, the table shows %s\n", kSmoke, key.m_key, row + 1,
                     doc.m_dealRecord.m_Name.c_str());
        if (row != key.m_row)
            Fail("key " + std::to_string(key.m_key) + " highlighted row " + std::to_string(row + 1));
        if (doc.m_dealRecord.m_Name != name)
            Fail("the table shows " + doc.m_dealRecord.m_Name + ", not " + name);
        if (key.m_picture != nullptr)
            mShootScreen(key.m_picture);
        mCheckTable("row " + std::to_string(row + 1));
    }

    // The list's highlight is on the row, whose board the table shows.
    bool mShowsHighlighted(int row)
    {
        List* list = OpenWindow<List>(mFrame());
        return list != nullptr && list->mGetCurSel(List::IDC_LIST) == row &&
               m_app.mDoc()->m_dealRecord.m_Name == list->mGetItemText(List::IDC_LIST, row, List::kNameColumn);
    }
    // The keys typed now go to the Deals List, as the X server has them.
    bool mListHasKeys()
    {
        List* list = OpenWindow<List>(mFrame());
        return list != nullptr && smoke::HasInputFocus(NWx::NativeOf(list));
    }

    // The toolkit gives its first picture of a window again: the screen is
    // read from the X server.
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            Fail(std::string("no picture ") + name);
    }

    // The table painted once more, into a picture of its size: its cards
    // each at its own place, and its texts (the information column
    // too) inside the window.
    void mCheckTable(const std::string& what)
    {
        CTolvaneView& view = *m_app.mView();
        const TSize size = view.mClientRect().mSize();
        wxBitmap picture(size.cx, size.cy, 24);
        wxMemoryDC dc(picture);
        CWxCanvas canvas(dc, size);
        CTableProbe probe(canvas, view.m_tableDisplay.mCardSize());
        view.mNativePaint(probe);
        dc.SelectObject(wxNullBitmap);
        // A board whose play record stops inside the play (a claim) shows
        // the cards its play leaves: those of its finished tricks are gone.
        std::size_t cards = 52;
        const CTolvane15Doc& doc = *m_app.mDoc();
        if (doc.m_phase == DURING_CARDPLAY && doc.m_pTableSupervisor)
            cards -= 4 * static_cast<std::size_t>(doc.m_pTableSupervisor->mTricksWon(0) +
                                                  doc.m_pTableSupervisor->mTricksWon(1));
        if (probe.m_cardPlaces.size() != cards)
            Fail(what + ": the cards lie at " + std::to_string(probe.m_cardPlaces.size()) + " places, not " +
                 std::to_string(cards));
        for (const auto& [text, rect] : probe.m_texts)
            if (rect.left < 0 || rect.right > size.cx)
                Fail(what + ": \"" + text + "\" runs from " + std::to_string(rect.left) + " to " +
                     std::to_string(rect.right) + ", off the table " + std::to_string(size.cx) + " wide");
    }

    std::filesystem::path m_clubNight;
    std::filesystem::path m_twelve = m_folder / "twelve-boards.pbn";
    int m_messages = 0;
    bool m_noteChecked = false;
    // The fourth board, as the list put it on the table.
    CDeal m_fourthBoard;
};

} // namespace

int main(int argc, char** argv)
{
    g_modal.Register();
    return smoke::RunDravSmokeSteps<CPbnBrowseSmoke>(argc, argv, "wx_dealfiles_pbn_smoke");
}
