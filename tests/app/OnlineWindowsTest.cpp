// The windows of an online table: the chat bar, the waiting window and the
// connect dialog.

#include "app/ChatBar.h"
#include "app/OnlineConnectDlg.h"
#include "app/WaitingForPlayersDlg.h"
#include "deals/OnlineSession.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Frame.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>
#include <thread>

namespace {

class OnlineWindowsTest : public test::CUiTest {
protected:
    OnlineWindowsTest()
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
        m_main.mCreateFrame("Dravell", TRect{100, 50, 900, 850});
        m_gui.m_WinPos_x = 100;
        m_gui.m_WinPos_y = 50;
        m_gui.m_WinSize_cx = 800;
        m_gui.m_WinSize_cy = 800;
    }

    std::vector<std::string> mLines(const CChatBar& bar) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < bar.mItemCount(CChatBar::IDC_LINES); ++i)
            lines.push_back(bar.mItemText(CChatBar::IDC_LINES, i));
        return lines;
    }

    test::CTempDir m_dir;
    CSettingsStore m_store{m_dir / "DRAV.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, {1280, 1024, 1280, 1000}, m_dir.mPath()};
    COnlineSession m_session{m_game, m_gui};
    CFrameBase m_main;
};

// ---- The chat bar ----

TEST_F(OnlineWindowsTest, ALongLineGoesOnInLinesLedByItsWritersName)
{
    CChatBar bar(m_session, m_gui, &m_main);
    ASSERT_TRUE(bar.mCreate());
    EXPECT_FALSE(bar.mIsVisible());
    std::string text = "Ann: ";
    for (int word = 0; text.size() < 200; ++word)
        text += "word" + std::to_string(word % 10) + " ";
    text.resize(200);
    bar.mAddLine(text, "Ann");
    const auto lines = mLines(bar);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 96u);
        EXPECT_EQ(line.rfind("Ann: ", 0), 0u) << line;
    }
    EXPECT_TRUE(bar.mIsVisible());
}

// A text without a blank to cut at breaks inside its word, where it used to
// loop for ever; nothing of it is lost.
TEST_F(OnlineWindowsTest, ALineWithoutBlanksBreaksInsideTheWord)
{
    const std::string word(150, 'x');
    for (const auto& [text, writer] : {std::pair{word, std::string()}, std::pair{"Bob: " + word, std::string("Bob")}}) {
        const auto lines = CChatBar::mSplitLine(text, writer);
        ASSERT_EQ(lines.size(), 2u) << writer;
        EXPECT_EQ(lines[0].size(), 96u);
        const std::string lead = writer.empty() ? "" : writer + ": ";
        EXPECT_EQ(lines[0] + lines[1].substr(lead.size()), text);
    }
    // Characters, not bytes: an accented name is never cut in two.
    const auto lines = CChatBar::mSplitLine(std::string(95, 'a') + "\xC3\xA9\xC3\xA9", "");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "\xC3\xA9");
}

TEST_F(OnlineWindowsTest, TheFifthLineBringsItselfIntoView)
{
    CChatBar bar(m_session, m_gui, &m_main);
    ASSERT_TRUE(bar.mCreate());
    // Lines of the table's text height, so that whole lines fill the list.
    ASSERT_TRUE(bar.mControl(CChatBar::IDC_LINES).m_font);
    EXPECT_EQ(bar.mControl(CChatBar::IDC_LINES).m_font->m_height, 13);
    for (int i = 1; i <= 4; ++i) {
        bar.mAddLine("line " + std::to_string(i));
        // The list is scrolled to its end whether or not a line is picked.
        EXPECT_EQ(bar.mGetTopIndex(CChatBar::IDC_LINES), i - 1);
    }
    EXPECT_EQ(bar.mGetCurSel(CChatBar::IDC_LINES), -1);
    bar.mAddLine("line 5");
    EXPECT_EQ(bar.mGetCurSel(CChatBar::IDC_LINES), 4);
}

