/*
 * Builds and runs the modal dialogs that take a match from its start to being saved. Each builds
 * its layout in a static template function, and its choice goes back to the caller as the result
 * of the modal run, as public fields, or both. The match dialog is the hub: it holds a reference
 * to the caller's match, opens the review dialog to pick a board and a player, and shows the
 * chosen deal in a record window that it owns. The match is held by reference, so it must outlive
 * the dialogs that use it.
 */
#include "app/MatchDlgs.h"

#include "app/BiddingFootnoteDlg.h"
#include "app/TolvaneFileDialog.h"
#include "deals/Match.h"
#include "display/AuctionRecordDlg.h"
#include "display/CommentaryDlg.h"
#include "display/DisplayUt.h"
#include "display/PlayRecordDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {
constexpr int IDS_HUMAN_PLAYER = 2612;
constexpr int IDS_ADD_COMMENTARY = 7017;
} // namespace

// ---- Match Menu ----

CMatchMenuDlg::CMatchMenuDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent)
{
    // The id of the pressed button becomes the result of the modal run, which is how the caller
    // tells a new match from a loaded one.
    mOnCommand(IDC_NEW_MATCH, [this] { mEndDialog(IDC_NEW_MATCH); });
    mOnCommand(IDC_LOAD_MATCH, [this] { mEndDialog(IDC_LOAD_MATCH); });
}

CDialogTemplate CMatchMenuDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Match Menu");
    t.mButton(IDC_NEW_MATCH, "&Start a New Match", NStyle::DefaultButton);
    t.mButton(IDC_LOAD_MATCH, "&Load a Saved Match", 0);
    t.mButton(IDCANCEL, "&Return to Main Menu", 0);
    return t;
}

bool CMatchMenuDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    return true;
}

// ---- Match Options ----

CMatchOptionsDlg::CMatchOptionsDlg(CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_name(CUt::mLoadString(IDS_HUMAN_PLAYER))
{
}

// Static because the constructor calls it to make the argument for the base class, before any
// member of this class exists.
CDialogTemplate CMatchOptionsDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Match Options");
    t.mStatic(IDC_STATIC, "Enter your name:");
    t.mEdit(IDC_NAME, NStyle::SameRow, kMaxNameLength);
    t.mBeginGroup("&Number of Boards", 1367);
    t.mRadio(IDC_BOARDS_1, "1", NStyle::Group);
    // The ids run on from IDC_BOARDS_1 and each step doubles the label: 1363 gives 1 << 1, \"2\",
    // and 1366 gives 1 << 4, \"16\". mBoards does the same shift on the chosen position, so labels
    // and result agree only while the ids stay consecutive.
    for (int id = IDC_BOARDS_1 + 1; id <= IDC_BOARDS_1 + 4; ++id)
        t.mRadio(id, std::to_string(1 << (id - IDC_BOARDS_1)), NStyle::SameRow);
    t.mEndGroup();
    t.mBeginGroup("&Scoring Method", 1372);
    t.mRadio(IDC_IMPS, "IMPs", NStyle::Group);
    t.mRadio(IDC_IMPS + 1, "Board-a-Match", NStyle::SameRow);
    t.mRadio(IDC_IMPS + 2, "Total Points", NStyle::SameRow);
    t.mEndGroup();
    t.mBeginGroup("&Match Seed", 1371);
    t.mRadio(IDC_RANDOM, "Random", NStyle::Group);
    t.mRadio(IDC_RANDOM + 1, "Selected", NStyle::SameRow);
    t.mEndGroup();
    t.mBeginGroup("&Tolvane Replay", 1375);
    t.mCheckBox(IDC_BATCH, "Batch Replay");
    t.mEndGroup();
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

// Selects the whole default name, from 0 to -1, so that typing replaces it. False is returned
// because the focus has been set here; true would let the dialog put it on its first control.
bool CMatchOptionsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    mSetFocusControl(IDC_NAME);
    mSetEditSelection(IDC_NAME, 0, -1);
    return false;
}

