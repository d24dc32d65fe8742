#pragma once

// The six pages of the sheet "Select conventions you would like to practice":
// one page per convention, whose check boxes choose what to practise. The
// practice start presets their members before the sheet and reads them
// after it. The Stayman and Jacoby Transfers pages also show the North-South
// 1NT range and change it at once when the user picks the other range, also
// when the sheet is later cancelled.

#include "platform/ui/PropertySheet.h"

class CPairProfile;

// The Stayman and Jacoby Transfers pages: the 1NT range of the North-South
// profile as the radio pair "15 to 17" / "16 to 18".
class COneNTRangePage : public CPropertyPageBase {
public:
    // 0 "15 to 17", 1 "16 to 18".
    int m_oneNTRange = 1;

    // 0 for any range up to 15 to 17 (slot values 17 to 22), else 1.
    static int mRangeChoice(const CPairProfile& northSouth);

protected:
    COneNTRangePage(CDialogTemplate dialogTemplate, CPairProfile& northSouth, int firstRadioId);
    // Each time the page is shown it reads the range from the profile.
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange& dx) override;
    virtual void mExchangeChecks(CDataExchange& dx) = 0;

private:
    void On1NTRange();

    CPairProfile& m_northSouth;
    int m_firstRadioId;
};

class COptionsPage1 final : public COneNTRangePage {
public:
    static constexpr int IDD = 151;
    static constexpr int IDC_PRACTICE_BID = 2511;
    static constexpr int IDC_PRACTICE_RESPONSE = 2512;
    static constexpr int IDC_PRACTICE_REBID = 2513;
    static constexpr int IDC_KNOWS_JACOBY = 2514;
    static constexpr int IDC_GARBAGE_STAYMAN = 2515;
    static constexpr int IDC_RANGE_15_17 = 2525;
    static constexpr int IDC_RANGE_16_18 = 2526;

    explicit COptionsPage1(CPairProfile& northSouth);

    int m_practiceBid = 0;
    int m_practiceResponse = 0;
    int m_practiceRebid = 0;
    int m_includeGarbageStayman = 0;
    int m_knowsJacobyTransfers = 0;

protected:
    void mExchangeChecks(CDataExchange& dx) override;
};

class COptionsPage2 final : public COneNTRangePage {
public:
    static constexpr int IDD = 152;
    static constexpr int IDC_PRACTICE_BID = 2514;
    static constexpr int IDC_PRACTICE_RESPONSE = 2515;
    static constexpr int IDC_PRACTICE_REBID = 2516;
    static constexpr int IDC_RANGE_15_17 = 2527;
    static constexpr int IDC_RANGE_16_18 = 2528;

    explicit COptionsPage2(CPairProfile& northSouth);

    int m_practiceBid = 0;
    int m_practiceResponse = 0;
    int m_practiceRebid = 0;

protected:
    void mExchangeChecks(CDataExchange& dx) override;
};

// The four pages with a making and a responding choice only.
class CTwoChoicePage : public CPropertyPageBase {
public:
    int m_practiceMaking = 0;
    int m_practiceResponding = 0;

    int mMakingId() const { return m_makingId; }
    int mRespondingId() const { return m_respondingId; }

protected:
    CTwoChoicePage(int templateId, const char* caption, const char* group, int makingId, const char* making,
                   int respondingId, const char* responding);
    void DoDataExchange(CDataExchange& dx) override;

private:
    int m_makingId;
    int m_respondingId;
};

class COptionsPage3 final : public CTwoChoicePage {
public:
    static constexpr int IDD = 153;
    COptionsPage3();
};

class COptionsPage4 final : public CTwoChoicePage {
public:
    static constexpr int IDD = 154;
    COptionsPage4();
};

class COptionsPage5 final : public CTwoChoicePage {
public:
    static constexpr int IDD = 155;
    COptionsPage5();
};

class COptionsPage6 final : public CTwoChoicePage {
public:
    static constexpr int IDD = 1204;
    COptionsPage6();
};
