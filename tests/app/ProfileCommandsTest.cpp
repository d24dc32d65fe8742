// The convention card commands of the main frame: what each partnership
// takes over from the card and the wizard, and which files are written.

#include "app/CommandIds.h"
#include "bidding/ConventionSettings.h"
#include "settings/PairProfileFiles.h"
#include "settings/editors/ConventionCardDlg.h"
#include "settings/editors/PairProfPages.h"
#include "settings/editors/ProfileNameDlg.h"
#include "settings/editors/SignalsPages.h"
#include "tests/app/ProfileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The name both partnerships' profiles are expected to carry before a test changes anything;
// several tests depend on the two names being equal.
constexpr const char* kDefault = "DRAV_Profile";
constexpr int kCard = CConventionCardDlg::IDD;

// Each test queues its scripted answers first and then runs a menu command, which uses them up as
// its dialogs and sheets open. Scripts for the same dialog are used in the order they were queued.
// The assertions then compare the game's profiles with the files on disk.
class ProfileCommandsTest : public test::CProfileTest {
protected:
    bool mChoose(int command)
    {
        // The loop is pumped after the command so that messages it posted are handled before the
        // caller's assertions. The result is the command's own, taken before the pump.
        const bool ran = mFrame().mUserCommand(command);
        m_ui.mLoop().mPump();
        return ran;
    }
    // Everything a profile's files hold of it.
    static std::string mAll(const CPairProfile& profile)
    {
        // Joining both texts lets one string comparison cover the conventions as well as the
        // levels.
        return CPairProfileFiles::mProfileText(profile) + CPairProfileFiles::mLevelText(profile);
    }
    // The card: press the button (editing or a new profile), then in the
    // wizard click Jacoby transfers on page 1 and end as told; the card
    // shown again (none when the command ends first) ends with the last
    // answer.
    void mScriptEdit(int button, bool finish, std::optional<int> afterwards = IDCANCEL)
    {
        // The button is captured by value because the script runs after this helper has returned.
        m_ui.mScriptDialog(kCard, [button](CDialogBase& d) { d.mUserClick(button); });
        m_ui.mScriptSheet("Convention Card", [finish](CPropertySheetBase& sheet) {
            // The sheet opens on page 0, so one Next reaches page 1, where control 1874 is.
            sheet.mUserNext();
            EXPECT_TRUE(sheet.mActivePage()->mUserClick(1874));
            if (finish)
                sheet.mUserFinish();
            else
                sheet.mUserCancel();
        });
        // An empty optional queues no second card, for commands that end before the card returns.
        // The value is unwrapped into the capture, again because the script outlives this call.
        if (afterwards)
            m_ui.mScriptDialog(kCard, [button = *afterwards](CDialogBase& d) { d.mUserClick(button); });
    }
    bool mNsJacoby() { return mGame().m_profiles[NORTH_SOUTH].m_conventions.mIsJacobyTransfersOn(); }
    bool mEwJacoby() { return mGame().m_profiles[EAST_WEST].m_conventions.mIsJacobyTransfersOn(); }
};

