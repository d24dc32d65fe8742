#pragma once

// The convention card: one partnership's pair profile as the texts of a
// card, the profile files to switch to, a slider for all the thinking-time
// levels at once, and the ways into the profile wizard, the level settings
// and the leads and signals.
//
// It works on the working profile: a profile chosen from the list is read
// into it at once (and kept only when it reads whole); the main frame
// decides after the card closes what the partnership takes over.

#include "platform/ui/DialogBase.h"
#include "settings/editors/ProfileEditing.h"

#include <array>
#include <string>
#include <vector>

class CConventionSettings;

class CConventionCardDlg final : public CDialogBase {
public:
    static constexpr int IDD = 164;
    static constexpr int IDC_PROFILE = 2141;
    static constexpr int IDC_SYSTEM = 2144;
    static constexpr int IDC_ONE_NOTRUMP = 2147;
    static constexpr int IDC_MINORS = 2150;
    static constexpr int IDC_MAJORS = 2151;
    static constexpr int IDC_TWO_LEVEL = 2154;
    static constexpr int IDC_PRECISION = 2156;
    static constexpr int IDC_HIGHER_NOTRUMP = 2159;
    static constexpr int IDC_SLAM = 2161;
    static constexpr int IDC_OTHER = 2166;
    static constexpr int IDC_LEVEL = 1862;
    static constexpr int IDC_LEVEL_NUMBER = 2120;
    static constexpr int IDC_LEVEL_TIME = 2122;
    static constexpr int IDC_THINKING_TIMES = 2148;
    static constexpr int IDC_LEADS_AND_SIGNALS = 2149;
    // The buttons that end the card for the wizard, by the codes they end
    // it with.
    static constexpr int IDC_EDIT_PROFILE = 1723;
    static constexpr int IDC_NEW_PROFILE = 1724;
    static constexpr int kMaxLevelPosition = 41;

    CConventionCardDlg(int partnership, CWindowBase* parent, TProfileEditing editing);
    static CDialogTemplate mMakeTemplate();

    // The nine texts of the card, in the order of kTextIds.
    static constexpr std::array<int, 9> kTextIds = {IDC_SYSTEM,      IDC_ONE_NOTRUMP,    IDC_MINORS,
                                                    IDC_MAJORS,      IDC_TWO_LEVEL,      IDC_HIGHER_NOTRUMP,
                                                    IDC_SLAM,        IDC_OTHER,          IDC_PRECISION};
    static std::array<std::string, 9> mCardTexts(const CConventionSettings& system);
    // The thinking time a slider position stands for ("1 sec", " 9 sec",
    // "1 m  3 sec"), and the position's own text (" 4", "12").
    static std::string mLevelTimeText(int position);
    static std::string mLevelNumberText(int position);
    // The profile files of the folder other than the working name, sorted
    // without regard to case: regular files named "<name>.tqp" whose name
    // does not start with a dot.
    static std::vector<std::string> mProfileNames(const CPairProfileFiles& files, const std::string& workingName);

    void mFillTexts();

    int m_partnership = 0;
    bool m_levelsChanged = false;

protected:
    bool OnInitDialog() override;

private:
    void OnSelchangeProfile();
    void OnHScroll();
    void OnThinkingTimes();
    void OnLeadsAndSignals();
    bool mProfileListEnabled() const;
    void mShowLevel(int position);

    TProfileEditing m_editing;
};
