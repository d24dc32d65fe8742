// The Level Settings dialog on a pair profile: its sliders and time labels,
// the preset list found from the values and loaded into the profile, the
// Default button, OK and Cancel.

#include "display/LevelSettingsDlg.h"

#include "tests/support/ThrowsText.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using TValues = CLevelSettingsDlg::TValues;

// Control ids run in step with the values: value i has slider kSlider + i and time label kTime +
// i.
constexpr int kSlider = CLevelSettingsDlg::IDC_FIRST_SLIDER;
constexpr int kTime = CLevelSettingsDlg::IDC_FIRST_TIME;

// The dialog works on the fixture's own profile, so a test can look at m_profile while the dialog
// is open as well as after it has closed.
class LevelSettingsDlgTest : public test::CUiTest {
protected:
    void mSetLevels(const TValues& values) { m_profile.m_levels = NLevelPresets::mLevelsOf(values); }
    TValues mLevels() const { return NLevelPresets::mValuesOf(m_profile.m_levels); }
    // Runs the dialog with the script; its end code.
    int mRun(int defaultLevel, std::function<void(CLevelSettingsDlg&)> script)
    {
        // The script has to be registered before mDoModal, which runs it and returns when a click
        // in it ends the dialog. That is why capturing the script by reference is enough. The cast
        // to a reference throws if some other dialog is opened under this id.
        CLevelSettingsDlg dialog(m_profile, defaultLevel, nullptr);
        m_ui.mScriptDialog(CLevelSettingsDlg::IDD,
                           [&script](CDialogBase& d) { script(dynamic_cast<CLevelSettingsDlg&>(d)); });
        return dialog.mDoModal();
    }

    CPairProfile m_profile;
};

TEST_F(LevelSettingsDlgTest, EachSliderHoldsItsValueAndShowsItsTime)
{
    // The label shows three times the value, padded to two characters: 10 gives "30" and 1 gives "
    // 3". Value 0 is the exception and shows " 1".
    EXPECT_EQ(CLevelSettingsDlg::mTimeText(0), " 1");
    EXPECT_EQ(CLevelSettingsDlg::mTimeText(1), " 3");
    EXPECT_EQ(CLevelSettingsDlg::mTimeText(10), "30");
    EXPECT_EQ(CLevelSettingsDlg::mTimeText(40), "120");
    mRun(0, [](CLevelSettingsDlg& d) {
        EXPECT_EQ(d.mWindowText(), "Level Settings");
        for (int i = 0; i < 14; ++i) {
            // Each slider has its own band of positions, 1 + 100 * i for value 0 up to 41 + 100 *
            // i for value 40. Slider 12 therefore runs from 1201 to 1241.
            const CControlState& slider = d.mControl(kSlider + i);
            EXPECT_EQ(slider.m_min, 1 + 100 * i);
            EXPECT_EQ(slider.m_max, 41 + 100 * i);
            EXPECT_EQ(slider.m_pageSize, 5);
            EXPECT_EQ(slider.m_tickFrequency, 5);
        }
        // The bidding level's slider, to its left end and its right end.
        d.mUserScroll(kSlider + 12, 0);
        EXPECT_EQ(d.m_values[12], 0);
        EXPECT_EQ(d.mGetDlgItemText(kTime + 12), " 1");
        d.mUserScroll(kSlider + 12, 5000);
        EXPECT_EQ(d.m_values[12], 40);
        EXPECT_EQ(d.mGetDlgItemText(kTime + 12), "120");
        EXPECT_EQ(d.mSliderPos(kSlider + 12), 1241);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(m_profile.m_levels.m_biddingLevel, 40);
    // The neighbouring value 13 was not moved and must still be 0.
    EXPECT_EQ(m_profile.m_levels.m_openingLeadLevel, 0);
}

TEST_F(LevelSettingsDlgTest, TheListShowsThePresetOfTheValues)
{
    // All 0 with the default level 0: Default, not Immediate Play.
    mRun(0, [](CLevelSettingsDlg& d) {
        EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kDefaultPlay);
        EXPECT_EQ(d.mItemText(CLevelSettingsDlg::IDC_PRESETS, 0), "Default Play / Enable Slider Main Page");
        d.mUserClick(IDCANCEL);
    });
    // With default level -1 the zeros no longer equal the default, so the same values are now
    // shown as Immediate Play.
    mRun(-1, [](CLevelSettingsDlg& d) {
        EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kImmediatePlay);
        d.mUserClick(IDCANCEL);
    });
    // Very Deliberate Play; one step off it is Custom Play.
    mSetLevels(NLevelPresets::kPresets[5].m_values);
    mRun(2, [](CLevelSettingsDlg& d) {
        EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kVeryDeliberatePlay);
        EXPECT_EQ(d.mGetDlgItemText(kTime + 0), "60");
        EXPECT_EQ(d.mGetDlgItemText(kTime + 13), " 9");
        // Value 20 of slider 3 stands at 301 + 20 = 321; one step right is 322, hence 21. The list
        // is matched again after each scroll, so stepping back finds the preset again.
        d.mUserScroll(kSlider + 3, d.mSliderPos(kSlider + 3) + 1);
        EXPECT_EQ(d.m_values[3], 21);
        EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kCustomPlay);
        d.mUserScroll(kSlider + 3, d.mSliderPos(kSlider + 3) - 1);
        EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kVeryDeliberatePlay);
        d.mUserClick(IDCANCEL);
    });
}

