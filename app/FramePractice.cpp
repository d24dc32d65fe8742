// The main frame's road through a convention practice: the start (32830)
// with the sheet of practice choices and the practice dialog, the next deal
// of the set (32783), the end of a deal's practised sequence (32780), and
// the hand-over to QEL at the end of a set.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/PracticePages.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kSheetCaptionId = 8105;   // "Select conventions you would like to practice"
constexpr int kProfileNameId = 8151;    // "DRAV_Profile"
constexpr int kNoMoreDealsId = 7010;    // "No more practice deals!"
constexpr int kNextConventionId = 7256; // "In the next deal you will be practicing "
constexpr int kFirstDealTypeNameId = 4800;
constexpr int kRebidResult = 1051;
constexpr const char* kNothingChosen = "You did not select any conventions to practice.";
constexpr const char* kNoStringFile = "Could not locate the Convention Practice Database String file";
constexpr const char* kSetCompleted =
    "You have completed your set of practice deals and may now continue with Mirelle if you wish.";
constexpr const char* kStringFile = "StringNewDBEng.in";

// The practice choices in the order they are evaluated, which is also the
// order of the category list.
enum class EPage { Stayman, Jacoby, WeakTwos, Michaels, Jacoby2NT, NegativeDoubles };
enum class EChoice { First, Second, Third };
struct TPracticeRow {
    EPage m_page;
    EChoice m_choice; // making, responding, rebidding (Stayman and Jacoby)
    int m_category;
    int m_maskBit;
    bool m_making;
};
constexpr std::array<TPracticeRow, 14> kRows{{
    {EPage::Stayman, EChoice::First, 88, 0x2000, true},
    {EPage::Stayman, EChoice::Third, 90, 0x1000, false},
    {EPage::Stayman, EChoice::Second, 89, 0x800, false},
    {EPage::Jacoby2NT, EChoice::First, 94, 0x8, true},
    {EPage::Jacoby2NT, EChoice::Second, 95, 0x4, false},
    {EPage::Jacoby, EChoice::First, 91, 0x400, true},
    {EPage::Jacoby, EChoice::Third, 93, 0x100, false},
    {EPage::Jacoby, EChoice::Second, 92, 0x200, false},
    {EPage::Michaels, EChoice::First, 96, 0x20, true},
    {EPage::Michaels, EChoice::Second, 97, 0x10, false},
    {EPage::NegativeDoubles, EChoice::First, 100, 0x2, true},
    {EPage::NegativeDoubles, EChoice::Second, 101, 0x1, false},
    {EPage::WeakTwos, EChoice::First, 98, 0x80, true},
    {EPage::WeakTwos, EChoice::Second, 99, 0x40, false},
}};

// The message box of the practice: the program's title, the exclamation
// icon, one "OK" button and no sound.
// F1 in it opens the part of the help on the practice's messages, or the
// help context given.
// A warning by default; a plain notice (the next deal's practice) passes
// the information icon.
void PracticeMessage(const std::string& text, CWindowBase* owner = nullptr,
                     unsigned helpContext = NDravHelp::kPracticeMessages, unsigned icon = MB_ICONEXCLAMATION)
{
    TMessageBoxRequest request;
    request.m_text = text;
    request.m_caption = "Dravell";
    request.m_flags = MB_OK | icon;
    request.m_buttonTexts = {"OK"};
    request.m_noSound = true;
    request.m_helpContext = helpContext;
    CUi::mMessageBox(request, owner);
}

} // namespace

// The six pages on the frame's stack for one run of the sheet.
struct CMainFrame::TPracticePages {
    explicit TPracticePages(CPairProfile& northSouth) : m_stayman(northSouth), m_jacoby(northSouth) {}
    COptionsPage1 m_stayman;
    COptionsPage2 m_jacoby;
    COptionsPage3 m_weakTwos;
    COptionsPage4 m_michaels;
    COptionsPage5 m_jacoby2NT;
    COptionsPage6 m_negativeDoubles;