// Links the controls and the fields. Each radio group is named by its first button and yields a
// position from 0, so the order of the buttons in the template decides what the numbers mean:
// m_boardsChoice 3 is the fourth button, 8 boards.
void CMatchOptionsDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mRadio(IDC_BOARDS_1, m_boardsChoice);
    dx.mRadio(IDC_IMPS, m_scoring);
    dx.mRadio(IDC_RANDOM, m_seed);
    dx.mText(IDC_NAME, m_name);
    dx.mMaxChars(m_name, kMaxNameLength);
    dx.mCheck(IDC_BATCH, m_batchReplay);
}

// ---- Match Review ----

CMatchReviewDlg::CMatchReviewDlg(const CMatch& match, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_match(match)
{
}

CDialogTemplate CMatchReviewDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Match Review");
    t.mStatic(IDC_STATIC, "Select board to review:");
    t.mComboBox(IDC_BOARD, {}, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Select player to review:");
    t.mComboBox(IDC_PLAYER, {}, NStyle::SameRow);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

// Fills both lists in the order of the match, so that a position in a list is also the index of
// the board or player: board \"1\" is position 0.
bool CMatchReviewDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    for (int board = 1; board <= m_match.m_boards; ++board)
        mAddString(IDC_BOARD, CUt::mIntText(board));
    for (const CMatchPlayer& player : m_match.m_players)
        mAddString(IDC_PLAYER, player.m_name);
    mSetCurSel(IDC_BOARD, 0);
    mSetCurSel(IDC_PLAYER, 0);
    return true;
}

// The selections are read before the dialog ends, while its controls still exist. Either may be
// -1, so the callers test both before they use them as indexes.
void CMatchReviewDlg::OnOK()
{
    m_board = mGetCurSel(IDC_BOARD);
    m_player = mGetCurSel(IDC_PLAYER);
    mEndDialog(IDOK);
}

// ---- Vizozu Match ----

CVizozuMatchDlg::CVizozuMatchDlg(CMatch& match, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_match(match)
{
    // The two replay buttons end the dialog with their own ids, and the caller runs the boards.
    // The save and review buttons are handled here with the dialog still open.
    mOnCommand(IDC_HUMAN_REPLAY, [this] { mEndDialog(IDC_HUMAN_REPLAY); });
    mOnCommand(IDC_TOLVANE_REPLAY, [this] { mEndDialog(IDC_TOLVANE_REPLAY); });
    mOnCommand(IDC_SAVE, [this] { OnSaveMatch(); });
    mOnCommand(IDC_REVIEW_BIDDING, [this] { OnReviewMatchBidding(); });
    mOnCommand(IDC_REVIEW_PLAY, [this] { OnReviewMatchPlay(); });
    // The profile editors open over this dialog, which stays.
    mOnCommand(IDC_NS_PROFILE, [this] {
        // The command goes to the parent window, so without a parent the button does nothing.
        if (mParent() != nullptr)
            mParent()->mPostCommand(32791);
    });
    mOnCommand(IDC_EW_PROFILE, [this] {
        if (mParent() != nullptr)
            mParent()->mPostCommand(32792);
    });
}

// Defined here because the header only declares the two record classes, and unique_ptr needs their
// full definitions to delete them.
CVizozuMatchDlg::~CVizozuMatchDlg() = default;

CDialogTemplate CVizozuMatchDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Vizozu Match");
    t.mButton(IDC_HUMAN_REPLAY, "&Human Player Replay", NStyle::DefaultButton);
    t.mButton(IDC_TOLVANE_REPLAY, "&Tolvane Replay", 0);
    t.mButton(IDC_SAVE, "&Save Match", 0);
    t.mButton(IDC_REVIEW_BIDDING, "&Review Match Bidding", 0);
    t.mButton(IDC_REVIEW_PLAY, "Review Match &Play", 0);
    t.mButton(IDC_NS_PROFILE, "Change &NS Pair Profile", 0);
    t.mButton(IDC_EW_PROFILE, "Change &EW Pair Profile", 0);
    t.mButton(IDCANCEL, "Return to &Main Menu", 0);
    return t;
}

bool CVizozuMatchDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // The computer replays a match once.
    const bool replayed = std::any_of(m_match.m_players.begin(), m_match.m_players.end(),
                                      [](const CMatchPlayer& p) { return p.m_name == CMatch::kComputerName; });
    // The button is greyed as soon as one player in the match bears the computer's name.
    mEnableControl(IDC_TOLVANE_REPLAY, !replayed);
    return true;
}

