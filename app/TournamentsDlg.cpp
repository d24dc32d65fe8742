/*
 * Two modal dialogs lead from a list file to a tournament, its sessions and their saved scores.
 * Both read titles and file names through NTournamentFiles, keep them in a vector in the order of
 * the list box rows, and turn the selected row back into a path inside the list file's own folder.
 * The first hands the chosen title and path back in public members or opens the second on them.
 * The second reads the chosen session's file again for each action and, to show a score, puts its
 * results in the document's slot while the score window is open.
 */
#include "app/TournamentsDlg.h"

#include "analysis/TournamentResults.h"
#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TournamentBoardScoreDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

#include <system_error>
#include <utility>

namespace {

constexpr int kSessionHeadingId = 2551;  // "Select Tournament Session:"
constexpr int kNotFoundId = 7019;        // "Tournament Not Found!"
constexpr int kNoSessionsId = 7020;      // "No Sessions Found!"
constexpr int kAlreadyClearedId = 7021;  // "Session scores have already been cleared."
constexpr int kNoSessionId = 7022;       // "Please enter a session number!"
constexpr int kNoListFileId = 7703;      // "Main Vizozu Tournaments File Not Found!"

// TRect holds right and bottom edges, not a size: Box(7, 18, 186, 102) gives {7, 18, 193, 120}.
TRect Box(int left, int top, int width, int height)
{
    return TRect{left, top, left + width, top + height};
}

void Tell(int stringId, CWindowBase* owner)
{
    CUi::mMessageBox(CUt::mLoadString(stringId), {}, MB_OK | MB_ICONEXCLAMATION, owner);
}

} // namespace

// ---- Vizozu Tournaments ----

CTournamentsDlg::CTournamentsDlg(CTolvane15Doc& doc, std::filesystem::path listFile, int mode, CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_doc(doc), m_listFile(std::move(listFile)), m_mode(mode)
{
    mOnCommand(IDC_TOURN_SCORES, [this] { OnTournScores(); });
    // A double click goes through OnOK, so it too closes the dialog only when the entry's file
    // resolves.
    mOnCommand(IDC_LIST, [this] { OnOK(); }, NNotify::DblClk);
}

CDialogTemplate CTournamentsDlg::mBuildTemplate()
{
    CDialogTemplate t(IDD, "Vizozu Tournaments", TSize{200, 150});
    t.mStatic(IDC_HEADING, "Select Tournament: ").m_rect = Box(7, 7, 186, 9);
    t.mListBox(IDC_LIST).m_rect = Box(7, 18, 186, 102);
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = Box(7, 128, 50, 14);
    t.mButton(IDCANCEL, "Cancel").m_rect = Box(62, 128, 50, 14);
    t.mButton(IDC_TOURN_SCORES, "Tourn Scores").m_rect = Box(133, 128, 60, 14);
    return t;
}

bool CTournamentsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    const auto entries = NTournamentFiles::mReadList(m_listFile);
    // An unreadable list and an empty one differ: only the first brings the message and the
    // command that ends the game. In both cases m_entries stays empty and the buttons below go
    // off.
    if (!entries) {
        Tell(kNoListFileId, this);
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mPostCommand(NCmd::EndGame);
    } else {
        m_entries = *entries;
    }
    // The entries are sessions already in this mode, so Tourn Scores has no tournament to open.
    if (m_mode == kSessionList) {
        mSetDlgItemText(IDC_HEADING, CUt::mLoadString(kSessionHeadingId));
        mShowControl(IDC_TOURN_SCORES, false);
    }
    for (const NTournamentFiles::TListEntry& entry : m_entries)
        mAddString(IDC_LIST, entry.m_title);
    // An empty list has nothing to choose or show.
    mEnableControl(IDOK, !m_entries.empty());
    mEnableControl(IDC_TOURN_SCORES, !m_entries.empty());
    if (!m_entries.empty()) {
        mSetCurSel(IDC_LIST, 0);
        mSetFocusControl(IDC_LIST);
        // By the MFC convention false means that the focus has been set here and is to stay where
        // it is.
        return false;
    }
    return true;
}