TEST_F(LevelSettingsDlgTest, APresetGoesIntoTheProfileAtOnce)
{
    // The levels are read inside the script, before OK, because choosing a preset must write to
    // the profile straight away.
    mRun(0, [this](CLevelSettingsDlg& d) {
        d.mUserSelect(CLevelSettingsDlg::IDC_PRESETS, CLevelSettingsDlg::kModeratePlay);
        // Values 0..11 are the play levels of tricks 1..12, 12 the bidding
        // level, 13 the opening lead's.
        EXPECT_EQ(mLevels(), (TValues{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
        d.mUserSelect(CLevelSettingsDlg::IDC_PRESETS, CLevelSettingsDlg::kVeryDeliberatePlay);
        EXPECT_EQ(mLevels(), (TValues{20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 3, 3}));
        // The sliders and labels follow the preset too: slider 13 starts at 1301, so value 3
        // stands at 1304.
        EXPECT_EQ(d.mSliderPos(kSlider + 13), 1 + 1300 + 3);
        EXPECT_EQ(d.mGetDlgItemText(kTime + 4), "60");
        // Custom Play starts from all 0.
        d.mUserSelect(CLevelSettingsDlg::IDC_PRESETS, CLevelSettingsDlg::kCustomPlay);
        EXPECT_EQ(mLevels(), TValues{});
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(d.m_values[i], 0);
        d.mUserSelect(CLevelSettingsDlg::IDC_PRESETS, CLevelSettingsDlg::kFastPlay);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(mLevels(), (TValues{0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(LevelSettingsDlgTest, DefaultGivesEveryValueTheDefaultLevelAndCloses)
{
    mSetLevels(NLevelPresets::kPresets[4].m_values);
    // The button itself ends the dialog with IDOK. The list can still be read in the script
    // afterwards and must show Default Play, since the values now equal the default level 4.
    EXPECT_EQ(mRun(4, [](CLevelSettingsDlg& d) {
                  d.mUserClick(CLevelSettingsDlg::IDC_DEFAULT);
                  EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kDefaultPlay);
              }),
              IDOK);
    TValues four;
    four.fill(4);
    EXPECT_EQ(mLevels(), four);
}

TEST_F(LevelSettingsDlgTest, CancelGivesTheProfileBackItsLevels)
{
    // Fourteen different values, so that a level lost or swapped on the way back would show. They
    // match no preset, which is why the list starts at Custom Play.
    const TValues mixed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    mSetLevels(mixed);
    EXPECT_EQ(mRun(0, [](CLevelSettingsDlg& d) {
                  EXPECT_EQ(d.mGetCurSel(CLevelSettingsDlg::IDC_PRESETS), CLevelSettingsDlg::kCustomPlay);
                  // The preset changes the profile at once and the scroll then moves value 12 to
                  // 39 (1240 - 1201). Cancel must undo both, so the levels from the opening have
                  // to be kept by the dialog.
                  d.mUserSelect(CLevelSettingsDlg::IDC_PRESETS, CLevelSettingsDlg::kDeliberatePlay);
                  d.mUserScroll(kSlider + 12, 1240);
                  d.mUserClick(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(mLevels(), mixed);
}

} // namespace