// A long evening's chat, or a flood of lines, keeps the last few hundred:
// the oldest go, the newest stays in view.
TEST_F(OnlineWindowsTest, TheListKeepsTheLastFewHundredLines)
{
    CChatBar bar(m_session, m_gui, &m_main);
    ASSERT_TRUE(bar.mCreate());
    auto line = [](int n) { return "Bob: line " + std::to_string(n); };
    // The lines in the list, the newest last, follow one another.
    auto expectLastLines = [&](int added) {
        const int count = bar.mItemCount(CChatBar::IDC_LINES);
        EXPECT_GE(count, std::min(added, CChatBar::kKeptLines)) << added;
        EXPECT_LE(count, CChatBar::kMostLines) << added;
        EXPECT_EQ(bar.mLineCount(), count);
        for (int i = 0; i < count; i += 37)
            EXPECT_EQ(bar.mItemText(CChatBar::IDC_LINES, i), line(added - count + 1 + i)) << added;
        EXPECT_EQ(bar.mItemText(CChatBar::IDC_LINES, count - 1), line(added));
        EXPECT_EQ(bar.mGetCurSel(CChatBar::IDC_LINES), count - 1);
        EXPECT_EQ(bar.mGetTopIndex(CChatBar::IDC_LINES), count - 1);
    };
    int added = 0;
    for (const int until : {CChatBar::kMostLines, CChatBar::kMostLines + 1, 5 * CChatBar::kMostLines + 17}) {
        while (added < until)
            bar.mAddLine(line(++added), "Bob");
        expectLastLines(added);
    }
    // A line that goes on in three keeps all three.
    bar.mAddLine("Bob: " + std::string(90, 'a') + " " + std::string(90, 'b') + " end", "Bob");
    const int count = bar.mItemCount(CChatBar::IDC_LINES);
    EXPECT_LE(count, CChatBar::kMostLines);
    EXPECT_EQ(bar.mItemText(CChatBar::IDC_LINES, count - 3), "Bob: " + std::string(90, 'a'));
    EXPECT_EQ(bar.mItemText(CChatBar::IDC_LINES, count - 1), "Bob: end");
}

TEST_F(OnlineWindowsTest, SendingWhileNotConnectedAddsAndSendsNothing)
{
    CChatBar bar(m_session, m_gui, &m_main);
    ASSERT_TRUE(bar.mCreate());
    int sent = 0;
    m_session.mSetSendObserver([&](std::span<const std::uint8_t>) { ++sent; });
    bar.mUserType(CChatBar::IDC_TEXT, "Hello");
    bar.mUserClick(CChatBar::IDC_SEND);
    EXPECT_EQ(bar.mItemCount(CChatBar::IDC_LINES), 0);
    EXPECT_EQ(sent, 0);

    m_session.m_connected = true;
    m_session.m_myName = "Ann";
    bar.mUserClick(CChatBar::IDC_SEND);
    EXPECT_EQ(mLines(bar), std::vector<std::string>{"Ann: Hello"});
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(bar.mGetDlgItemText(CChatBar::IDC_TEXT), "");
}

// Lines that arrive show the bar, hidden or shown, without taking the keys
// from where the user types (here the table); only Send, the user's own,
// keeps them in the edit.
TEST_F(OnlineWindowsTest, ALineThatArrivesLeavesTheKeysWhereTheyAre)
{
    CWindowBase table;
    ASSERT_TRUE(table.mCreateChild(m_main, TRect{0, 0, 800, 700}));
    CChatBar bar(m_session, m_gui, &table);
    ASSERT_TRUE(bar.mCreate());
    table.mSetFocus();
    ASSERT_EQ(m_ui.mFocusedWindow(), &table);
    bar.mAddLine("Ann is now sitting West.");
    EXPECT_TRUE(bar.mIsVisible());
    bar.mAddLine("Ann: Hello", "Ann");
    EXPECT_EQ(m_ui.mFocusedWindow(), &table);
    // A bar shown as a dialog is shown gives the keys to its edit.
    bar.mShowWindow(false);
    bar.mShowWindow(true);
    EXPECT_EQ(m_ui.mFocusedWindow(), &bar);
}

// The bar is a strip inside the table's window, 592 x 85 at its bottom
// left, whatever the window's size.
TEST_F(OnlineWindowsTest, TheChatBarStaysAtTheBottomOfTheTablesWindow)
{
    CWindowBase table;
    ASSERT_TRUE(table.mCreateChild(m_main, TRect{0, 0, 800, 700}));
    CChatBar bar(m_session, m_gui, &table);
    ASSERT_TRUE(bar.mCreate());
    EXPECT_EQ(bar.mWindowRect(), TRect::mFromSize(1, 700 - 86, 592, 85));
    EXPECT_EQ(bar.mKind(), EWindowKind::Form);
    table.mMoveWindow(TRect{0, 0, 1000, 900});
    bar.mPlaceUnderTable();
    EXPECT_EQ(bar.mWindowRect(), TRect::mFromSize(1, 900 - 86, 592, 85));
}

