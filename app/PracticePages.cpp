/*
 * Builds the practice pages from templates made in code and carries their check boxes and radio
 * choice between the controls and the page members. Each page passes its finished template and
 * control ids to a base class, which does the data exchange. The two pages with a 1NT range work
 * on the same North-South profile by reference, so a range chosen on one shows on the other when
 * that one is next activated. The remaining four pages differ only in their ids and texts.
 */
#include "app/PracticePages.h"

#include "bidding/ConventionSettings.h"
#include "settings/PairProfile.h"

namespace {

// Slot 2 holds 17 (10-12) .. 22 (15-17) for the ranges up to 15-17.
constexpr int kHighestLowRange = ONE_NT_15_17;

} // namespace

// ---- The 1NT range ----

COneNTRangePage::COneNTRangePage(CDialogTemplate dialogTemplate, CPairProfile& northSouth, int firstRadioId)
    : CPropertyPageBase(std::move(dialogTemplate)), m_northSouth(northSouth), m_firstRadioId(firstRadioId)
{
    // One handler serves both radio buttons, so their ids must be consecutive, as 2525 and 2526
    // are.
    mOnCommandRange(firstRadioId, firstRadioId + 1, [this](int) { On1NTRange(); });
}

int COneNTRangePage::mRangeChoice(const CPairProfile& northSouth)
{
    const int range = northSouth.m_conventions.mGetSlot(ONE_NT_OPENING_RANGE);
    // Slot 17 (10-12) and slot 22 (15-17) both give 0. A value above 22, or one below 17, gives 1.
    return range >= ONE_NT_10_12 && range <= kHighestLowRange ? 0 : 1;
}

bool COneNTRangePage::OnSetActive()
{
    // Saves the current ticks first, because the later mUpdateData(false) writes every member back
    // to its control and would undo unsaved ones. This call also overwrites m_oneNTRange, so the
    // profile is read after it.
    mUpdateData(true);
    m_oneNTRange = mRangeChoice(m_northSouth);
    mUpdateData(false);
    return CPropertyPageBase::OnSetActive();
}

void COneNTRangePage::DoDataExchange(CDataExchange& dx)
{
    // The derived page exchanges its own check boxes here, in both directions, so one mUpdateData
    // call covers them and the radio pair together.
    mExchangeChecks(dx);
    dx.mRadio(m_firstRadioId, m_oneNTRange);
}

void COneNTRangePage::On1NTRange()
{
    mUpdateData(true);
    // The pair knows only two ranges: a profile holding 10-12 shows as "15 to 17" and keeps its
    // value until this handler runs with choice 0, which stores 15-17.
    m_northSouth.m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, m_oneNTRange == 1 ? ONE_NT_16_18 : ONE_NT_15_17,
                                        false);
    mUpdateData(false);
}

// ---- Stayman ----

namespace {

CDialogTemplate StaymanTemplate()
{
    CDialogTemplate t(COptionsPage1::IDD, "Stayman");
    t.mBeginGroup("Stayman Convention");
    t.mCheckBox(COptionsPage1::IDC_PRACTICE_BID, "Practice bidding Stayman");
    t.mCheckBox(COptionsPage1::IDC_PRACTICE_RESPONSE, "Practice responding to Stayman");
    t.mCheckBox(COptionsPage1::IDC_PRACTICE_REBID, "Practice rebidding after bidding Stayman");
    t.mCheckBox(COptionsPage1::IDC_GARBAGE_STAYMAN, "Include Garbage Stayman deals?");
    t.mCheckBox(COptionsPage1::IDC_KNOWS_JACOBY, "Are you familiar with Jacoby Transfers?");
    t.mEndGroup();
    return t;
}

// Control ids are unique only within a page: 2514 is the first practice box here but the Jacoby
// question on the Stayman page.
CDialogTemplate JacobyTemplate()
{
    CDialogTemplate t(COptionsPage2::IDD, "Jacoby Transfers");
    t.mBeginGroup("Jacoby Transfer Convention");
    t.mCheckBox(COptionsPage2::IDC_PRACTICE_BID, "Practice making Jacoby Transfer Bids");
    t.mCheckBox(COptionsPage2::IDC_PRACTICE_RESPONSE, "Practice responding to a Jacoby Transfer");
    t.mCheckBox(COptionsPage2::IDC_PRACTICE_REBID, "Practice rebidding after a Jacoby Transfer");
    t.mEndGroup();
    return t;
}

CDialogTemplate WithRange(CDialogTemplate t, int firstRadioId)
{
    t.mBeginGroup("1NT Range");
    // The Group style starts a new radio group, so the two ranges exclude each other. The first
    // button stands for 0 in m_oneNTRange, the second for 1.
    t.mRadio(firstRadioId, "15 to 17", NStyle::Group);
    t.mRadio(firstRadioId + 1, "16 to 18");
    t.mEndGroup();
    return t;
}

} // namespace