// Asks for a board and a player, then shows that auction to the left of this dialog. If the choice
// is cancelled or incomplete, a record window opened earlier stays.
void CVizozuMatchDlg::OnReviewMatchBidding()
{
    CMatchReviewDlg review(m_match, this);
    if (review.mDoModal() != IDOK || review.m_board < 0 || review.m_player < 0)
        return;
    // Destroys the old window before the new one is built; the assignment alone would do so only
    // afterwards, with both alive for a moment.
    m_pAuctionRecord.reset();
    m_pAuctionRecord = std::make_unique<CAuctionRecordDlg>(
        AuctionRecordOf(m_match.mGetPlayedDeal(review.m_player, review.m_board)), this);
    if (!m_pAuctionRecord->mHasWindow())
        return;
    const TRect own = mWindowRect();
    // The record's right edge meets this dialog's left edge: with the dialog at 400 and a record
    // 300 wide, it goes to 100.
    m_pAuctionRecord->mSetPosition(own.left - m_pAuctionRecord->mWindowRect().mWidth(), own.top);
    m_pAuctionRecord->mBringToFront();
}

// Works as the auction review does, but places its window at the right edge, so both records can
// be seen at once. The old play record is closed before the question is asked, so cancelling
// leaves none open.
void CVizozuMatchDlg::OnReviewMatchPlay()
{
    m_pPlayRecord.reset();
    CMatchReviewDlg review(m_match, this);
    if (review.mDoModal() != IDOK || review.m_board < 0 || review.m_player < 0)
        return;
    m_pPlayRecord = std::make_unique<CPlayRecordDlg>(
        PlayRecordOf(m_match.mGetPlayedDeal(review.m_player, review.m_board)), this);
    if (!m_pPlayRecord->mHasWindow())
        return;
    const TRect own = mWindowRect();
    m_pPlayRecord->mSetPosition(own.right, own.top);
    m_pPlayRecord->mBringToFront();
}

// The commentary is put into the match before the file is written, so that the save can include
// it. Answering No leaves the match's commentary as it was.
void CVizozuMatchDlg::OnSaveMatch()
{
    if (CUi::mMessageBox(CUt::mLoadString(IDS_ADD_COMMENTARY), {}, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CCommentaryDlg commentary(this, false);
        commentary.m_text.clear();
        commentary.mDoModal();
        m_match.mSetCommentary(commentary.m_text);
    }
    CTolvaneFileDialog file(0, false, "mtc", "", NFileDialog::OverwritePrompt, kMatchFileFilter, this);
    // Tells the file dialog which deal file goes with the chosen path, since saving a match
    // concerns that file too.
    file.mAlsoWrites([](const std::string& path) { return std::vector<std::string>{CMatch::mDealFile(path).string()}; });
    if (file.mDoModal() != IDOK)
        return;
    // A failed save keeps the dialog open, the match still to be saved.
    if (m_match.mSave(file.mGetPathName()) != CMatch::kDone) {
        CUi::mMessageBox(kSaveFailed, {}, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A successful save gives the same result as Return to Main Menu, so the caller handles both
    // alike.
    mEndDialog(IDCANCEL);
}