    bool mChosen(EPage page, EChoice choice) const
    {
        auto pick = [choice](int first, int second, int third) {
            return (choice == EChoice::First ? first : choice == EChoice::Second ? second : third) != 0;
        };
        switch (page) {
        case EPage::Stayman: return pick(m_stayman.m_practiceBid, m_stayman.m_practiceResponse, m_stayman.m_practiceRebid);
        case EPage::Jacoby: return pick(m_jacoby.m_practiceBid, m_jacoby.m_practiceResponse, m_jacoby.m_practiceRebid);
        case EPage::WeakTwos: return pick(m_weakTwos.m_practiceMaking, m_weakTwos.m_practiceResponding, 0);
        case EPage::Michaels: return pick(m_michaels.m_practiceMaking, m_michaels.m_practiceResponding, 0);
        case EPage::Jacoby2NT: return pick(m_jacoby2NT.m_practiceMaking, m_jacoby2NT.m_practiceResponding, 0);
        case EPage::NegativeDoubles:
            return pick(m_negativeDoubles.m_practiceMaking, m_negativeDoubles.m_practiceResponding, 0);
        }
        return false;
    }
};

void CMainFrame::OnStartConventionPractice()
{
    // A second start asked for while the sheet or the practice dialog is
    // open runs once they are closed.
    if (m_practiceStartRunning) {
        m_practiceStartAgain = true;
        return;
    }
    m_practiceStartRunning = true;
    m_practiceStartAgain = false;
    mRunPracticeStart();
    m_practiceStartRunning = false;
    if (m_practiceStartAgain) {
        m_practiceStartAgain = false;
        mPostCommand(NCmd::StartConventionPractice);
    }
}

void CMainFrame::mWriteDefaultProfile()
{
    CTolvane15Doc& doc = mDoc();
    // While a file of the default profile is refused, its files are
    // written only at the user's word (Set 1NT Range): North-South may play
    // the default profile in their place, and what read whole of them would
    // be replaced by it.
    if (doc.m_profileFileRefused)
        return;
    doc.m_workingProfile = doc.m_pGameSettings->m_profiles[NORTH_SOUTH];
    const TProfileFileResult written =
        doc.m_pGameSettings->mWritePairProfile(CUt::mLoadString(kProfileNameId), doc.m_workingProfile);
    if (!written.m_ok)
        CUi::mAppMessageBox(written.m_message, MB_OK | MB_ICONSTOP);
}