// The template is complete before the base class is constructed, which is why free functions build
// it.
COptionsPage1::COptionsPage1(CPairProfile& northSouth)
    : COneNTRangePage(WithRange(StaymanTemplate(), IDC_RANGE_15_17), northSouth, IDC_RANGE_15_17)
{
}

void COptionsPage1::mExchangeChecks(CDataExchange& dx)
{
    dx.mCheck(IDC_PRACTICE_BID, m_practiceBid);
    dx.mCheck(IDC_PRACTICE_RESPONSE, m_practiceResponse);
    dx.mCheck(IDC_PRACTICE_REBID, m_practiceRebid);
    dx.mCheck(IDC_GARBAGE_STAYMAN, m_includeGarbageStayman);
    dx.mCheck(IDC_KNOWS_JACOBY, m_knowsJacobyTransfers);
}

COptionsPage2::COptionsPage2(CPairProfile& northSouth)
    : COneNTRangePage(WithRange(JacobyTemplate(), IDC_RANGE_15_17), northSouth, IDC_RANGE_15_17)
{
}

void COptionsPage2::mExchangeChecks(CDataExchange& dx)
{
    dx.mCheck(IDC_PRACTICE_BID, m_practiceBid);
    dx.mCheck(IDC_PRACTICE_RESPONSE, m_practiceResponse);
    dx.mCheck(IDC_PRACTICE_REBID, m_practiceRebid);
}

// ---- The pages with two choices ----

namespace {

CDialogTemplate TwoChoiceTemplate(int templateId, const char* caption, const char* group, int makingId,
                                  const char* making, int respondingId, const char* responding)
{
    CDialogTemplate t(templateId, caption);
    t.mBeginGroup(group);
    t.mCheckBox(makingId, making);
    t.mCheckBox(respondingId, responding);
    t.mEndGroup();
    return t;
}

} // namespace

CTwoChoicePage::CTwoChoicePage(int templateId, const char* caption, const char* group, int makingId,
                               const char* making, int respondingId, const char* responding)
    : CPropertyPageBase(TwoChoiceTemplate(templateId, caption, group, makingId, making, respondingId, responding)),
      m_makingId(makingId), m_respondingId(respondingId)
{
}

// Works through the stored ids, so the derived pages need no exchange code of their own.
void CTwoChoicePage::DoDataExchange(CDataExchange& dx)
{
    dx.mCheck(m_makingId, m_practiceMaking);
    dx.mCheck(m_respondingId, m_practiceResponding);
}

COptionsPage3::COptionsPage3()
    : CTwoChoicePage(IDD, "Weak Two-Bids", "Weak Two-Bids", 2517, "Practice making a Weak Two-Bid", 2518,
                     "Practice responding to a Weak Two-Bid")
{
}

COptionsPage4::COptionsPage4()
    : CTwoChoicePage(IDD, "Michaels Cue-Bids", "Michaels Cue-Bids", 2519, "Practice making a Michaels Cue-Bid", 2520,
                     "Practice responding to a Michaels Cue-Bid")
{
}

COptionsPage5::COptionsPage5()
    : CTwoChoicePage(IDD, "Jacoby 2NT", "Jacoby 2NT Convention", 2521, "Practice making a Jacoby 2NT Bid", 2522,
                     "Practice responding to a Jacoby 2NT Bid")
{
}

// IDD is this class's own constant, 1204, which does not continue the 153 to 155 of the pages
// before it, so a template id cannot be worked out from the page number.
COptionsPage6::COptionsPage6()
    : CTwoChoicePage(IDD, "Negative Doubles", "Negative Doubles Convention", 2523,
                     "Practice making a Negative Double", 2524, "Practice responding to a Negative Double")
{
}