TEST_F(ProfileCommandsTest, OKTakesOverTheProfileChosenAndWritesLevelsOnlyAfterTheSliderMoved)
{
    CPairProfile a;
    a.m_conventions.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    // The levels of 5 and the slot set above make A differ from the default profile, so taking it
    // over shows in the comparison.
    a.m_levels.mSetAllLevels(5);
    mWriteProfile("A", a);
    // Kept so that the OK without a slider move can be shown to leave the levels file as it was.
    const std::string levels = mFile("A-ns.tql");
    const std::string before = mAll(mGame().m_profiles[NORTH_SOUTH]);

    // Cancel takes nothing over.
    m_ui.mScriptDialog(kCard, [](CDialogBase& d) {
        d.mUserSelect(CConventionCardDlg::IDC_PROFILE, d.mFindStringExact(CConventionCardDlg::IDC_PROFILE, "A"));
        d.mUserClick(IDCANCEL);
    });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mAll(mGame().m_profiles[NORTH_SOUTH]), before);
    EXPECT_EQ(mGame().m_nsProfileName, kDefault);

    m_ui.mScriptDialog(kCard, [](CDialogBase& d) {
        d.mUserSelect(CConventionCardDlg::IDC_PROFILE, d.mFindStringExact(CConventionCardDlg::IDC_PROFILE, "A"));
        d.mUserClick(IDOK);
    });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mGame().m_nsProfileName, "A");
    // The working copy reaches the game only through OK; the same selection followed by Cancel
    // left the game's text equal to before.
    EXPECT_EQ(mAll(mGame().m_profiles[NORTH_SOUTH]), mAll(a));
    EXPECT_EQ(mGame().m_ewProfileName, kDefault);
    EXPECT_EQ(mFile("A-ns.tql"), levels);

    m_ui.mScriptDialog(kCard, [](CDialogBase& d) {
        // The slider counts from 1 and the levels from 0, so position 11 has to arrive as level
        // 10.
        d.mUserScroll(CConventionCardDlg::IDC_LEVEL, 11);
        d.mUserClick(IDOK);
    });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mGame().m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel, 10);
    // The slider has moved this time, so A's levels file must now hold the new levels and not the
    // text kept above.
    EXPECT_EQ(mFile("A-ns.tql"), CPairProfileFiles::mLevelText(mGame().m_profiles[NORTH_SOUTH]));
}

TEST_F(ProfileCommandsTest, FinishingTheWizardWritesTheProfileForBothPartnerships)
{
    // The card that returns after the wizard is answered with Cancel, the helper's default. The
    // Jacoby checks below therefore show that finishing the wizard is enough to change the game,
    // without OK on the card.
    mScriptEdit(CConventionCardDlg::IDC_EDIT_PROFILE, true);
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_TRUE(mNsJacoby());
    EXPECT_TRUE(mEwJacoby());
    const CPairProfile& ns = mGame().m_profiles[NORTH_SOUTH];
    EXPECT_EQ(mFile("DRAV_Profile.tqp"), CPairProfileFiles::mProfileText(ns));
    EXPECT_EQ(mFile("DRAV_Profile-ns.tql"), CPairProfileFiles::mLevelText(ns));
    // East-West's level file is compared with North-South's text on purpose: both partnerships end
    // with the same levels.
    EXPECT_EQ(mFile("DRAV_Profile-ew.tql"), CPairProfileFiles::mLevelText(ns));
    // The card came back after the wizard.
    int cards = 0;
    for (const auto& run : m_ui.mModalRuns())
        cards += run.m_templateId == kCard;
    EXPECT_EQ(cards, 2);
}

TEST_F(ProfileCommandsTest, EastWestsWizardGivesNorthSouthTheProfileOnlyUnderTheSameName)
{
    mWriteProfile("Other", CPairProfile{});
    // With the names different, the wizard's result belongs to East-West alone, and the file has
    // to exist under the new name beforehand.
    mGame().m_ewProfileName = "Other";
    mScriptEdit(CConventionCardDlg::IDC_EDIT_PROFILE, true);
    EXPECT_TRUE(mChoose(NCmd::EastWestPairProfile));
    EXPECT_TRUE(mEwJacoby());
    EXPECT_FALSE(mNsJacoby());
    EXPECT_EQ(mGame().m_nsProfileName, kDefault);

    mGame().m_ewProfileName = kDefault;
    // North-South still lacks Jacoby transfers here, so this copy takes them from East-West again.
    // Without it the second half could pass on the result of the first.
    mGame().m_profiles[EAST_WEST] = mGame().m_profiles[NORTH_SOUTH];
    mScriptEdit(CConventionCardDlg::IDC_EDIT_PROFILE, true);
    EXPECT_TRUE(mChoose(NCmd::EastWestPairProfile));
    EXPECT_TRUE(mEwJacoby());
    EXPECT_TRUE(mNsJacoby());
}

