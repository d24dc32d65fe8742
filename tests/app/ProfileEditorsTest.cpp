// The pair-profile editors on the headless back-end: the convention card's
// texts, list and slider, the profile-name dialog, the wizard and its pages
// of conventions, and the carding pages.

#include "bidding/ConventionSettings.h"
#include "platform/StringTable.h"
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

using TTexts = std::array<std::string, 9>;
// Indices into the array that mCardTexts returns. The order has to match the order in which the
// card builds its nine texts.
enum { kSystem, kOneNotrump, kMinors, kMajors, kTwoLevel, kHigherNotrump, kSlam, kOther, kPrecision };

// These tests drive the editors directly on the document's working profile and last profile name,
// without a menu command. The editors change those two in place, so the assertions read them back
// from the document.
class ProfileEditorsTest : public test::CProfileTest {
protected:
    static TTexts mTexts(std::initializer_list<std::pair<int, int>> slots, int system = STANDARD_AMERICAN)
    {
        CConventionSettings settings;
        // The system comes first because setting it gives the slots their values for that system;
        // the slots listed by the test are then laid over them.
        settings.mSetSystem(system);
        for (const auto& [slot, value] : slots)
            settings.mSetSlot(slot, value, false);
        return CConventionCardDlg::mCardTexts(settings);
    }
    TProfileEditing mEditing(int phase = 0)
    {
        // Hands the dialog the document's own profile and name, which is why tests can read its
        // changes from the document once it has closed.
        return {mDoc().m_workingProfile, mDoc().m_lastProfileName, mGame(), phase};
    }
};

bool Has(const std::string& text, const std::string& piece)
{
    // Finds the piece anywhere in the text. Where a text must begin with something, the tests use
    // rfind with position 0 instead.
    return text.find(piece) != std::string::npos;
}

// ---- The card's texts ----

TEST_F(ProfileEditorsTest, TheCardTextsFollowTheSlots)
{
    EXPECT_TRUE(Has(mTexts({{NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S}}, SAYC)[kOther],
                    "Negative Doubles Through 3S"));
    const TTexts twoNotrump =
        mTexts({{TWO_NT_OPENING_RANGE, TWO_NT_21_23}, {RESPONSE_OF_3C_TO_2NT, STAYMAN_CONVENTION}}, SAYC);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this line. The opening range and the answer to 3C come from two slots
    // but share the line.
    EXPECT_EQ(twoNotrump[kHigherNotrump].rfind("2NT: 21-23, Stayman\n", 0), 0u) << twoNotrump[kHigherNotrump];
    // One slot value stands for both kinds of game try and must produce both names, separated by a
    // comma.
    const TTexts both = mTexts({{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}});
    EXPECT_TRUE(Has(both[kMajors], "Long Suit Game Tries, Short Suit Game Tries")) << both[kMajors];

    const TTexts precision = mTexts({{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}}, PRECISION);
    EXPECT_EQ(precision[kSystem], "Precision");
    // The slot holds one convention at a time, so the text of the other choice must be missing.
    EXPECT_TRUE(Has(precision[kPrecision], "Impossible Negative 2NT"));
    EXPECT_FALSE(Has(precision[kPrecision], "Unusual Positive Bids"));

    const TTexts strongTwos = mTexts({{TWO_LEVEL_OPENINGS, STRONG_TWOS}});
    EXPECT_EQ(strongTwos[kTwoLevel].rfind("Strong Two Bids", 0), 0u);
    // The line on feature asking belongs to weak twos and has to disappear when the two-level
    // openings are strong.
    EXPECT_FALSE(Has(strongTwos[kTwoLevel], "Feature asking")) << strongTwos[kTwoLevel];
    EXPECT_TRUE(Has(mTexts({{TWO_LEVEL_OPENINGS, WEAK_TWOS}})[kTwoLevel], "Weak Two-Bids"));

    // A system the card has no name for yields this text and does not throw.
    EXPECT_EQ(mTexts({}, MOSCITO)[kSystem], "Error!");
    // Standard American plays none of the Precision conventions.
    EXPECT_EQ(mTexts({})[kPrecision], "");
}