// ---- The waiting window ----

TEST_F(OnlineWindowsTest, TheWaitingWindowsButtonCancelsOnlyARequestAwaitingApproval)
{
    int cancelled = 0;
    int disconnected = 0;
    CWaitingForPlayersDlg waiting(m_gui, &m_main, [&] { ++cancelled; }, [&] { ++disconnected; });
    ASSERT_TRUE(waiting.mCreate());
    waiting.mSetText("Waiting for Request Approval", true);
    EXPECT_EQ(waiting.mGetDlgItemText(IDCANCEL), "Cancel");
    EXPECT_TRUE(waiting.mIsVisible());
    const TRect r = waiting.mWindowRect();
    EXPECT_EQ(r.right, 100 + 800 - 4);
    EXPECT_EQ(r.bottom, 50 + 800 - 4);
    waiting.mUserClick(IDCANCEL);
    EXPECT_EQ(cancelled, 1);
    waiting.mSetText("Waiting for Deal Number", false);
    EXPECT_EQ(waiting.mGetDlgItemText(IDCANCEL), "Disconnect");
    waiting.mUserClick(IDCANCEL);
    EXPECT_EQ(disconnected, 1);
    waiting.mHide();
    EXPECT_FALSE(waiting.mIsVisible());
}

// ---- The connect dialog ----

struct TFieldCase {
    const char* m_name;
    const char* m_address;
    const char* m_port;
    const char* m_message;
};

TEST_F(OnlineWindowsTest, OKNamesTheFieldThatIsWrong)
{
    const std::vector<TFieldCase> cases = {
        {"", "127.0.0.1", "2302", "Please enter a Player Name of 1 to 63 characters."},
        {"Ann", "", "2302", "Please enter the IP Address of the computer that hosts the table."},
        {"Ann", "127.0.0.1", "0", "Please enter a Port between 1 and 65535."},
        {"Ann", "127.0.0.1", "70000", "Please enter a Port between 1 and 65535."},
        {"Ann", "127.0.0.1", "23o2", "Please enter a Port between 1 and 65535."},
    };
    for (const TFieldCase& c : cases) {
        m_ui.mClearMessageBoxes();
        COnlineConnectDlg dlg(m_session, m_store, &m_main);
        m_ui.mScriptDialog(COnlineConnectDlg::IDD, [&](CDialogBase& d) {
            d.mUserType(COnlineConnectDlg::IDC_NAME, c.m_name);
            d.mUserType(COnlineConnectDlg::IDC_ADDRESS, c.m_address);
            d.mUserType(COnlineConnectDlg::IDC_PORT, c.m_port);
            d.mUserClick(IDOK);
            EXPECT_FALSE(d.mIsEnded()) << c.m_message;
            d.mUserClick(IDCANCEL);
        });
        EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
        EXPECT_EQ(mMessages(), std::vector<std::string>{c.m_message});
        EXPECT_FALSE(m_session.m_connected);
    }
}