TEST_F(ProfileCommandsTest, ACancelledWizardLeavesTheCardWithTheProfileItShowed)
{
    const std::string before = mAll(mGame().m_profiles[NORTH_SOUTH]);
    const std::string file = mFile("DRAV_Profile.tqp");
    // The wizard clicks Jacoby before it is cancelled and the returning card ends with OK. OK must
    // then take over the profile as it was before the wizard, not the abandoned edit.
    mScriptEdit(CConventionCardDlg::IDC_NEW_PROFILE, false, IDOK);
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mAll(mGame().m_profiles[NORTH_SOUTH]), before);
    EXPECT_EQ(mGame().m_nsProfileName, kDefault);
    EXPECT_EQ(mFile("DRAV_Profile.tqp"), file);
}

TEST_F(ProfileCommandsTest, AReadOnlyProfileIsSavedUnderAnotherNameOrNotAtAll)
{
    // These permissions replace the old ones and leave no write bit, so the wizard's save is
    // refused and the name dialog opens.
    std::filesystem::permissions(mFiles().mFolder() / "DRAV_Profile.tqp",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string before = mAll(mGame().m_profiles[NORTH_SOUTH]);
    // Cancelling the name dialog ends the command, so no second card is queued; a leftover script
    // would be picked up by the next run.
    mScriptEdit(CConventionCardDlg::IDC_EDIT_PROFILE, true, std::nullopt);
    m_ui.mScriptDialog(CProfileNameDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDCANCEL); });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mAll(mGame().m_profiles[NORTH_SOUTH]), before);
    EXPECT_EQ(mGame().m_nsProfileName, kDefault);

    mScriptEdit(CConventionCardDlg::IDC_EDIT_PROFILE, true);
    m_ui.mScriptDialog(CProfileNameDlg::IDD, [](CDialogBase& d) {
        d.mUserType(CProfileNameDlg::IDC_NAME, "Mine");
        d.mUserClick(IDOK);
    });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    EXPECT_EQ(mGame().m_nsProfileName, "Mine");
    // Both partnerships had the same profile name, so East-West follows to the new name as well.
    EXPECT_EQ(mGame().m_ewProfileName, "Mine");
    EXPECT_TRUE(mNsJacoby());
    EXPECT_EQ(mFile("Mine.tqp"), CPairProfileFiles::mProfileText(mGame().m_profiles[NORTH_SOUTH]));
    // The read-only file must still hold the old text, which differs from the edited profile now
    // in the game.
    EXPECT_FALSE(CPairProfileFiles::mProfileText(mGame().m_profiles[NORTH_SOUTH]) == mFile("DRAV_Profile.tqp"));
}

TEST_F(ProfileCommandsTest, TheCardIsThereWhileAPersonPlaysAndOpensOverADialogThatAsksForIt)
{
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ConventionCard));
    // With the flag cleared for all seats and a deal at the table, both card commands must be
    // disabled.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        mGame().m_PlayerType[seat] = false;
    mDealAtTable("N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654", 3,
                 CGameSettings::kNormalGame);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::ConventionCard));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::EastWestPairProfile));
    // Dropping the supervisor enables the command again although the seat flags are still cleared,
    // so the flags alone do not disable it.
    mDoc().m_pTableSupervisor.reset();
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ConventionCard));

    CDialogTemplate t(9999, "Asker");
    t.mButton(IDOK, "OK", NStyle::DefaultButton);
    CDialogBase asker(t, &mFrame());
    // Starts false so that a script that never runs fails the test.
    bool cardFirst = false;
    m_ui.mScriptDialog(9999, [&](CDialogBase& d) {
        // The command is posted and then pumped by hand, so it is handled while the asking dialog
        // is still open. The card must already be the last recorded run before that dialog gets
        // its OK.
        d.mPostCommand(NCmd::EastWestPairProfile);
        m_ui.mLoop().mPump();
        cardFirst = !m_ui.mModalRuns().empty() && m_ui.mModalRuns().back().m_templateId == kCard &&
                    m_ui.mModalRuns().back().m_caption == "EW Convention Card";
        d.mUserClick(IDOK);
    });
    asker.mDoModal();
    EXPECT_TRUE(cardFirst);
}