TEST_F(ProfileEditorsTest, TheSliderShowsItsPositionAndThinkingTime)
{
    // The times follow three seconds for each step above position 1: position 4 gives 3 * 3 = 9
    // seconds, 22 gives 21 * 3 = 63, or 1 m 3 sec. Position 1 would give 0 and shows 1 sec
    // instead. Whole minutes drop the seconds, and single digits are padded to two places in the
    // number and after minutes.
    const struct {
        int m_position;
        const char* m_number;
        const char* m_time;
    } cases[] = {{1, " 1", "1 sec"}, {4, " 4", "9 sec"}, {21, "21", "1 m"}, {22, "22", "1 m  3 sec"}, {41, "41", "2 m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CConventionCardDlg::mLevelNumberText(c.m_position), c.m_number);
        EXPECT_EQ(CConventionCardDlg::mLevelTimeText(c.m_position), c.m_time);
    }
    mDoc().m_lastProfileName = "DRAV_Profile";
    CConventionCardDlg card(NORTH_SOUTH, &mFrame(), mEditing());
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [](CDialogBase& d) {
        // Each number under its own name, left to right: "Level:", the
        // slider, its position, "Thinking time:", the time.
        std::vector<TRect> line;
        // The two labels are looked up by their text, while the slider and the two values are
        // looked up by id.
        for (const char* text : {"Level:", "Thinking time:"})
            for (const CControlTemplate& control : d.mTemplate().mControls())
                if (control.m_text == text)
                    line.push_back(*control.m_rect);
        // The insertions below go before the last element, so they need both labels to have been
        // found.
        ASSERT_EQ(line.size(), 2u);
        // Inserting before the last element each time turns "Level:", "Thinking time:" into
        // "Level:", slider, position, "Thinking time:". The time is then appended as the fifth.
        for (int id : {CConventionCardDlg::IDC_LEVEL, CConventionCardDlg::IDC_LEVEL_NUMBER})
            line.insert(line.end() - 1, *d.mTemplate().mFind(id)->m_rect);
        line.push_back(*d.mTemplate().mFind(CConventionCardDlg::IDC_LEVEL_TIME)->m_rect);
        // Touching edges are allowed; an overlap of two neighbours fails and prints the index of
        // the right-hand one.
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_LE(line[i - 1].right, line[i].left) << i;
        EXPECT_TRUE(d.mUserScroll(CConventionCardDlg::IDC_LEVEL, 4));
        EXPECT_EQ(d.mGetDlgItemText(CConventionCardDlg::IDC_LEVEL_NUMBER), " 4");
        EXPECT_EQ(d.mGetDlgItemText(CConventionCardDlg::IDC_LEVEL_TIME), "9 sec");
    });
    card.mDoModal();
    // The script clicks neither OK nor Cancel, yet the move must be flagged and the levels must be
    // in the working profile.
    EXPECT_TRUE(card.m_levelsChanged);
    const CLevelSettings& levels = mDoc().m_workingProfile.m_levels;
    // Position 4 is level 3. The one slider sets the bidding level, the opening lead level and the
    // level of each trick alike.
    EXPECT_EQ(levels.m_biddingLevel, 3);
    EXPECT_EQ(levels.m_openingLeadLevel, 3);
    for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
        EXPECT_EQ(levels.m_playLevels[trick], 3);
}

// ---- The card's list ----

