#pragma once

// The thinking time of a partnership, level by level: how long the computer
// may think over each call, over the opening lead and over each card of
// tricks 1 to 12. A list of play speeds sets all fourteen at once; fourteen
// sliders set them one by one, each with the time it allows ("up to: 30
// sec"; a level is worth 3 seconds, level 0 one second).
//
// It works on a pair profile (the document's working profile): a speed
// chosen from the list goes into the profile at once, the sliders when the
// dialog is confirmed; Cancel gives the profile back the levels it had when
// the dialog opened.

#include "model/FixedLenVec.h"
#include "platform/ui/DialogBase.h"
#include "settings/LevelPresets.h"

#include <array>
#include <string>

class CLevelSettingsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1190;
    static constexpr int IDC_DEFAULT = 1572;
    static constexpr int IDC_PRESETS = 2275;
    // Slider and time label of value i: 2276 + i and 2290 + i.
    static constexpr int IDC_FIRST_SLIDER = 2276;
    static constexpr int IDC_FIRST_TIME = 2290;

    // The fourteen values (settings/LevelPresets.h): the play levels of
    // tricks 1..12 (0..11), the bidding level (12) and the opening-lead
    // level (13), each 0..40.
    static constexpr int kValueCount = NLevelPresets::kValueCount;
    static constexpr int kMaxValue = NLevelPresets::kHighestLevel;
    using TValues = NLevelPresets::TValues;

    // The list's items: the default level, the six play speeds, and the
    // values of the sliders.
    enum EPreset { kDefaultPlay, kImmediatePlay, kVeryFastPlay, kFastPlay, kModeratePlay, kDeliberatePlay,
                   kVeryDeliberatePlay, kCustomPlay, kPresetCount };

    // On the profile's levels; the default level is the one the "Default"
    // button and the list's first item give all fourteen (none when
    // negative: then 0).
    CLevelSettingsDlg(CPairProfile& profile, int defaultLevel, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();
    // The time a value allows, as its label shows it: " 1", " 3", "30", "120".
    static std::string mTimeText(int value);

    // The preset's values into the dialog's values and the profile.
    void mLoadPreset(int preset);
    // The list item of the values: 0 when all equal the default level, else
    // the first preset equal to them, else Custom Play.
    int mFindPreset() const;

    int m_preset = kDefaultPlay;
    CFixedLenVec14<int> m_values;
    std::array<int, kValueCount> m_sliderPositions{};
    int m_defaultLevel = -1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnPresetChanged();
    void OnSliderMoved(int id);
    void OnDefault();
    // Every slider and time label set from the values.
    void mShowValues();
    void mShowTime(int index);
    // The dialog's values into the profile.
    void mValuesToProfile();

    CPairProfile& m_profile;
    CLevelSettings m_openedWith;
};