TEST_F(ProfileCommandsTest, ANewProfileEditedOnEveryKindOfPageReadsBackTheSame)
{
    m_ui.mScriptDialog(kCard, [](CDialogBase& d) { d.mUserClick(CConventionCardDlg::IDC_NEW_PROFILE); });
    // This sheet opens from inside the wizard, yet its script can be queued first because sheet
    // scripts are matched by caption.
    m_ui.mScriptSheet("Signals", [](CPropertySheetBase& sheet) {
        sheet.mSetActivePage(0);
        auto& suit = dynamic_cast<CSignalsPage1&>(*sheet.mActivePage());
        EXPECT_TRUE(suit.mUserClick(1838));
        EXPECT_TRUE(suit.mUserClick(2489)); // Journalist, which leads third and fifth
        // Button 1837 is not clicked anywhere here, so its mark has to come from the preset.
        EXPECT_EQ(suit.mIsDlgButtonChecked(1837), 1);
        sheet.mSetActivePage(1);
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(2487)); // MUD
        sheet.mSetActivePage(2);
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(2482));
        sheet.mUserOK();
    });
    m_ui.mScriptSheet("Convention Card", [](CPropertySheetBase& sheet) {
        auto& first = *sheet.mActivePage();
        first.mUserType(CPairProfPage0::IDC_NAME, "Round");
        // The list index minus 2 is the riskiness stored: 4 gives 2 for openings, and 0 gives -2
        // for preempting below.
        first.mUserSelect(CPairProfPage0::IDC_OPENING, 4);
        first.mUserSelect(CPairProfPage0::IDC_PREEMPTING, 0);
        EXPECT_TRUE(first.mUserClick(CPairProfPage0::IDC_PLAY_SIGNALS));
        sheet.mUserNext(); // 1NT openings
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(1885));
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(1875));
        sheet.mUserNext();
        sheet.mUserNext(); // minor-suit openings
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(1904));
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(1901));
        // Next has been pressed three times by now, so the sheet is on page 3; four more reach
        // page 7.
        for (int i = 0; i < 4; ++i)
            sheet.mUserNext(); // competitive bidding
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(2067));
        EXPECT_TRUE(sheet.mActivePage()->mUserClick(2078));
        sheet.mUserFinish();
    });
    EXPECT_TRUE(mChoose(NCmd::ConventionCard));
    // Asserted and not just expected, because the checks below mean nothing if the new profile was
    // not taken over.
    ASSERT_EQ(mGame().m_nsProfileName, "Round");
    const CPairProfile& ns = mGame().m_profiles[NORTH_SOUTH];
    const CConventionSettings& s = ns.m_conventions;
    EXPECT_TRUE(s.mIsDont());
    EXPECT_TRUE(s.mIsTexasTransfersOn());
    EXPECT_TRUE(s.mIsNewMinorForcing());
    EXPECT_TRUE(s.mIsInvertedRaises());
    EXPECT_TRUE(s.mIsSandwichNotrumpOn());
    EXPECT_TRUE(s.mIsEasternCuebids());
    EXPECT_EQ(ns.m_openingRiskiness, 2);
    EXPECT_EQ(ns.m_preemptingRiskiness, -2);
    EXPECT_TRUE(ns.mIsJournalistLeadsAgainstSuit());
    EXPECT_TRUE(ns.mIsMUDLeadsAgainstNT());
    EXPECT_EQ(ns.m_signals[10], 2);

    // Starts as a default profile, so the equality below can come only from what the files hold.
    CPairProfile read;
    const TProfileFileResult result = mFiles().mRead("Round", NORTH_SOUTH, read, CPairProfile{});
    ASSERT_TRUE(result.m_ok) << result.m_message;
    EXPECT_EQ(mAll(read), mAll(ns));
}

} // namespace