TEST_F(ProfileEditorsTest, TheListHoldsTheWorkingProfileThenTheFilesAndReadsTheOneChosen)
{
    // The folder is emptied so that the list can be compared exactly. The next mWriteProfile has
    // to create it again, since the streams opened below do not create folders.
    std::filesystem::remove_all(mFiles().mFolder());
    CPairProfile a;
    a.m_conventions.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    a.m_levels.mSetAllLevels(7);
    mWriteProfile("A", a);
    mWriteProfile("B", CPairProfile{});
    // Profile names are found without regard to case, so "b" is written
    // beside "B" by hand.
    std::ofstream(mFiles().mFolder() / "b.tqp", std::ios::binary) << CPairProfileFiles::mProfileText(CPairProfile{});
    // A folder with a profile's extension, and the name with a leading dot on the next line, must
    // both stay out of the list.
    std::filesystem::create_directory(mFiles().mFolder() / "C.tqp");
    mWriteProfile(".D", CPairProfile{});
    CPairProfile bad;
    // A riskiness of 5 is refused on reading, so Risky is listed by its name but cannot be chosen.
    bad.m_openingRiskiness = 5;
    std::ofstream(mFiles().mFolder() / "Risky.tqp", std::ios::binary) << CPairProfileFiles::mProfileText(bad);

    CPairProfile& working = mDoc().m_workingProfile;
    working = CPairProfile{};
    // B is now both the working profile and a file. It must come first and appear once, while "b"
    // stays an entry of its own because the names are compared with case here.
    mDoc().m_lastProfileName = "B";
    CConventionCardDlg card(NORTH_SOUTH, &mFrame(), mEditing());
    std::vector<std::string> listed;
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [&](CDialogBase& d) {
        constexpr int list = CConventionCardDlg::IDC_PROFILE;
        for (int i = 0; i < d.mItemCount(list); ++i)
            listed.push_back(d.mItemText(list, i));
        EXPECT_EQ(d.mGetCurSel(list), 0);
        EXPECT_FALSE(Has(d.mGetDlgItemText(CConventionCardDlg::IDC_ONE_NOTRUMP), "Jacoby"));
        // A profile that does not read: B stays, shown and chosen.
        EXPECT_TRUE(d.mUserSelect(list, d.mFindStringExact(list, "Risky")));
        EXPECT_EQ(d.mGetCurSel(list), 0);
        EXPECT_EQ(mDoc().m_lastProfileName, "B");
        // The refused file holds 5. Finding 0 shows that a failed read leaves no part of it in the
        // working profile.
        EXPECT_EQ(working.m_openingRiskiness, 0);
        // Index 1 is A, the first file after the working profile.
        EXPECT_TRUE(d.mUserSelect(list, 1));
        EXPECT_TRUE(Has(d.mGetDlgItemText(CConventionCardDlg::IDC_ONE_NOTRUMP), "Jacoby Transf."));
        // A was written with all levels at 7, which the slider shows as position 8.
        EXPECT_EQ(d.mSliderPos(CConventionCardDlg::IDC_LEVEL), 8);
        // Again once A is shown: A stays.
        EXPECT_TRUE(d.mUserSelect(list, d.mFindStringExact(list, "Risky")));
        EXPECT_EQ(d.mGetCurSel(list), 1);
        EXPECT_TRUE(Has(d.mGetDlgItemText(CConventionCardDlg::IDC_ONE_NOTRUMP), "Jacoby Transf."));
    });
    card.mDoModal();
    EXPECT_EQ(listed, (std::vector<std::string>{"B", "A", "b", "Risky"}));
    EXPECT_EQ(mDoc().m_lastProfileName, "A");
    EXPECT_EQ(working.m_conventions.mGetSlot(JACOBY_TRANSFERS), IS_ON);
    EXPECT_EQ(working.m_levels.m_biddingLevel, 7);
    EXPECT_EQ(working.m_openingRiskiness, 0);
    // Risky was chosen twice and each attempt gives one message; the successful read of A gives
    // none.
    ASSERT_EQ(mMessages().size(), 2u);
    // Only the beginning is compared, with the name filled into the string resource, so the
    // message may go on with details.
    EXPECT_EQ(mMessages()[0].rfind(CUt::mFormatText(CUt::mLoadString(2543), {"Risky"}), 0), 0u) << mMessages()[0];
}

TEST_F(ProfileEditorsTest, TheTitleNamesThePartnershipAndTheListIsOpenOnlyWhereAProfileMayChange)
{
    mDoc().m_lastProfileName = "DRAV_Profile";
    // Mode alone does not decide. Mode 1 is open for kind 2 but closed for a normal game, and a
    // match game in mode 3 is open in phase 1 and closed in phase 3.
    const struct {
        int m_mode, m_kind, m_phase;
        bool m_enabled;
    } cases[] = {{0, CGameSettings::kNoGame, 0, true},
                 {1, 2, 0, true},
                 {1, CGameSettings::kNormalGame, 0, false},
                 {3, CGameSettings::kMatchGame, 1, true},
                 {3, CGameSettings::kMatchGame, 3, false}};
    for (const auto& c : cases) {
        mGame().m_mode = c.m_mode;
        mGame().m_gameKind = c.m_kind;
        CConventionCardDlg card(EAST_WEST, &mFrame(), mEditing(c.m_phase));
        // Starts as the opposite of what is expected, so a script that never runs cannot pass.
        bool enabled = !c.m_enabled;
        m_ui.mScriptDialog(CConventionCardDlg::IDD, [&](CDialogBase& d) {
            enabled = d.mIsControlEnabled(CConventionCardDlg::IDC_PROFILE);
            EXPECT_EQ(d.mWindowText(), "EW Convention Card");
        });
        card.mDoModal();
        EXPECT_EQ(enabled, c.m_enabled) << c.m_mode << " " << c.m_kind << " " << c.m_phase;
    }
    // North-South's card is captioned in the same style.
    CConventionCardDlg card(NORTH_SOUTH, &mFrame(), mEditing(0));
    std::string caption;
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [&](CDialogBase& d) { caption = d.mWindowText(); });
    card.mDoModal();
    EXPECT_EQ(caption, "NS Convention Card");
}

// ---- The name dialog ----