// Both outputs are written only on success, so a refused entry leaves the caller's title and path
// as they were.
bool CTournamentsDlg::mSelectedEntry(std::string& title, std::filesystem::path& file)
{
    const int selected = mGetCurSel(IDC_LIST);
    if (selected < 0 || selected >= static_cast<int>(m_entries.size()))
        return false;
    const auto path = NTournamentFiles::mResolveInFolder(m_listFile.parent_path(), m_entries[selected].m_fileName);
    if (!path) {
        Tell(kNotFoundId, this);
        return false;
    }
    title = m_entries[selected].m_title;
    file = *path;
    return true;
}

void CTournamentsDlg::OnOK()
{
    // On a failure the dialog stays open and another entry can be picked.
    if (mSelectedEntry(m_chosenTitle, m_chosenPath))
        mEndDialog(IDOK);
}

void CTournamentsDlg::OnTournScores()
{
    // Locals keep this look at the scores out of m_chosenTitle and m_chosenPath, which belong to
    // OK.
    std::string title;
    std::filesystem::path file;
    if (!mSelectedEntry(title, file))
        return;
    CTournamentScoresDlg scores(m_doc, title, file, this);
    scores.mDoModal();
}

// ---- ACBL Tournament Scores ----

CTournamentScoresDlg::CTournamentScoresDlg(CTolvane15Doc& doc, std::string title,
                                           std::filesystem::path tournamentFile, CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_doc(doc), m_title(std::move(title)),
      m_tournamentFile(std::move(tournamentFile))
{
    mOnCommand(IDC_VIEW_SCORE, [this] { OnViewScore(); });
    mOnCommand(IDC_RESET_SESSION, [this] { OnResetSession(); });
}

CDialogTemplate CTournamentScoresDlg::mBuildTemplate()
{
    CDialogTemplate t(IDD, "ACBL Tournament Scores", TSize{236, 176});
    // The heading starts blank because this function is static and cannot see m_title;
    // OnInitDialog fills it in.
    t.mStatic(IDC_HEADING, "").m_rect = Box(7, 6, 222, 9);
    // "Session Name" over the titles and "Boards Played" ending where the
    // counts end: one line laid out as the list's lines are, a little in
    // from the list's edge as its items are.
    t.mStatic(IDC_HEADS, mSessionLine("Session Name", "Boards Played")).m_rect = Box(9, 20, 220, 9);
    t.mListBox(IDC_SESSIONS).m_rect = Box(7, 30, 222, 90);
    t.mStatic(IDC_STATIC, "*Resetting a session will clear your score for that").m_rect = Box(7, 124, 222, 9);
    t.mStatic(IDC_STATIC, "session and you will start play from board 1.").m_rect = Box(7, 134, 222, 9);
    t.mButton(IDC_VIEW_SCORE, "&View Score", NStyle::DefaultButton).m_rect = Box(7, 152, 64, 14);
    t.mButton(IDC_RESET_SESSION, "&Reset Session").m_rect = Box(86, 152, 64, 14);
    t.mButton(IDCANCEL, "&Done").m_rect = Box(165, 152, 64, 14);
    return t;
}

bool CTournamentScoresDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetDlgItemText(IDC_HEADING, m_title);
    // Blanks line the counts up at the right in letters of one width.
    mSetControlFont(IDC_SESSIONS, mListFont());
    mSetControlFont(IDC_HEADS, mListFont());
    mFillSessionList();
    return true;
}

TFont CTournamentScoresDlg::mListFont()
{
    return TFont{"Monospace", 13};
}

// With kLineWidth at 44, a title of 20 characters and "05/12" get 44 - 25 = 19 blanks between
// them; a title of 39 characters fills the line with no blank left.
std::string CTournamentScoresDlg::mSessionLine(const std::string& title, const std::string& count)
{
    // A title too wide for the line gets no blanks: the count follows it.
    const std::size_t used = title.size() + count.size();
    const std::size_t width = kLineWidth;
    // The test comes before the subtraction because both sizes are unsigned: 44 - 50 would wrap
    // round to a huge number of blanks.
    return title + std::string(used < width ? width - used : 0, ' ') + count;
}

