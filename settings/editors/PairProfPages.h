#pragma once

// The pair-profile wizard: a first page with the profile's name, bidding
// system, kind of two-level openings, bidding aggressiveness and the way to
// the carding pages, then one page per subject of the bidding conventions.
//
// Every page works on the working profile itself: a click sets its slot
// through the bidding-system settings, which fix what follows from it, and
// the page then shows every row again from the profile (a row that does not
// apply is hidden, a value that cannot be chosen is greyed, a box that
// another setting holds is greyed). The main frame decides what is kept
// when the wizard ends.

#include "platform/ui/PropertySheet.h"
#include "settings/PairProfile.h"

#include <memory>
#include <string>
#include <vector>

class CPairProfileFiles;

// What every page of one wizard shares.
struct TProfileWizardState {
    CPairProfile* m_working = nullptr;
    std::string* m_workingName = nullptr;
    // Where a new profile's name is looked up before it replaces a file.
    const CPairProfileFiles* m_files = nullptr;
    bool m_newProfile = false;
};

// One row of a page: the controls bound to one slot.
struct TProfileRow {
    enum EKind { Radio, Check, Combo };
    struct TButton {
        int m_id;
        const char* m_text;
        int m_value;
        bool m_alwaysHidden = false;
    };
    int m_slot;
    EKind m_kind;
    std::vector<const char*> m_labels;
    // Radio buttons in index order; a check box or combo box is the one
    // entry (its value: the check box's "on" value, the combo's base).
    std::vector<TButton> m_buttons;
    int m_offValue = 0;
    std::vector<std::string> m_items; // combo boxes
    bool m_neverHidden = false;
    bool m_newColumn = false;
    const char* m_under = nullptr; // a text under the last button
};

// The finish check every page makes: a new profile may not silently take
// the name of a profile that exists.
class CProfileWizardPage : public CPropertyPageBase {
public:
    using CPropertyPageBase::CPropertyPageBase;
    TProfileWizardState* m_state = nullptr;
    bool OnWizardFinish() override;

protected:
    CPairProfile& mWorking() { return *m_state->m_working; }
    // Writes the value through the settings; a refusal is told.
    void mSetSlot(int slot, int value);
};

// The eight pages of conventions share this: a table of rows.
class CPairProfPageBase : public CProfileWizardPage {
public:
    enum EPlace { kMiddle, kCompetitive, kLast };
    CPairProfPageBase(int id, const char* caption, std::vector<TProfileRow> rows, EPlace place = kMiddle);

    bool OnSetActive() override;
    void mRefresh();
    const std::vector<TProfileRow>& mRows() const { return m_rows; }
    // One member per row: radio index (-1 none), check state or combo index.
    std::vector<int> m_values;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnRow(std::size_t row);
    // The ids of the row's labels, buttons and text under them.
    std::vector<int> mRowControls(std::size_t row) const;

    std::vector<TProfileRow> m_rows;
    EPlace m_place;
};

class CPairProfPage1 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 156;
    CPairProfPage1();
};
class CPairProfPage2 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 157;
    CPairProfPage2();
};
class CPairProfPage2A final : public CPairProfPageBase {
public:
    static constexpr int IDD = 1196;
    CPairProfPage2A();
};
class CPairProfPage3 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 158;
    CPairProfPage3();
};
class CPairProfPage4 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 159;
    CPairProfPage4();
};
class CPairProfPage5 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 160;
    CPairProfPage5();
};
class CPairProfPage6 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 161;
    static constexpr int IDC_JACKS_GHESTEM = 2075;
    CPairProfPage6();
};
class CPairProfPage7 final : public CPairProfPageBase {
public:
    static constexpr int IDD = 162;
    CPairProfPage7();
};

class CPairProfPage0 final : public CProfileWizardPage {
public:
    static constexpr int IDD = 163;
    static constexpr int IDC_NAME = 1860;
    static constexpr int IDC_SYSTEM = 1861;
    static constexpr int IDC_OVERCALLING = 1863;
    static constexpr int IDC_PREEMPTING = 1864;
    static constexpr int IDC_OPENING = 1865;
    static constexpr int IDC_PLAY_SIGNALS = 2142;
    static constexpr int IDC_STRONG_TWOS = 2201;
    static constexpr int kMaxNameLength = 32;

    CPairProfPage0();
    static CDialogTemplate mMakeTemplate();

    bool OnSetActive() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;
    void mRefresh();

    int m_system = -1;
    int m_twoLevel = -1;
    int m_opening = -1;
    int m_overcalling = -1;
    int m_preempting = -1;
    std::string m_profileName;
    bool m_isExistingProfile = false;
    CPropertyPageBase* m_precisionPage = nullptr;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnSelchangeBiddingSystem();
    void OnTwoLevelOpenings();
    void OnSelchangeRiskiness();
    void OnPlaySignals();
    void mStoreName();
};

// The wizard as the main frame runs it: the sheet ("Convention Card") with
// its nine pages, the Precision page only while the system is Precision.
class CPairProfileWizard {
public:
    CPairProfileWizard(CPairProfile& working, std::string& workingName, const CPairProfileFiles& files,
                       CWindowBase* parent);
    ~CPairProfileWizard();
    // Edits the shown profile (its name kept and greyed) or makes a new one
    // from it (the name "New Profile Name" to replace). ID_WIZFINISH when
    // the user finished.
    int mRun(bool existingProfile);

    CPropertySheetBase& mSheet() { return *m_sheet; }

private:
    TProfileWizardState m_state;
    std::unique_ptr<CPropertySheetBase> m_sheet;
    CPairProfPage0 m_page0;
    CPairProfPage1 m_page1;
    CPairProfPage2 m_page2;
    CPairProfPage2A m_page2A;
    CPairProfPage3 m_page3;
    CPairProfPage4 m_page4;
    CPairProfPage5 m_page5;
    CPairProfPage6 m_page6;
    CPairProfPage7 m_page7;
};