void CMainFrame::mRunPracticeStart()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // A practice request comes from QEL's lesson page, so QEL is running,
    // also when it was started on its own: the end of the set hands back.
    if (m_practiceRequest > 0)
        doc.mStore().mWriteInt("Control", "QEL is not running", 0);
    if (game.m_mode != 0) {
        const int request = m_practiceRequest;
        mEndGameNow();
        m_practiceRequest = request;
    }
    mEnterGame(CGameSettings::kConventionPractice);
    m_practiceMask = 0;
    for (int side : {NORTH_SOUTH, EAST_WEST})
        game.m_profiles[side].m_levels.mSetAllLevels(0);

    CPairProfile& northSouth = game.m_profiles[NORTH_SOUTH];
    CConventionSettings& system = northSouth.m_conventions;
    TPracticePages pages(northSouth);
    CPropertySheetBase sheet(CUt::mLoadString(kSheetCaptionId), this);
    for (CPropertyPageBase* page : std::initializer_list<CPropertyPageBase*>{
             &pages.m_stayman, &pages.m_jacoby, &pages.m_weakTwos, &pages.m_michaels, &pages.m_jacoby2NT,
             &pages.m_negativeDoubles})
        sheet.mAddPage(*page);
    pages.m_stayman.m_knowsJacobyTransfers = system.mGetSlot(JACOBY_TRANSFERS) == IS_ON ? 1 : 0;
    pages.m_stayman.m_includeGarbageStayman = system.mGetSlot(GARBAGE_STAYMAN) == IS_ON ? 1 : 0;
    pages.m_stayman.m_oneNTRange = COneNTRangePage::mRangeChoice(northSouth);
    pages.m_jacoby.m_oneNTRange = pages.m_stayman.m_oneNTRange;
    if (m_practiceRequest > 0) {
        pages.m_jacoby.m_practiceBid = (m_practiceRequest & 0x400) != 0 ? 1 : 0;
        pages.m_jacoby.m_practiceResponse = (m_practiceRequest & 0x200) != 0 ? 1 : 0;
        pages.m_jacoby.m_practiceRebid = (m_practiceRequest & 0x100) != 0 ? 1 : 0;
    }
    sheet.mSetStartPage(1);

    if (sheet.mDoModal() != IDOK) {
        mWriteDefaultProfile();
        if (mRunsForRunningQel())
            mPostCommand(NCmd::AppExit);
        else
            mPostCommand(NCmd::EndGame);
        return;
    }

    CConventionsPracticeDlg dialog(doc, this, *m_practiceClock);
    bool making = false;
    bool responding = false;
    auto setSlot = [&system](int slot, int value) { system.mSetSlot(slot, value, false); };
    auto choose = [&](const TPracticeRow& row) {
        if (!pages.mChosen(row.m_page, row.m_choice))
            return;
        switch (row.m_page) {
        case EPage::Stayman: setSlot(RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION); break;
        case EPage::Jacoby: setSlot(JACOBY_TRANSFERS, IS_ON); break;
        case EPage::Jacoby2NT: setSlot(JACOBY_2NT_CONVENTION, IS_ON); break;
        case EPage::Michaels: setSlot(MICHAELS_CONVENTION, IS_ON); break;
        case EPage::NegativeDoubles:
            setSlot(NEGATIVE_DOUBLES, IS_ON);
            setSlot(NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S);
            break;
        case EPage::WeakTwos: setSlot(TWO_LEVEL_OPENINGS, WEAK_TWOS); break;
        }
        dialog.m_dealTypes.push_back(row.m_category);
        m_practiceMask |= row.m_maskBit;
        (row.m_making ? making : responding) = true;
    };
    // The pages wrote the 1NT range the user chose; a convention row may
    // change it on the way (weak twos bring 15-17 with them), so the
    // choice is written again after the rows and stands.
    const int chosenRange = system.mGetSlot(ONE_NT_OPENING_RANGE);
    try {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            choose(kRows[i]);
            // The Stayman page's two settings stand after its three rows.
            if (i == 2) {
                setSlot(JACOBY_TRANSFERS, pages.m_stayman.m_knowsJacobyTransfers != 0 ? IS_ON : IS_OFF);
                setSlot(GARBAGE_STAYMAN, pages.m_stayman.m_includeGarbageStayman != 0 ? IS_ON : IS_OFF);
            }
        }
        if (system.mGetSlot(ONE_NT_OPENING_RANGE) != chosenRange)
            setSlot(ONE_NT_OPENING_RANGE, chosenRange);
    } catch (const std::exception& refused) {
        // A convention the profile's system cannot take: the user is told,
        // and the profile keeps what it could take.
        CUi::mAppMessageBox(refused.what(), MB_OK | MB_ICONSTOP);
    }
    mWriteDefaultProfile();

    if (dialog.m_dealTypes.empty()) {
        PracticeMessage(kNothingChosen, nullptr, NDravHelp::kChoosingPractice);
        if (m_practiceRequest >= 0)
            m_practiceRequest = 0;
        mPostCommand(NCmd::StartConventionPractice);
        return;
    }
    dialog.m_nearMissesAvailable = making;
    dialog.m_trapDealsAvailable = responding;
    dialog.m_nearMisses = making ? 1 : 0;
    dialog.m_trapDeals = responding ? 1 : 0;
    dialog.m_announceConvention = 0;
    if (dialog.mDoModal() != IDOK) {
        mPostCommand(NCmd::StartConventionPractice);
        return;
    }

    gui.m_announceConvention = dialog.m_announceConvention != 0;
    gui.m_bidToCompletion = dialog.m_bidToCompletion != 0;
    gui.m_bidAsSequences = dialog.m_bidAsSequences != 0;
    mKeepSettingsBeforePractice();
    game.m_mode = 2;
    game.m_gameKind = CGameSettings::kConventionPractice;
    game.m_dealSourceType = 5;
    game.m_dealSource.m_kind = 1;
    game.m_newStyleDealNumbers = false;
    game.m_scoringKind = 4;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        game.m_PlayerType[seat] = seat == SOUTH;
    game.m_PreferredDealer = 0;
    game.m_PreferredBestHand = 0;
    game.m_onlineSimulation = false;
    for (int side : {NORTH_SOUTH, EAST_WEST})
        game.m_profiles[side].m_levels.mSetAllLevels(0);
    gui.m_repaintAll = true;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        gui.m_handShown[seat] = game.m_PlayerType[seat];

    if (!doc.mCreateTableSupervisor()) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    const std::filesystem::path strings = gui.m_programDirectory / "CPractice" / kStringFile;
    if (!std::ifstream(strings, std::ios::binary)) {
        CUi::mAppMessageBox(kNoStringFile, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    try {
        doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(strings.string());
    } catch (const std::exception& damaged) {
        // The reader names the file and says what is wrong with it.
        CUi::mAppMessageBox(damaged.what(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    mPostCommand(NCmd::AdvanceToNextDeal);
}

// ---- The practice set ----

void CMainFrame::OnAdvanceToNextDeal()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    if (!game.mIsConventionPractice() || !doc.m_pTableSupervisor) {
        // A match and a tournament go on with their next board; a deal
        // from a file with another deal of the same file, chosen in the
        // Deals List; generated deals from the practice-deal list; the rest
        // of ordinary play from the deal source. Without a table there is
        // nothing to deal on: the opening screen.
        if (game.mIsMatchGame())
            mShowMatchBoard();
        else if (!doc.m_pTableSupervisor)
            mPostCommand(NCmd::EndGame);
        else if (game.mIsTournamentGame())
            mAdvanceTournamentBoard();
        else if (doc.m_pGuiSettings->mReplayingSavedDeal())
            mPostCommand(NCmd::SavePpl);
        else if (mPlaysGeneratedDeals())
            mAdvanceGeneratedDeal();
        else
            mAdvanceOrdinaryGame();
        return;
    }
    std::vector<CPracticeDeal>& set = doc.m_practiceDeals;
    // The end of the set is told over the last deal as it stands: the
    // table, the information column and the status bar show that deal.
    if (mPracticeSetEnds()) {
        m_newSetPending = true;
        // For a lesson book the end of the game hands the user back to it.
        if (mRunsForRunningQel())
            PracticeMessage(kSetCompleted);
        else
            PracticeMessage(CUt::mLoadString(kNoMoreDealsId));
        mPostCommand(NCmd::EndGame);
        return;
    }
    // A set with no deal at all (its generation stopped before one was
    // found) ends before anything is dealt: the table holds no deal under
    // the message, and the column reads "n/a".
    if (set.empty()) {
        m_newSetPending = true;
        PracticeMessage(CUt::mLoadString(kNoMoreDealsId));
        mPostCommand(NCmd::EndGame);
        return;
    }
    mLeaveDealForNext();

    // The first deal of a set is dealt as it stands; a later one after the
    // deal just practised is dropped, which leaves one at least.
    if (!m_newSetPending)
        set.pop_back();
    m_newSetPending = false;
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(false);
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.m_command.m_oldDealNumber = set.back().m_dealNumber;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.mRunCommand(true);
    // "... practicing the Jacoby Transfer Bid.": the practices are named
    // as one bid, response or rebid of a convention.
    if (doc.m_pGuiSettings->m_announceConvention)
        PracticeMessage(CUt::mLoadString(kNextConventionId) + "the "
                            + CUt::mLoadString(kFirstDealTypeNameId + set.back().m_dealType) + ".",
                        this, NDravHelp::kPracticeMessages, MB_ICONINFORMATION);
    mStartBidding();
}

bool CMainFrame::mPracticeSetEnds() const
{
    return mDoc().m_practiceDeals.size() == 1 && !m_newSetPending;
}

void CMainFrame::mLeaveDealForNext()
{
    CTolvane15Doc& doc = mDoc();
    doc.m_pGuiSettings->mOnNewDeal();
    if (doc.m_phase != READY_FOR_ANY_DEAL && doc.m_phase != READY_FOR_SPECIFIED_DEAL) {
        doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        doc.mRunCommand(true);
    }
    if (doc.m_phase == READY_FOR_ANY_DEAL) {
        doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
        doc.mRunCommand(true);
    }
}

void CMainFrame::mKeepSettingsBeforePractice()
{
    const CGameSettings& game = *mDoc().m_pGameSettings;
    // A second practice started before the first ended keeps the settings
    // from before the first.
    if (m_settingsBeforePractice)
        return;
    TSettingsBeforePractice& kept = m_settingsBeforePractice.emplace();
    kept.m_dealSourceType = game.m_dealSourceType;
    kept.m_dealSourceKind = game.m_dealSource.m_kind;
    kept.m_newStyleDealNumbers = game.m_newStyleDealNumbers;
    kept.m_scoringKind = game.m_scoringKind;
    kept.m_playerTypes = game.m_PlayerType;
    kept.m_preferredDealer = game.m_PreferredDealer;
    kept.m_preferredBestHand = game.m_PreferredBestHand;
    kept.m_onlineSimulation = game.m_onlineSimulation;
}

void CMainFrame::mRestoreSettingsBeforePractice()
{
    if (!m_settingsBeforePractice)
        return;
    CGameSettings& game = *mDoc().m_pGameSettings;
    const TSettingsBeforePractice& kept = *m_settingsBeforePractice;
    game.m_dealSourceType = kept.m_dealSourceType;
    game.m_dealSource.m_kind = kept.m_dealSourceKind;
    game.m_newStyleDealNumbers = kept.m_newStyleDealNumbers;
    game.m_scoringKind = kept.m_scoringKind;
    game.m_PlayerType = kept.m_playerTypes;
    game.m_PreferredDealer = kept.m_preferredDealer;
    game.m_PreferredBestHand = kept.m_preferredBestHand;
    game.m_onlineSimulation = kept.m_onlineSimulation;
    m_settingsBeforePractice.reset();
}

void CMainFrame::OnDealFinished()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const bool practice = doc.m_pGameSettings->mIsConventionPractice();
    gui.m_changeBidMode = false;
    if (practice && doc.m_practiceDeals.empty())
        return;
    // Asked for by an online table's bidding box just before the play
    // ended, and taken while Deal Complete is up: the deal is over, and the
    // window is not shown over Deal Complete.
    if (mDealCompleteUp())
        return;
    // Outside a practice there is no practice deal to choose the window by.
    const int templateId = practice ? CPracticeFeedbackDlg::mTemplateFor(doc.m_practiceDeals.back().m_keyCallNumber,
                                                                         gui.m_bidAsSequences)
                                    : CPracticeFeedbackDlg::kOneCallTemplate;
    // The computer replaying a match plays on, as OK does.
    const bool online = doc.mIsOnlineConnected();
    const std::uint64_t deal = mDealOnTable();
    int result = IDOK;
    // At an online table the play begins under the window, as the other
    // tables go on: the seats the host's computer plays lead and follow
    // while the user reads it, and the cards of the other tables come in.
    if (online && doc.m_phase == START_OF_CARDPLAY)
        mStartCardPlay();
    bool closingAsked = false;
    if (!mComputerReplaysMatch()) {
        CPracticeFeedbackDlg feedback(m_pAuctionDlg.get(), templateId);
        mAskBeforeLeaving(feedback);
        result = mRunDealWindow(feedback);
        closingAsked = feedback.mClosingAsked();
    }
    // At an online table the deal can be skipped, the next one begin or
    // the game end while the window is up: its answer was about a deal
    // gone. The table that closed it goes on by itself.
    if ((online && mDealOnTable() != deal) || result == kClosedByNextDeal)
        return;
    if (result == IDCANCEL) {
        // The others at an online table play on: it is left only on the
        // question Return To Main Menu asks; No shows the window again.
        if (online && !CEndRequest::mIsEnding() && !closingAsked && !mConfirmLeavingGame(true)) {
            if (mDealOnTable() == deal && doc.mIsOnlineConnected())
                mPostCommand(NCmd::PracticeSequenceOver);
            return;
        }
        // Exit: the end of the game hands a lesson book's practice back.
        mPostCommand(NCmd::EndGame);
        return;
    }
    // The tables of an online game bid a deal once: the window offers no
    // Rebid there.
    if (result == kRebidResult && !online) {
        if (practice && gui.m_showHand[NORTH])
            mPostCommand(NCmd::ShowAll);
        doc.m_command.m_verb = CV_START_DEAL_OVER;
        doc.mRunCommand(true);
    }
    mDestroyBiddingBox();
    if (practice && result == IDOK) {
        // The last deal of the set stays on the table while the end of the
        // set is told, so that any part of the view repainted under the
        // message (where a window moved away) shows that deal too.
        if (!mPracticeSetEnds()) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(false);
        }
        mPostCommand(NCmd::AdvanceToNextDeal);
    } else if (doc.m_phase == START_OF_AUCTION) {
        mStartBidding();
    } else if (gui.mEnteringSavedDeal()) {
        mPostCommand(NCmd::PplMain);
    } else if (doc.m_phase == START_OF_CARDPLAY) {
        mStartCardPlay();
    } else if (doc.m_phase == END_OF_CARDPLAY) {
        mPostCommand(NCmd::DealComplete);
    }
}

bool CMainFrame::mHandOverToQel()
{
    // Started, QEL is marked running and DRAV closes after half a second;
    // otherwise the user has been told and DRAV stays.
    return m_view != nullptr && m_view->mStartLessonProgram();
}