// Runs at the opening and again after a reset, so the counts come from the progress files as they
// are then.
void CTournamentScoresDlg::mFillSessionList()
{
    const auto sessions = NTournamentFiles::mReadList(m_tournamentFile);
    m_sessions = sessions ? *sessions : std::vector<NTournamentFiles::TListEntry>{};
    if (m_sessions.empty()) {
        Tell(kNoSessionsId, this);
        return;
    }
    mResetContent(IDC_SESSIONS);
    for (const NTournamentFiles::TListEntry& entry : m_sessions) {
        const auto file = NTournamentFiles::mResolveInFolder(m_tournamentFile.parent_path(), entry.m_fileName);
        const NTournamentFiles::TSession session =
            file ? NTournamentFiles::mReadSession(*file) : NTournamentFiles::TSession{};
        // A placeholder ends the list at this entry. The rows already added still match the first
        // entries of m_sessions, which mSelectedSession needs to index by row.
        if (session.m_isPlaceholder) {
            Tell(kNotFoundId, this);
            break;
        }
        // A session whose files cannot be used has nothing played.
        std::string count = "00/0";
        if (session.m_isUsable) {
            // The results are loaded only for their progress text and are dropped at the end of
            // this block.
            const CTournamentResults results(session.m_resultsFile.string(), session.m_progressFile.string(), 0);
            count = results.mProgressText();
        }
        mAddString(IDC_SESSIONS, mSessionLine(entry.m_title, count));
    }
    // Selecting the first row gives both buttons a session to act on from the start.
    if (mGetCurSel(IDC_SESSIONS) < 0 && mItemCount(IDC_SESSIONS) > 0)
        mSetCurSel(IDC_SESSIONS, 0);
}

// The list keeps only titles and file names, so the session is read afresh here. The output may be
// overwritten even when the result is false; callers use it only after true.
bool CTournamentScoresDlg::mSelectedSession(NTournamentFiles::TSession& session)
{
    const int selected = mGetCurSel(IDC_SESSIONS);
    if (selected < 0 || selected >= static_cast<int>(m_sessions.size())) {
        Tell(kNoSessionId, this);
        return false;
    }
    const auto file =
        NTournamentFiles::mResolveInFolder(m_tournamentFile.parent_path(), m_sessions[selected].m_fileName);
    session = file ? NTournamentFiles::mReadSession(*file) : NTournamentFiles::TSession{};
    if (session.m_isPlaceholder || !session.m_isUsable) {
        Tell(kNotFoundId, this);
        return false;
    }
    return true;
}

void CTournamentScoresDlg::OnViewScore()
{
    NTournamentFiles::TSession session;
    if (!mSelectedSession(session))
        return;
    // Loaded before the document is touched, so the return below leaves its slot as it was.
    auto results = std::make_unique<CTournamentResults>(session.m_resultsFile.string(),
                                                        session.m_progressFile.string(), 0);
    // A session whose results cannot be read is no session to score.
    if (!results->m_IsValid) {
        Tell(kNotFoundId, this);
        return;
    }
    // The slot holds the session shown; a tournament being played keeps its own.
    std::unique_ptr<CTournamentResults> kept = std::exchange(m_doc.m_pTournamentResults, std::move(results));
    {
        // The score window takes its results from the document. This block ends the window's life
        // before the slot changes again, so it never outlives the results it shows.
        CTournamentBoardScoreDlg score(m_doc, CTournamentBoardScoreDlg::kCumulativeView, this);
        score.mDoModal();
    }
    // Puts back the tournament being played, or null if there was none, and frees the results just
    // viewed.
    m_doc.m_pTournamentResults = std::move(kept);
}

void CTournamentScoresDlg::OnResetSession()
{
    NTournamentFiles::TSession session;
    if (!mSelectedSession(session))
        return;
    // With an error_code the filesystem calls report a failure in it instead of throwing; exists
    // then gives false.
    std::error_code error;
    if (std::filesystem::exists(session.m_progressFile, error)) {
        std::filesystem::remove(session.m_progressFile, error);
        // The saved progress is gone with its file, so the refill shows the session's new count.
        // The selection then goes to the first row, whichever session was reset.
        mFillSessionList();
        mSetCurSel(IDC_SESSIONS, 0);
    } else {
        CUi::mMessageBox(CUt::mLoadString(kAlreadyClearedId), {}, MB_OK | MB_ICONINFORMATION, this);
    }
}
