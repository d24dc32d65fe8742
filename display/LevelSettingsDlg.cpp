/*
 * Edits the levels of a pair profile through a list of presets and one slider per value, and keeps
 * the two in step. m_values is the working copy: opening fills it from the profile, a preset
 * overwrites both it and the profile, and a slider changes a single entry and makes the list show
 * the preset that now matches. Because a preset is written before the dialog is confirmed, the
 * levels found on opening are kept in m_openedWith for Cancel.
 */
#include "display/LevelSettingsDlg.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultPlayName = "Default Play / Enable Slider Main Page";
constexpr const char* kCustomPlayName = "Custom Play";

// Slider i holds 1 + 100 i + its value, so that its position alone says
// which value it is and what it holds.
constexpr int kSliderBase = 100;
constexpr int kLineSize = 1;
constexpr int kPageSize = 5;
constexpr int kTickFrequency = 5;
// A level is worth three seconds of thinking; level 0 about one.
constexpr int kSecondsPerLevel = 3;

// Slider 3 with value 25 stands at 1 + 300 + 25 = 326; OnSliderMoved gets back 326 / 100 = 3 and
// 326 % 100 - 1 = 25. This works while a value stays below 99, so that it cannot run into the next
// slider's hundred.
int SliderPosition(int index, int value)
{
    return 1 + kSliderBase * index + value;
}

// The rows of the two columns, top down, by value index, with their labels.
struct TRow {
    int m_value;
    const char* m_label;
};
// The value index, not the row, picks the control ids, so bidding and the opening lead can head
// the column although their values come last.
constexpr TRow kLeftRows[] = {{NLevelPresets::kBiddingValue, "Each Bid or Call"},
                              {NLevelPresets::kOpeningLeadValue, "Opening Lead"},
                              {0, "Each Other\nTrick 1 Card"},
                              {1, "Each Trick 2 Card"},
                              {2, "Each Trick 3 Card"},
                              {3, "Each Trick 4 Card"},
                              {4, "Each Trick 5 Card"}};
// Both tables need exactly seven rows, because the layout loop in mMakeTemplate counts to seven
// for either column.
constexpr TRow kRightRows[] = {{5, "Each Trick 6 Card"},  {6, "Each Trick 7 Card"},  {7, "Each Trick 8 Card"},
                               {8, "Each Trick 9 Card"},  {9, "Each Trick 10 Card"}, {10, "Each Trick 11 Card"},
                               {11, "Each Trick 12 Card"}};

// The layout in dialog units: the list at the top, seven rows of two
// columns, the buttons at the foot.
constexpr int kMargin = 7;
constexpr int kColumnWidth = 236;
constexpr int kFirstRowTop = 30;
constexpr int kRowStep = 21;
constexpr int kLabelWidth = 72;
constexpr int kSliderLeft = 74;
constexpr int kSliderWidth = 90;
constexpr int kUpToLeft = 168;
constexpr int kTimeLeft = 191;
constexpr int kSecLeft = 209;
constexpr int kButtonTop = 178;

} // namespace

CLevelSettingsDlg::CLevelSettingsDlg(CPairProfile& profile, int defaultLevel, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_defaultLevel(defaultLevel), m_profile(profile)
{
    mOnCommand(IDC_PRESETS, [this] { OnPresetChanged(); }, NNotify::SelChange);
    // One handler serves the whole run of slider ids, so the ids must stay consecutive.
    mOnCommandRange(IDC_FIRST_SLIDER, IDC_FIRST_SLIDER + kValueCount - 1, [this](int id) { OnSliderMoved(id); },
                    NNotify::Scroll);
    mOnCommand(IDC_DEFAULT, [this] { OnDefault(); });
}

CDialogTemplate CLevelSettingsDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Level Settings", TSize{485, 199});
    // The order must follow EPreset, with the default first, then the presets and Custom Play
    // last, because the list index is used directly as the preset number.
    std::vector<std::string> presets{kDefaultPlayName};
    for (const NLevelPresets::TPreset& preset : NLevelPresets::kPresets)
        presets.emplace_back(preset.m_name);
    presets.emplace_back(kCustomPlayName);
    t.mComboBox(IDC_PRESETS, presets).m_rect = TRect::mFromSize(kMargin, kMargin, 170, 14);
    auto column = [&t](const auto& rows, int left) {
        for (int row = 0; row < 7; ++row) {
            const int top = kFirstRowTop + kRowStep * row;
            const int value = rows[row].m_value;
            // The label of value 0 holds a line break, so it gets twice the height and starts
            // higher to stay level with its slider.
            const bool twoLines = value == 0;
            t.mStatic(IDC_STATIC, rows[row].m_label).m_rect =
                TRect::mFromSize(left, twoLines ? top - 3 : top + 2, kLabelWidth, twoLines ? 18 : 9);
            t.mSlider(IDC_FIRST_SLIDER + value).m_rect = TRect::mFromSize(left + kSliderLeft, top, kSliderWidth, 15);
            t.mStatic(IDC_STATIC, "up to:").m_rect = TRect::mFromSize(left + kUpToLeft, top + 2, 22, 9);
            t.mStatic(IDC_FIRST_TIME + value, mTimeText(0), NStyle::RightText).m_rect =
                TRect::mFromSize(left + kTimeLeft, top + 2, 15, 9);
            t.mStatic(IDC_STATIC, "sec").m_rect = TRect::mFromSize(left + kSecLeft, top + 2, 16, 9);
        }
    };
    column(kLeftRows, kMargin);
    column(kRightRows, kMargin + kColumnWidth + 5);
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(310, kButtonTop, 50, 14);
    t.mButton(IDCANCEL, "Cancel", 0).m_rect = TRect::mFromSize(366, kButtonTop, 50, 14);
    t.mButton(IDC_DEFAULT, "Default", 0).m_rect = TRect::mFromSize(422, kButtonTop, 50, 14);
    return t;
}