TEST_F(ProfileEditorsTest, AReadOnlyProfileIsWrittenUnderTheNameAskedForAgainWhileThatIsReadOnlyToo)
{
    mWriteProfile("Locked", CPairProfile{});
    mWriteProfile("Locked2", CPairProfile{});
    // Write permission is taken from both profile files, so the first name entered is refused in
    // its turn and the dialog has to open a second time.
    for (const char* name : {"Locked", "Locked2"})
        std::filesystem::permissions(mFiles().mFolder() / (std::string(name) + ".tqp"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::vector<std::string> asked;
    // Queues the answers to one name dialog, so the calls must be in the order in which the
    // dialogs appear. The typed name is copied into the script, which runs only when the profile
    // is written.
    auto answer = [&](const std::string& typed) {
        m_ui.mScriptDialog(CProfileNameDlg::IDD, [&asked, typed](CDialogBase& d) {
            asked.push_back(d.mGetDlgItemText(CProfileNameDlg::IDC_MESSAGE));
            // The 33rd character does not go in.
            EXPECT_TRUE(d.mUserType(CProfileNameDlg::IDC_NAME, std::string(33, 'x')));
            EXPECT_EQ(d.mGetDlgItemText(CProfileNameDlg::IDC_NAME), std::string(32, 'x'));
            // An empty name is asked again.
            EXPECT_TRUE(d.mUserType(CProfileNameDlg::IDC_NAME, ""));
            d.mUserClick(IDOK);
            // OK on the empty name must leave the dialog open, so that the same script can go on
            // and type a proper name.
            EXPECT_FALSE(d.mIsEnded());
            EXPECT_TRUE(d.mUserType(CProfileNameDlg::IDC_NAME, typed));
            d.mUserClick(IDOK);
        });
    };
    answer("Locked2");
    answer("../Mine");
    CPairProfile profile;
    profile.m_preemptingRiskiness = 2;
    // The slash becomes a dash, so "../Mine" is a file name inside the profile folder and not a
    // path out of it. The returned name is the cleaned one.
    EXPECT_EQ(mWriteProfileAskingName(mFiles(), "Locked", profile, &mFrame()), "..-Mine");
    ASSERT_EQ(asked.size(), 2u);
    // The first question names the profile being edited, the second the name that was just
    // refused.
    EXPECT_EQ(asked[0], "The profile \"Locked\" already exists, please enter a new name for the edited profile or "
                        "select cancel to disregard the changes.");
    EXPECT_TRUE(Has(asked[1], "\"Locked2\""));
    EXPECT_EQ(mFile("..-Mine.tqp"), CPairProfileFiles::mProfileText(profile));
    // Cancel writes nothing.
    EXPECT_EQ(mWriteProfileAskingName(mFiles(), "Locked", profile, &mFrame()), std::nullopt);
}

// ---- The wizard ----

class WizardTest : public ProfileEditorsTest {
protected:
    // Runs the wizard on the working profile; the script sees the sheet.
    int mRunWizard(bool existing, std::function<void(CPropertySheetBase&)> script)
    {
        // The wizard edits the document's profile and name in place, so the tests can see each
        // change while the sheet is still open.
        CPairProfileWizard wizard(mDoc().m_workingProfile, mDoc().m_lastProfileName, mFiles(), &mFrame());
        // The script has to be queued before mRun, which returns only when the sheet has ended,
        // with ID_WIZFINISH or IDCANCEL.
        m_ui.mScriptSheet("Convention Card", std::move(script));
        return wizard.mRun(existing);
    }
    // The page is fetched by index and need not be active. The cast to a reference throws if page
    // 0 is of another type.
    static CPairProfPage0& mPage0(CPropertySheetBase& sheet) { return dynamic_cast<CPairProfPage0&>(sheet.mPage(0)); }
    // Refers to the working profile itself, so slots set before the wizard is run are what its
    // pages show, and clicks can be read back at once.
    CConventionSettings& mSystem() { return mDoc().m_workingProfile.m_conventions; }
};

TEST_F(WizardTest, PrecisionAddsItsPageAndAnotherSystemRemovesIt)
{
    mRunWizard(true, [this](CPropertySheetBase& sheet) {
        // The first page shows Standard American: the Precision page is out.
        EXPECT_EQ(sheet.mActiveIndex(), 0);
        EXPECT_EQ(sheet.mPageCount(), 8);
        CPairProfPage0& page = mPage0(sheet);
        // The list starts with Standard American, so a system's index is its value minus
        // STANDARD_AMERICAN.
        EXPECT_TRUE(page.mUserSelect(CPairProfPage0::IDC_SYSTEM, PRECISION - STANDARD_AMERICAN));
        EXPECT_EQ(sheet.mPageCount(), 9);
        // The extra page is appended at index 8, so the other eight keep their indices.
        EXPECT_EQ(sheet.mPage(8).mTitle(), "Precision");
        EXPECT_TRUE(page.mUserSelect(CPairProfPage0::IDC_SYSTEM, ACOL - STANDARD_AMERICAN));
        EXPECT_EQ(sheet.mPageCount(), 8);
        EXPECT_EQ(mSystem().mGetSlot(BIDDING_SYSTEM), ACOL);
        // With Precision gone, index 7 is the last page again: Next must be off and Finish on.
        sheet.mSetActivePage(7);
        EXPECT_EQ(sheet.mActivePage()->mTitle(), "Competitive Bidding");
        const auto buttons = sheet.mWizardButtonState();
        EXPECT_TRUE(buttons.m_backEnabled);
        EXPECT_FALSE(buttons.m_nextEnabled);
        EXPECT_TRUE(buttons.m_finishEnabled);
        sheet.mUserCancel();
    });
}

TEST_F(WizardTest, ChoosingTheSameSystemKeepsTheConventionsAndAnotherResetsThem)
{
    // Turned on as a marker that survives only if choosing the system does not reset the slots.
    mSystem().mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    mRunWizard(true, [this](CPropertySheetBase& sheet) {
        CPairProfPage0& page = mPage0(sheet);
        // Index 0 is the system already set, so this selection must change nothing.
        page.mUserSelect(CPairProfPage0::IDC_SYSTEM, 0);
        EXPECT_EQ(mSystem().mGetSlot(JACOBY_TRANSFERS), IS_ON);
        page.mUserSelect(CPairProfPage0::IDC_SYSTEM, TWO_OVER_ONE - STANDARD_AMERICAN);
        // Comparing all slots with freshly set settings shows a full reset, with nothing carried
        // over from the earlier system.
        CConventionSettings fresh;
        fresh.mSetSystem(TWO_OVER_ONE);
        for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
            EXPECT_EQ(mSystem().mGetSlot(slot), fresh.mGetSlot(slot)) << slot;
        sheet.mUserCancel();
    });
}

TEST_F(WizardTest, TheNameIsCleanedWhenThePageIsLeftAndAnEditedProfileKeepsItsName)
{
    // Each character that may not be in a name is replaced by one dash, so the length stays: three
    // asterisks become three dashes and not an empty name.
    for (const auto& [typed, stored] : {std::pair{"a/b:c", "a-b-c"}, std::pair{"***", "---"}}) {
        // A structured binding cannot be captured directly in C++17, so the text is copied into a
        // string of its own, which the script keeps.
        const int result = mRunWizard(false, [typed = std::string(typed)](CPropertySheetBase& sheet) {
            CPairProfPage0& page = mPage0(sheet);
            EXPECT_EQ(page.mGetDlgItemText(CPairProfPage0::IDC_NAME), "New Profile Name");
            EXPECT_TRUE(page.mIsControlEnabled(CPairProfPage0::IDC_NAME));
            page.mUserType(CPairProfPage0::IDC_NAME, typed);
            // Next leaves the first page, which is the moment the name is cleaned and stored.
            sheet.mUserNext();
            sheet.mUserFinish();
        });
        EXPECT_EQ(result, ID_WIZFINISH);
        EXPECT_EQ(mDoc().m_lastProfileName, stored);
    }
    mDoc().m_lastProfileName = "Mine";
    mRunWizard(true, [](CPropertySheetBase& sheet) {
        CPairProfPage0& page = mPage0(sheet);
        EXPECT_EQ(page.mGetDlgItemText(CPairProfPage0::IDC_NAME), "Mine");
        // The name field is disabled for an existing profile, so finishing writes back to the
        // profile that was opened.
        EXPECT_FALSE(page.mIsControlEnabled(CPairProfPage0::IDC_NAME));
        sheet.mUserFinish();
    });
    EXPECT_EQ(mDoc().m_lastProfileName, "Mine");
}

TEST_F(WizardTest, ANewProfileAsksBeforeItReplacesAnotherOfTheSameName)
{
    mWriteProfile("Taken", CPairProfile{});
    const std::string before = mFile("Taken.tqp");
    // The answer is queued before the wizard runs, because the question is asked from within
    // Finish.
    m_ui.mAnswerMessageBox(IDNO);
    // No page has index -1, so the check for page 0 fails if the script never gets that far.
    int pageAfterNo = -1;
    const int result = mRunWizard(false, [&](CPropertySheetBase& sheet) {
        mPage0(sheet).mUserType(CPairProfPage0::IDC_NAME, "Taken");
        sheet.mUserNext();
        sheet.mUserFinish();
        // Answering No refuses Finish but keeps the sheet open, and it goes back to page 0, where
        // the name can be changed.
        EXPECT_FALSE(sheet.mIsEnded());
        pageAfterNo = sheet.mActiveIndex();
        sheet.mUserCancel();
    });
    // This result comes from the script's own Cancel; the No by itself ended nothing.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(pageAfterNo, 0);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_TRUE(Has(mMessages()[0], "\"Taken\""));
    EXPECT_EQ(mFile("Taken.tqp"), before);
}

// ---- The pages of conventions ----

// Activates the page and gives its rows' controls.
template <class TPage>
TPage& ShowPage(CPropertySheetBase& sheet)
{
    // The pointer cast gives null for pages of other types, so the search passes over them.
    // Looking up by type keeps callers independent of the page order.
    for (int i = 0; i < sheet.mPageCount(); ++i)
        if (auto* page = dynamic_cast<TPage*>(&sheet.mPage(i))) {
            sheet.mSetActivePage(i);
            return *page;
        }
    // An exception ends the test at once, where a null page would have to be checked by each
    // caller.
    throw std::logic_error("page not in the sheet");
}

TEST_F(WizardTest, EachButtonWritesItsValue)
{
    struct TCase {
        int m_page; // index in the sheet of eight pages
        int m_id;
        int m_slot;
        int m_value;
    };
    // Neighbouring cases share a slot, so the second click of each pair must replace the value of
    // the first. Button 2220 is a check box clicked twice: under Forum D it starts checked, so the
    // first click clears the convention and the second restores it.
    const TCase cases[] = {
        {3, 1904, AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION},
        {3, 1903, AFTER_1X_1M_1NT, CHECKBACK_STAYMAN},
        {3, 1906, JUMP_SHIFTS, STRONG_JUMP_SHIFTS},
        {3, 1907, JUMP_SHIFTS, WEAK_JUMP_SHIFTS},
        {4, 1926, WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK},
        {4, 1927, WEAK_TWO_TWO_NOTRUMPS, OGUST},
        {7, 2220, DELAYED_TWO_SUITER, NO_CONVENTION},
        {7, 2220, DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS},
    };
    mSystem().mSetSystem(FORUM_D);
    // Set after the system, which would otherwise replace it. The cases on page 4 choose the
    // meaning of 2NT after a weak two.
    mSystem().mSetSlot(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
    mRunWizard(true, [&](CPropertySheetBase& sheet) {
        sheet.mSetActivePage(1);
        // The page indices in the table hold only while the sheet has eight pages, without the one
        // for Precision.
        EXPECT_EQ(sheet.mPageCount(), 8);
        for (const TCase& c : cases) {
            sheet.mSetActivePage(c.m_page);
            // The pages have different types, and their common base is enough for clicking a
            // button by its id.
            auto& page = dynamic_cast<CPairProfPageBase&>(*sheet.mActivePage());
            EXPECT_TRUE(page.mUserClick(c.m_id)) << c.m_id;
            EXPECT_EQ(mSystem().mGetSlot(c.m_slot), c.m_value) << c.m_id;
        }
        sheet.mUserCancel();
    });
}

TEST_F(WizardTest, TheRowsShowTheProfile)
{
    mSystem().mSetSystem(SAYC);
    mSystem().mSetSlot(TWO_NT_OPENING_RANGE, TWO_NT_22_23, false);
    mSystem().mSetSlot(NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S, false);
    mRunWizard(true, [&](CPropertySheetBase& sheet) {
        auto& higher = ShowPage<CPairProfPage4>(sheet);
        EXPECT_EQ(higher.mIsDlgButtonChecked(2217), 1);
        // Checking the label as well shows that the marked button is the one for the range that
        // was set.
        EXPECT_EQ(higher.mControl(2217).m_text, "22-23");

        auto& competitive = ShowPage<CPairProfPage6>(sheet);
        // This row is a list and not a set of buttons, so the text of its current selection is
        // compared.
        EXPECT_EQ(competitive.mItemText(2222, competitive.mGetCurSel(2222)), "3S");
        EXPECT_FALSE(competitive.mIsControlVisible(CPairProfPage6::IDC_JACKS_GHESTEM));

        // A not-applicable row is hidden; the 1NT range never is.
        EXPECT_EQ(mSystem().mGetSlot(DELAYED_TWO_SUITER), NOT_APPLICABLE);
        // Its slot is not applicable under this system, as checked just above, so the row's
        // control must be hidden.
        EXPECT_FALSE(competitive.mIsControlVisible(2220));
        EXPECT_TRUE(competitive.mIsControlVisible(2060));
        auto& oneNotrump = ShowPage<CPairProfPage1>(sheet);
        EXPECT_EQ(mSystem().mGetSlot(NT_DEFENSE_IN_BALANCING_SEAT), NOT_APPLICABLE);
        EXPECT_FALSE(oneNotrump.mIsControlVisible(1891));
        // The seven buttons of the 1NT range stay visible although another row on the same page is
        // hidden.
        for (int id = 2204; id <= 2210; ++id)
            EXPECT_TRUE(oneNotrump.mIsControlVisible(id)) << id;
        sheet.mUserCancel();
    });
}

TEST_F(WizardTest, ALockedBoxIsGreyedButKeepsItsMarkAndJacksGhestemChecksNothing)
{
    // The Yellow Card holds Jacoby transfers on; La Majeure holds the two-suited
    // bids off.
    for (int system : {SAYC, LA_MAJEURE}) {
    mSystem().mSetSystem(system);
    // Written straight into the slot after the system is set. None of the three boxes below stands
    // for this value, so all must be unchecked.
    mSystem().mSetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS, false);
    mRunWizard(true, [&](CPropertySheetBase& sheet) {
        auto& competitive = ShowPage<CPairProfPage6>(sheet);
        for (int id : {2072, 2073, 2074})
            EXPECT_EQ(competitive.mIsDlgButtonChecked(id), 0) << id;
        EXPECT_FALSE(competitive.mIsControlVisible(CPairProfPage6::IDC_JACKS_GHESTEM));
        // Counts the locked rows found, so that the loop cannot pass by skipping them all.
        int lockedSeen = 0;
        for (int i = 1; i < sheet.mPageCount(); ++i) {
            sheet.mSetActivePage(i);
            auto& page = dynamic_cast<CPairProfPageBase&>(*sheet.mActivePage());
            for (std::size_t r = 0; r < page.mRows().size(); ++r) {
                const TProfileRow& row = page.mRows()[r];
                // Only locked check boxes that apply under the system are examined; rows that do
                // not apply are hidden and have no greyed state to test.
                if (row.m_kind != TProfileRow::Check || !mSystem().mIsSlotLocked(row.m_slot) ||
                    mSystem().mGetSlot(row.m_slot) == NOT_APPLICABLE)
                    continue;
                ++lockedSeen;
                const int id = row.m_buttons.front().m_id;
                EXPECT_FALSE(page.mIsControlEnabled(id)) << id;
                // The mark must agree with the slot whichever way it is locked: checked when the
                // slot holds the button's value, unchecked otherwise.
                EXPECT_EQ(page.mIsDlgButtonChecked(id), mSystem().mGetSlot(row.m_slot) == row.m_buttons.front().m_value)
                    << id;
            }
        }
        EXPECT_GT(lockedSeen, 0);
        sheet.mUserCancel();
    });
    }
}

// ---- The carding pages ----

class SignalsTest : public ProfileEditorsTest {
protected:
    // Paints the page on a recording canvas; the ops hold every character.
    static CRecordingCanvas mPaint(CWindowBase& window)
    {
        CRecordingCanvas canvas({800, 600});
        // Painting directly onto the recording canvas lets a test read the text and its position
        // without a real window.
        window.mNativePaint(canvas);
        return canvas;
    }
    // The middle of the character of the row's drawn text.
    static TPoint mCharacter(const CRecordingCanvas& canvas, int rowTop, int index)
    {
        // Each recorded operation holds one character, so an index counts characters in painting
        // order, with brackets and blanks included. The call to at() throws if the row is shorter
        // than the index.
        std::vector<TRect> row;
        for (const auto& op : canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.top == rowTop)
                row.push_back(op.m_rect);
        const TRect& box = row.at(static_cast<std::size_t>(index));
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    static std::string mRowText(const CRecordingCanvas& canvas, int rowTop, int left)
    {
        // Rows of different columns can share the same top, so the text is limited to the 130
        // units from the given left edge.
        std::string text;
        for (const auto& op : canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.top == rowTop && op.m_rect.left >= left &&
                op.m_rect.left < left + 130)
                text += op.m_text;
        return text;
    }
};

TEST_F(SignalsTest, AClickOnACardMakesItTheLeadAndOtherClicksChangeNothing)
{
    CPairProfile& working = mDoc().m_workingProfile;
    // The value is the position of the card led, counted from 0: in K Q x, 1 brackets the queen
    // and 0 the king.
    working.m_leadsVsSuit[8] = 1;
    working.m_signals[12] = 1;
    const CPairProfile before = working;
    // Runs the same clicks twice, ended once by Cancel and once by OK, so the two outcomes differ
    // only in how the sheet was closed.
    const auto run = [&](bool ok) {
        m_ui.mScriptSheet("Signals", [&, ok](CPropertySheetBase& sheet) {
            sheet.mSetActivePage(0);
            auto& page = dynamic_cast<CSignalsPage1&>(*sheet.mActivePage());
            CRecordingCanvas canvas = mPaint(page);
            // Row 8 stands in the first column, the ninth row down.
            const int step = canvas.mTextMetrics().m_height * 5 / 4;
            // Rows start at 10 and are one and a quarter text heights apart. A height of 16 would
            // give a step of 20 and put row 8 at 10 + 8 * 20 = 170.
            const int top = 10 + 8 * step;
            // Brackets take the place of blanks, so the row keeps nine characters: the king is at
            // index 1, the opening bracket at 2, the queen at 3 and the plus sign at 7.
            EXPECT_EQ(mRowText(canvas, top, 10), " K[Q]x + ");
            for (int index : {0, 2, 7, 8}) // blank, bracket, "+", blank
                page.OnLButtonDown(mCharacter(canvas, top, index), 0);
            // A recording does not change after painting, so the page is painted anew to see the
            // effect of the clicks.
            EXPECT_EQ(mRowText(mPaint(page), top, 10), " K[Q]x + ");
            page.OnLButtonDown(mCharacter(canvas, top, 1), 0);
            EXPECT_EQ(mRowText(mPaint(page), top, 10), "[K]Q x + ");
            if (ok)
                sheet.mUserOK();
            else
                sheet.mUserCancel();
        });
        mRunSignalsSheet(working, &mFrame());
    };
    run(false);
    // Cancel must leave the leads alone although the page already showed the king as the lead. The
    // second run therefore starts from the same row text.
    EXPECT_EQ(working.m_leadsVsSuit, before.m_leadsVsSuit);
    run(true);
    EXPECT_EQ(working.m_leadsVsSuit[8], 0);
    EXPECT_EQ(working.m_signals[12], 1);
}

TEST_F(SignalsTest, AMatchingPresetIsCheckedAndGreyedAndTheGeneralChoicesStay)
{
    CPairProfile& working = mDoc().m_workingProfile;
    working.mSetRusinowLeadsAgainstSuit();
    // The attitude is 0 or 1, and the test clicks the button for the other value: from 0 it clicks
    // 1834 and expects 1, from 1 it clicks 1833 and expects 0.
    const int attitudeBefore = working.m_signals[6];
    m_ui.mScriptSheet("Signals", [&](CPropertySheetBase& sheet) {
        sheet.mSetActivePage(0);
        auto& suit = *sheet.mActivePage();
        EXPECT_EQ(suit.mIsDlgButtonChecked(2492), 1);
        EXPECT_FALSE(suit.mIsControlEnabled(2492));
        // A greyed button takes no click, which the helper reports by returning false.
        EXPECT_FALSE(suit.mUserClick(2492));
        sheet.mSetActivePage(2);
        auto& general = *sheet.mActivePage();
        EXPECT_FALSE(general.mIsControlVisible(1856));
        EXPECT_TRUE(general.mUserClick(attitudeBefore == 0 ? 1834 : 1833));
        EXPECT_TRUE(general.mUserClick(1855));
        // Going to another page and back shows that the choices are kept when the page is left and
        // shown again on return.
        sheet.mSetActivePage(1);
        sheet.mSetActivePage(2);
        EXPECT_EQ(general.mIsDlgButtonChecked(1855), 1);
        EXPECT_EQ(general.mIsDlgButtonChecked(attitudeBefore == 0 ? 1834 : 1833), 1);
        sheet.mUserOK();
    });
    EXPECT_TRUE(mRunSignalsSheet(working, &mFrame()));
    EXPECT_EQ(working.m_signals[8], 2);
    EXPECT_EQ(working.m_signals[6], 1 - attitudeBefore);
    // The general choices are stored beside the leads, so changing them must not stop the preset
    // from matching.
    EXPECT_TRUE(working.mIsRusinowLeadsAgainstSuit());
}

TEST_F(SignalsTest, TheOneWindowFormHeadsEachTableAboveItsRows)
{
    CSignals window(NORTH_SOUTH, &mFrame());
    m_ui.mScriptDialog(CSignals::IDD, [&](CDialogBase&) {
        const CRecordingCanvas canvas = mPaint(window);
        // Each heading stands over the first row of its own column.
        auto at = [&](const std::string& text) {
            // A heading is drawn as one piece of text, so it can be found by comparing the whole
            // string. The rectangle of -1 values returned otherwise is what the assertions below
            // test for.
            for (const auto& op : canvas.mOps())
                if (op.m_kind == TCanvasOp::EKind::Text && op.m_text == text)
                    return op.m_rect;
            return TRect{-1, -1, -1, -1};
        };
        const TRect suits = at("Against suits");
        const TRect notrump = at("Against notrump");
        ASSERT_NE(suits.left, -1);
        ASSERT_NE(notrump.left, -1);
        EXPECT_LT(suits.left, notrump.left);
        // The first row of both tables starts at 24, so a heading that ends there or higher does
        // not overlap it.
        EXPECT_LE(suits.bottom, 24);
        EXPECT_LE(notrump.bottom, 24);
        // The first row's first character starts at its heading's left.
        auto startsAt = [&](int left) {
            // Requires an exact match of the left edge, so the first character of the row stands
            // directly under the start of its heading.
            for (const auto& op : canvas.mOps())
                if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.top == 24 && op.m_rect.left == left)
                    return true;
            return false;
        };
        EXPECT_TRUE(startsAt(suits.left));
        EXPECT_TRUE(startsAt(notrump.left));
    });
    // The script queued above runs inside this call, while the window is open and can be painted.
    window.mDoModal();
}

} // namespace