// A name turned away is told as refused, with the reason, whether this
// program or the table refused it; a table's other refusal in the words
// the connection reports it; only a table not reached is told so. A name
// written right to left stands apart in the sentence, which begins with
// the mark of its own direction.
TEST(OnlineConnectDlgFailure, ARefusedNameIsToldAsRefusedAndWhy)
{
    const std::string refusedYou = "The table at 127.0.0.1 port 2302 refused you: ";
    const std::string taken = "A player named Hal is already at the table.";
    const std::string blanks = "A name cannot begin or end with a blank; please choose another name.";
    struct TCase {
        std::string m_name;
        bool m_host;
        std::string m_reason;
        std::string m_refusal;
        std::string m_told;
    };
    const std::vector<TCase> cases = {
        {"HaI", false, refusedYou + taken, taken, "The name HaI was refused: " + taken},
        // A blank hidden behind a character that draws nothing.
        {"Hal \u200C", false, blanks, "", "The name Hal \u200C was refused: " + blanks},
        {"Hal \u200C", true, blanks, "", "The name Hal \u200C was refused: " + blanks},
        {"Empty", false, refusedYou + "The name Empty is the table's own; please choose another name.",
         "The name Empty is the table's own; please choose another name.",
         "The name Empty was refused: The name Empty is the table's own; please choose another name."},
        // A table's other refusals, and a table not reached, or not opened.
        {"Gus", false, refusedYou + "The table is full.", "The table is full.", refusedYou + "The table is full."},
        {"Gus", false, "Could not connect to 127.0.0.1 port 2302: Connection refused.", "",
         "Could not reach the table: Could not connect to 127.0.0.1 port 2302: Connection refused."},
        {"Gus", true, "Could not listen on port 2302: Address already in use.", "",
         "Could not open the table: Could not listen on port 2302: Address already in use."},
        {"\u0639\u0644\u06CC", false, refusedYou + taken, taken,
         "\u200EThe name \u2068\u0639\u0644\u06CC\u2069 was refused: " + taken},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(COnlineConnectDlg::mFailureText(c.m_name, c.m_host, c.m_reason, c.m_refusal), c.m_told)
            << c.m_reason;
}

// Joining a table as a player already there: the table answers, and the
// dialog says that the name was refused, and why; it stays open.
TEST_F(OnlineWindowsTest, TheTableRefusingTheNameIsToldAsARefusedName)
{
    COnlineSession host(m_game, m_gui);
    host.mSetLog([](const std::string&) {});
    ASSERT_TRUE(host.mHost("127.0.0.1", 0, "Hal", "Friday club"));
    CGameSettings guestGame{m_store, 1};
    guestGame.m_SaveOptionsOnExit = false;
    COnlineSession guest(guestGame, m_gui);
    guest.mSetLog([](const std::string&) {});
    COnlineConnectDlg dlg(guest, m_store, &m_main);
    bool stayedOpen = false;
    m_ui.mScriptDialog(COnlineConnectDlg::IDD, [&](CDialogBase& d) {
        d.mUserType(COnlineConnectDlg::IDC_NAME, "HaI");
        d.mUserType(COnlineConnectDlg::IDC_ADDRESS, "127.0.0.1");
        d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(host.mPort()));
        d.mUserClick(IDOK);
        for (int step = 0; step < 2000 && m_ui.mMessageBoxes().empty(); ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.mPump();
            m_ui.mLoop().mAdvance(10);
        }
        stayedOpen = !d.mIsEnded();
        d.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"The name HaI was refused: A player named Hal is already at "
                                                    "the table."});
    EXPECT_FALSE(guest.m_connected);
}

// Every field starts where the others do: the labels before them are of
// one width.
TEST(OnlineConnectDlgLayout, TheFieldsLineUpBehindTheirLabels)
{
    const CDialogTemplate t = COnlineConnectDlg::mMakeTemplate();
    const auto& controls = t.mControls();
    std::vector<std::string> labels;
    std::optional<int> width;
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        if (controls[i].m_kind != EControl::Static || !controls[i + 1].mHas(NStyle::SameRow))
            continue;
        labels.push_back(controls[i].m_text);
        ASSERT_TRUE(controls[i].m_rect) << controls[i].m_text;
        if (!width)
            width = controls[i].m_rect->mWidth();
        EXPECT_EQ(controls[i].m_rect->mWidth(), *width) << controls[i].m_text;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Player Name:", "Session Name:", "Service Provider:", "IP Address:",
                                                "Port:", "Adapter:", "Your IP address:"}));
}