std::string CLevelSettingsDlg::mTimeText(int value)
{
    const int seconds = value == 0 ? 1 : kSecondsPerLevel * value;
    return (seconds < 10 ? " " : "") + std::to_string(seconds);
}

void CLevelSettingsDlg::mValuesToProfile()
{
    TValues values{};
    for (int i = 0; i < kValueCount; ++i)
        values[static_cast<std::size_t>(i)] = m_values[i];
    m_profile.m_levels = NLevelPresets::mLevelsOf(values);
}

void CLevelSettingsDlg::mLoadPreset(int preset)
{
    // Custom Play starts from the values of Immediate Play.
    const int table = preset == kCustomPlay ? 0 : preset - kImmediatePlay;
    // For the default preset the table index is -1, but the conditional then takes the default
    // level and never looks up a preset.
    for (int i = 0; i < kValueCount; ++i)
        m_values[i] = preset == kDefaultPlay ? std::max(m_defaultLevel, 0)
                                              : NLevelPresets::kPresets.at(static_cast<std::size_t>(table))
                                                    .m_values[static_cast<std::size_t>(i)];
    mValuesToProfile();
}

int CLevelSettingsDlg::mFindPreset() const
{
    // Compares the fourteen values with those a function gives by index, stopping at the first
    // difference.
    auto equals = [this](auto&& valueOf) {
        for (int i = 0; i < kValueCount; ++i)
            if (m_values[i] != valueOf(static_cast<std::size_t>(i)))
                return false;
        return true;
    };
    // The default is tested first, so it wins when a preset holds the same values. A negative
    // default level matches no slider value, and the search goes on to the presets.
    if (equals([this](std::size_t) { return m_defaultLevel; }))
        return kDefaultPlay;
    for (std::size_t table = 0; table < NLevelPresets::kPresets.size(); ++table)
        if (equals([table](std::size_t i) { return NLevelPresets::kPresets[table].m_values[i]; }))
            return kImmediatePlay + static_cast<int>(table);
    return kCustomPlay;
}

bool CLevelSettingsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Has to be saved before a preset can write to the profile, or Cancel would have nothing to go
    // back to.
    m_openedWith = m_profile.m_levels;
    const TValues values = NLevelPresets::mValuesOf(m_openedWith);
    for (int i = 0; i < kValueCount; ++i)
        m_values[i] = values[static_cast<std::size_t>(i)];
    mShowValues();
    // Works on m_values, so it must come after they are loaded from the profile.
    m_preset = mFindPreset();
    mSetCurSel(IDC_PRESETS, m_preset);
    return true;
}

void CLevelSettingsDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mComboIndex(IDC_PRESETS, m_preset);
}

void CLevelSettingsDlg::mShowTime(int index)
{
    mSetDlgItemText(IDC_FIRST_TIME + index, mTimeText(m_values[index]));
}

void CLevelSettingsDlg::mShowValues()
{
    for (int i = 0; i < kValueCount; ++i) {
        const int id = IDC_FIRST_SLIDER + i;
        // Each slider gets its own stretch of positions: slider 2 runs from 201 for value 0 to 241
        // for value 40.
        mSetSliderRange(id, SliderPosition(i, 0), SliderPosition(i, kMaxValue));
        mSetSliderSteps(id, kLineSize, kPageSize, kTickFrequency);
        m_sliderPositions[static_cast<std::size_t>(i)] = SliderPosition(i, m_values[i]);
        mSetSliderPos(id, m_sliderPositions[static_cast<std::size_t>(i)]);
        mShowTime(i);
    }
}

void CLevelSettingsDlg::OnPresetChanged()
{
    // Reads the list's selection into m_preset; with nothing selected the values and the profile
    // stay unchanged.
    if (!mUpdateData(true) || m_preset < 0)
        return;
    mLoadPreset(m_preset);
    // The sliders and times still show the old values until this call.
    mShowValues();
}

void CLevelSettingsDlg::OnSliderMoved(int id)
{
    const int position = mSliderPos(id);
    // The index comes from the position and not from the id, so it is right just as long as the
    // ranges set in mShowValues match SliderPosition.
    const int index = position / kSliderBase;
    m_values[index] = position % kSliderBase - 1;
    m_sliderPositions.at(static_cast<std::size_t>(index)) = position;
    mShowTime(index);
    // One moved slider can leave a preset or land on one, so the list is matched again. The
    // profile is not touched here; it gets slider changes in OnOK.
    m_preset = mFindPreset();
    mSetCurSel(IDC_PRESETS, m_preset);
}

void CLevelSettingsDlg::OnDefault()
{
    m_preset = kDefaultPlay;
    mSetCurSel(IDC_PRESETS, m_preset);
    mLoadPreset(m_preset);
    mShowValues();
    // The button also confirms: the default levels are stored and the dialog closes.
    OnOK();
}

void CLevelSettingsDlg::OnOK()
{
    // Needed for values set by slider, which have reached m_values but not yet the profile.
    mValuesToProfile();
    CDialogBase::OnOK();
}

void CLevelSettingsDlg::OnCancel()
{
    // Undoes the presets that mLoadPreset has already written to the profile.
    m_profile.m_levels = m_openedWith;
    CDialogBase::OnCancel();
}