TEST_F(OnlineWindowsTest, HostingNeedsNoAddressAndOffersPracticeMode)
{
    // A port free on this computer.
    int port = 0;
    {
        COnlineSession probe(m_game, m_gui);
        ASSERT_TRUE(probe.mHost("127.0.0.1", 0, "Probe", ""));
        port = probe.mPort();
    }
    COnlineConnectDlg dlg(m_session, m_store, &m_main);
    m_ui.mScriptDialog(COnlineConnectDlg::IDD, [&](CDialogBase& d) {
        EXPECT_EQ(d.mWindowText(), "Online Tolvane Connect");
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_PORT), "2302");
        EXPECT_EQ(d.mItemText(COnlineConnectDlg::IDC_ADAPTER, 0), "All network interfaces");
        EXPECT_FALSE(d.mIsControlEnabled(COnlineConnectDlg::IDC_PRACTICE));
        d.mUserType(COnlineConnectDlg::IDC_ADDRESS, "10.0.0.7");
        d.mUserClick(COnlineConnectDlg::IDC_HOST);
        EXPECT_TRUE(d.mIsControlEnabled(COnlineConnectDlg::IDC_PRACTICE));
        EXPECT_FALSE(d.mIsControlEnabled(COnlineConnectDlg::IDC_ADDRESS));
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "");
        // The greyed field keeps its label, greyed too.
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS_LABEL), "IP Address:");
        EXPECT_FALSE(d.mIsControlEnabled(COnlineConnectDlg::IDC_ADDRESS_LABEL));
        d.mUserClick(COnlineConnectDlg::IDC_PRACTICE);
        d.mUserClick(COnlineConnectDlg::IDC_HOST);
        EXPECT_EQ(d.mIsDlgButtonChecked(COnlineConnectDlg::IDC_PRACTICE), 0);
        EXPECT_FALSE(d.mIsControlEnabled(COnlineConnectDlg::IDC_PRACTICE));
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS_LABEL), "IP Address:");
        // The address typed before comes back with the guest's fields.
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "10.0.0.7");
        d.mUserClick(COnlineConnectDlg::IDC_HOST);
        d.mUserType(COnlineConnectDlg::IDC_NAME, "Hal");
        d.mUserType(COnlineConnectDlg::IDC_TABLE, "Friday club");
        d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(port));
        d.mUserClick(IDOK);
    });
    ASSERT_EQ(dlg.mDoModal(), IDOK) << (mMessages().empty() ? "" : mMessages().back());
    EXPECT_TRUE(m_session.m_connected);
    EXPECT_TRUE(m_session.m_isHost);
    EXPECT_EQ(m_session.m_tableName, "Friday club");

    // A guest joins by address and port, waiting on the dialog's timer.
    COnlineSession guest(m_game, m_gui);
    COnlineConnectDlg join(guest, m_store, &m_main);
    m_ui.mScriptDialog(COnlineConnectDlg::IDD, [&](CDialogBase& d) {
        // The last name, table and port come back.
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_NAME), "Hal");
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_TABLE), "Friday club");
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_PORT), std::to_string(port));
        // A host remembers no address of its own.
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "");
        d.mUserType(COnlineConnectDlg::IDC_NAME, "Ann");
        d.mUserType(COnlineConnectDlg::IDC_ADDRESS, "127.0.0.1");
        d.mUserClick(IDOK);
        for (int i = 0; i < 5000 && !d.mIsEnded(); ++i) {
            m_session.mPump();
            m_ui.mLoop().mAdvance(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    ASSERT_EQ(join.mDoModal(), IDOK) << (mMessages().empty() ? "" : mMessages().back());
    EXPECT_TRUE(guest.m_connected);
    EXPECT_EQ(guest.m_tableName, "Friday club");
    guest.mClose();

    // The next time the host's address joined last comes back too, kept
    // in DRAV.ini beside the name, table and port; hosting greys it and
    // keeps it.
    COnlineSession later(m_game, m_gui);
    COnlineConnectDlg again(later, m_store, &m_main);
    m_ui.mScriptDialog(COnlineConnectDlg::IDD, [&](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_NAME), "Ann");
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "127.0.0.1");
        EXPECT_TRUE(d.mIsControlEnabled(COnlineConnectDlg::IDC_ADDRESS));
        d.mUserClick(COnlineConnectDlg::IDC_HOST);
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "");
        d.mUserClick(COnlineConnectDlg::IDC_HOST);
        EXPECT_EQ(d.mGetDlgItemText(COnlineConnectDlg::IDC_ADDRESS), "127.0.0.1");
        d.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(again.mDoModal(), IDCANCEL);
    EXPECT_EQ(CSettingsStore(m_dir / "DRAV.ini").mGetString("Online", "Address", ""), "127.0.0.1");

    EXPECT_TRUE(COnlineConnectDlg::mIsPrivateAddress("192.168.1.20"));
    EXPECT_TRUE(COnlineConnectDlg::mIsPrivateAddress("172.20.0.1"));
    EXPECT_FALSE(COnlineConnectDlg::mIsPrivateAddress("172.32.0.1"));
    EXPECT_FALSE(COnlineConnectDlg::mIsPrivateAddress("8.8.8.8"));
}

} // namespace
