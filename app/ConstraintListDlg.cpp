/*
 * Edits a list of CMeaning records one at a time through a single set of controls. The tables
 * below pair each control row with a member of CMeaning, and the same tables drive the layout, the
 * range checks and the copying in both directions. Data goes from a record into the dialog's own
 * fields (mFieldsFrom), then to the controls (mUpdateData), and comes back through mStoreFields.
 * "Next", "Previous" and "OK" store the current record before they go on, while "Reset" and
 * "Remove" do not. m_index must stay a valid index into m_records, which is never empty.
 */
#include "app/ConstraintListDlg.h"


#include <string>

namespace {

using TRangeField = TRange CMeaning::*;
using TSuitRangeField = CFixedLenVecSuit4<TRange> CMeaning::*;
using TSuitMarkField = CFixedLenVecSuit4<int> CMeaning::*;

// A row of the whole-hand ranges: its label, the member of CMeaning it edits and the highest value
// either end may take.
struct THandRange {
    const char* m_name;
    TRangeField m_field;
    int m_limit;
};
// The position in the table is the row number and also picks the control ids through mHandRangeId.
// The point limit 37 is the most a hand of 13 cards can hold: four aces, kings and queens and one
// jack, 16 + 12 + 8 + 1. Tricks are counted in halves, hence 13 x 2 = 26.
const THandRange kHandRangeFields[CConstraintListDlg::kHandRanges] = {
    {"Total points", &CMeaning::m_tpRange, 37},     {"High card points", &CMeaning::m_hcpRange, 37},
    {"Playing tricks x 2", &CMeaning::m_tricksX2Range, 26}, {"Aces", &CMeaning::m_aceCount, 4},
    {"Kings", &CMeaning::m_kingCount, 4},           {"Key cards", &CMeaning::m_keycardCount, 6}};

struct TSuitRange {
    const char* m_name;
    TSuitRangeField m_field;
    int m_limit;
};
// As above, but each member holds one range per suit. The limit 10 for points is ace, king, queen
// and jack of one suit, 4 + 3 + 2 + 1.
const TSuitRange kSuitRangeFields[CConstraintListDlg::kSuitRanges] = {{"Length", &CMeaning::m_lengthRanges, 13},
                                                                 {"High card points", &CMeaning::m_suitHcpRanges, 10},
                                                                 {"Honours", &CMeaning::m_honourRanges, 5},
                                                                 {"Stoppers", &CMeaning::m_stopperRanges, 3}};

struct TSuitMark {
    const char* m_name;
    TSuitMarkField m_field;
};
const TSuitMark kSuitMarkFields[CConstraintListDlg::kSuitMarks] = {{"First round control", &CMeaning::m_firstRoundControl},
                                                              {"Second round control", &CMeaning::m_secondRoundControl},
                                                              {"Ace", &CMeaning::m_aceMark},
                                                              {"King", &CMeaning::m_kingMark},
                                                              {"Lead wanted", &CMeaning::m_leadMark}};

struct TTrumpMark {
    const char* m_name;
    int CMeaning::*m_field;
};
// Single marks of the whole hand; "Balanced" shares the table because it is stored and shown in
// the same way.
const TTrumpMark kTrumpMarkFields[4] = {{"Two of the top three trumps", &CMeaning::m_trump23},
                                   {"Ace or king of trumps", &CMeaning::m_trump12},
                                   {"Queen of trumps", &CMeaning::m_trumpQueen},
                                   {"Balanced", &CMeaning::m_trumpMark4}};

// In the order of the suit index that the records' per-suit vectors are read with, clubs at 0.
const char* const kSuitNames[4] = {"Clubs", "Diamonds", "Hearts", "Spades"};
// A mark's field: not stated, yes, no.
const std::vector<std::string> kMarkItems{"Any", "Yes", "No"};
constexpr int kMarkNo = 2;

int FieldOfMark(int mark)
{
    return mark == CMeaning::DENIED ? kMarkNo : mark;
}

// The inverse of FieldOfMark. A change to the order of kMarkItems must be made in both.
int MarkOfField(int field)
{
    return field == kMarkNo ? CMeaning::DENIED : field;
}

// Layout in dialog units: the whole hand on the left, the suits in four
// columns on the right, the list's buttons along the bottom.
constexpr int kRowStep = 14;
constexpr int kFirstRow = 22;
constexpr int kRangeWidth = 18;
constexpr int kLeftLabel = 7;
constexpr int kLeftLabelWidth = 66;
constexpr int kLeftFields = 74;
// Equal to the width of a range, 18 + 4 + 18, so that combo boxes and ranges line up in the suit
// columns.
constexpr int kMarkComboWidth = 40;
// The combo boxes of the trump marks and the keycard suit, after their
// longer labels.
constexpr int kTrumpFields = 110;
constexpr int kSuitLabel = 153;
constexpr int kSuitLabelWidth = 74;
constexpr int kSuitColumns = 228;
constexpr int kSuitColumnStep = 44;
// Clears the lowest row, the keycard suit: it is row 10, so it starts at 22 + 14 x 10 = 162 and
// ends at 174.
constexpr int kBottomRow = 176;

// A range takes two control ids, id for the lower end and id + 1 for the upper, so the ids of
// neighbouring ranges must be at least two apart. ExchangeRange relies on the same pairing.
void AddRange(CDialogTemplate& t, int id, int left, int top)
{
    t.mEdit(id, 0, 2).m_rect = TRect::mFromSize(left, top, kRangeWidth, 12);
    t.mStatic(IDC_STATIC, "-", NStyle::CenterText).m_rect = TRect::mFromSize(left + kRangeWidth, top + 2, 4, 9);
    t.mEdit(id + 1, 0, 2).m_rect = TRect::mFromSize(left + kRangeWidth + 4, top, kRangeWidth, 12);
}

void ExchangeRange(CDataExchange& dx, int id, CConstraintListDlg::TFieldRange& range, int limit)
{
    dx.mText(id, range.m_min);
    dx.mMinMaxInt(range.m_min, 0, limit);
    dx.mText(id + 1, range.m_max);
    dx.mMinMaxInt(range.m_max, 0, limit);
}

} // namespace

CConstraintListDlg::CConstraintListDlg(std::vector<CMeaning> records, CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_records(std::move(records))
{
    // An empty list becomes one default record, so that OnInitDialog can read m_records[0] and
    // there is a record to edit.
    if (m_records.empty())
        m_records.emplace_back();
    mOnCommand(kResetId, [this] { OnReset(); });
    mOnCommand(kNextId, [this] { OnNext(); });
    mOnCommand(kPreviousId, [this] { OnPrevious(); });
    mOnCommand(kRemoveId, [this] { OnRemove(); });
}

CDialogTemplate CConstraintListDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Hand Descriptions", TSize{406, 196});
    t.mStatic(IDC_STATIC, "Whole hand").m_rect = TRect::mFromSize(kLeftLabel, 8, kLeftLabelWidth, 9);
    for (int kind = 0; kind < kHandRanges; ++kind) {
        const int top = kFirstRow + kRowStep * kind;
        t.mStatic(IDC_STATIC, kHandRangeFields[kind].m_name).m_rect =
            TRect::mFromSize(kLeftLabel, top + 2, kLeftLabelWidth, 9);
        AddRange(t, mHandRangeId(kind), kLeftFields, top);
    }
    for (int mark = 0; mark < 4; ++mark) {
        const int top = kFirstRow + kRowStep * (kHandRanges + mark);
        t.mStatic(IDC_STATIC, kTrumpMarkFields[mark].m_name).m_rect = TRect::mFromSize(kLeftLabel, top + 2, kTrumpFields - kLeftLabel - 2, 9);
        t.mComboBox(mTrumpMarkId(mark), kMarkItems).m_rect = TRect::mFromSize(kTrumpFields, top, kMarkComboWidth, 12);
    }
    const int keycardTop = kFirstRow + kRowStep * (kHandRanges + 4);
    t.mStatic(IDC_STATIC, "Keycard suit").m_rect = TRect::mFromSize(kLeftLabel, keycardTop + 2, kTrumpFields - kLeftLabel - 2, 9);
    t.mComboBox(kKeycardSuitId, {"Clubs", "Diamonds", "Hearts", "Spades", "None"}).m_rect =
        TRect::mFromSize(kTrumpFields, keycardTop, kMarkComboWidth, 12);

    for (int suit = 0; suit < 4; ++suit)
        t.mStatic(IDC_STATIC, kSuitNames[suit], NStyle::CenterText).m_rect =
            TRect::mFromSize(kSuitColumns + kSuitColumnStep * suit, 8, kMarkComboWidth, 9);
    for (int kind = 0; kind < kSuitRanges; ++kind) {
        const int top = kFirstRow + kRowStep * kind;
        t.mStatic(IDC_STATIC, kSuitRangeFields[kind].m_name).m_rect =
            TRect::mFromSize(kSuitLabel, top + 2, kSuitLabelWidth, 9);
        for (int suit = 0; suit < 4; ++suit)
            AddRange(t, mSuitRangeId(kind, suit), kSuitColumns + kSuitColumnStep * suit, top);
    }
    for (int kind = 0; kind < kSuitMarks; ++kind) {
        const int top = kFirstRow + kRowStep * (kSuitRanges + kind);
        t.mStatic(IDC_STATIC, kSuitMarkFields[kind].m_name).m_rect =
            TRect::mFromSize(kSuitLabel, top + 2, kSuitLabelWidth, 9);
        for (int suit = 0; suit < 4; ++suit)
            t.mComboBox(mSuitMarkId(kind, suit), kMarkItems).m_rect =
                TRect::mFromSize(kSuitColumns + kSuitColumnStep * suit, top, kMarkComboWidth, 12);
    }

    t.mStatic(kPositionId, "1 of 1").m_rect = TRect::mFromSize(kLeftLabel, kBottomRow + 3, 60, 9);
    const std::pair<int, const char*> buttons[6] = {{kPreviousId, "&Previous"}, {kNextId, "&Next"},
                                                    {kRemoveId, "Re&move"},     {kResetId, "&Reset"},
                                                    {IDOK, "OK"},               {IDCANCEL, "Cancel"}};
    // The buttons run from 80 to 80 + 54 x 5 + 50 = 400, inside the dialog's width of 406 and
    // right of the position text.
    for (int i = 0; i < 6; ++i)
        t.mButton(buttons[i].first, buttons[i].second, buttons[i].first == IDOK ? NStyle::DefaultButton : 0).m_rect =
            TRect::mFromSize(80 + 54 * i, kBottomRow, 50, 14);
    return t;
}

bool CConstraintListDlg::OnInitDialog()
{
    m_index = 0;
    // The fields are filled before the base class initialises the dialog, since no later step here
    // sends them to the controls.
    mFieldsFrom(m_records[0]);
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    mEnableControl(kPreviousId, false);
    // Off at the start in either case: a single record must stay, and with several the first is
    // not the last, the only one that can be removed.
    mEnableControl(kRemoveId, false);
    mShowPosition();
    return true;
}

// Runs in both directions, between the controls and the dialog's fields; the records themselves
// are not touched here.
void CConstraintListDlg::DoDataExchange(CDataExchange& dx)
{
    for (int kind = 0; kind < kHandRanges; ++kind)
        ExchangeRange(dx, mHandRangeId(kind), m_handRanges[kind], kHandRangeFields[kind].m_limit);
    for (int mark = 0; mark < 4; ++mark)
        dx.mComboIndex(mTrumpMarkId(mark), m_trumpMarks[mark]);
    // The list's last line, "None", stands for the no-suit value.
    int keycardLine = m_keycardSuit == kNoKeycardSuit ? 4 : m_keycardSuit;
    dx.mComboIndex(kKeycardSuitId, keycardLine);
    // When saving, "None" arrives as 4 and stays so until mStoreFields converts it. When loading,
    // the field keeps its value and only the local copy is translated.
    if (dx.mIsSaving())
        m_keycardSuit = keycardLine;
    for (int kind = 0; kind < kSuitRanges; ++kind)
        for (int suit = 0; suit < 4; ++suit)
            ExchangeRange(dx, mSuitRangeId(kind, suit), m_suitRanges[kind][suit], kSuitRangeFields[kind].m_limit);
    for (int kind = 0; kind < kSuitMarks; ++kind)
        for (int suit = 0; suit < 4; ++suit)
            dx.mComboIndex(mSuitMarkId(kind, suit), m_suitMarks[kind][suit]);
}

// Fills the dialog's fields only. The controls go on showing the old values until
// mUpdateData(false) follows.
void CConstraintListDlg::mFieldsFrom(const CMeaning& record)
{
    for (int kind = 0; kind < kHandRanges; ++kind) {
        const TRange& range = record.*(kHandRangeFields[kind].m_field);
        m_handRanges[kind] = {range.m_min, range.m_max};
    }
    for (int mark = 0; mark < 4; ++mark)
        m_trumpMarks[mark] = FieldOfMark(record.*(kTrumpMarkFields[mark].m_field));
    m_keycardSuit = record.m_keycardSuit;
    for (int kind = 0; kind < kSuitRanges; ++kind)
        for (int suit = 0; suit < 4; ++suit) {
            // The member pointer picks the per-suit vector first, then the index picks the suit;
            // the parentheses are needed because [] binds tighter than .*.
            const TRange& range = (record.*(kSuitRangeFields[kind].m_field))[suit];
            m_suitRanges[kind][suit] = {range.m_min, range.m_max};
        }
    for (int kind = 0; kind < kSuitMarks; ++kind)
        for (int suit = 0; suit < 4; ++suit)
            m_suitMarks[kind][suit] = FieldOfMark((record.*(kSuitMarkFields[kind].m_field))[suit]);
}

// Reads the controls into the fields and then into the current record. When a value is refused it
// returns false before the record is touched, so callers must stay on that record.
bool CConstraintListDlg::mStoreFields()
{
    if (!mUpdateData(true))
        return false;
    CMeaning& record = m_records[static_cast<std::size_t>(m_index)];
    for (int kind = 0; kind < kHandRanges; ++kind)
        record.*(kHandRangeFields[kind].m_field) = TRange(m_handRanges[kind].m_min, m_handRanges[kind].m_max);
    for (int mark = 0; mark < 4; ++mark)
        record.*(kTrumpMarkFields[mark].m_field) = MarkOfField(m_trumpMarks[mark]);
    if (m_keycardSuit == 4)
        m_keycardSuit = kNoKeycardSuit;
    record.m_keycardSuit = m_keycardSuit;
    for (int kind = 0; kind < kSuitRanges; ++kind)
        for (int suit = 0; suit < 4; ++suit)
            (record.*(kSuitRangeFields[kind].m_field))[suit] =
                TRange(m_suitRanges[kind][suit].m_min, m_suitRanges[kind][suit].m_max);
    for (int kind = 0; kind < kSuitMarks; ++kind)
        for (int suit = 0; suit < 4; ++suit)
            (record.*(kSuitMarkFields[kind].m_field))[suit] = MarkOfField(m_suitMarks[kind][suit]);
    return true;
}

void CConstraintListDlg::mLoadFields()
{
    mFieldsFrom(m_records[static_cast<std::size_t>(m_index)]);
    mUpdateData(false);
}

void CConstraintListDlg::mShowPosition()
{
    mSetDlgItemText(kPositionId, std::to_string(m_index + 1) + " of " + std::to_string(m_records.size()));
}

void CConstraintListDlg::OnReset()
{
    // The record itself waits for the next store.
    mFieldsFrom(CMeaning{});
    mUpdateData(false);
}

void CConstraintListDlg::OnNext()
{
    // A refused value keeps the user on the record to mend it.
    if (!mStoreFields())
        return;
    ++m_index;
    // Past the end the list grows by one. From record 2 of 2, m_index becomes 2, the list is
    // resized to 3, and the position reads "3 of 3".
    if (m_index >= static_cast<int>(m_records.size())) {
        m_records.resize(static_cast<std::size_t>(m_index) + 1);
        // The new record is a default one, so the reset fields match what it already holds.
        OnReset();
    } else {
        mLoadFields();
    }
    mEnableControl(kPreviousId, true);
    // Only the last record can be removed. No disabling is needed otherwise, since the button is
    // already off when an earlier record is left.
    if (m_index == static_cast<int>(m_records.size()) - 1)
        mEnableControl(kRemoveId, true);
    mShowPosition();
}

void CConstraintListDlg::OnPrevious()
{
    // The store comes first, so at the first record the fields are still checked and saved
    // although the dialog does not move.
    if (!mStoreFields() || m_index == 0)
        return;
    --m_index;
    mLoadFields();
    mEnableControl(kPreviousId, m_index > 0);
    // After a step back there is at least one record behind this one, so it cannot be the last.
    mEnableControl(kRemoveId, false);
    mShowPosition();
}

// Drops the last record and shows the one before it. The fields are not stored first, so a refused
// value in the record being dropped does not hold the user there.
void CConstraintListDlg::OnRemove()
{
    const int count = static_cast<int>(m_records.size());
    // Removing a record from the middle would renumber those after it, and removing the only one
    // would leave m_index without a record; both cases just turn the button off.
    if (count <= 1 || m_index != count - 1) {
        mEnableControl(kRemoveId, false);
        return;
    }
    // Moved before the pop so that m_index stays in range: with 3 records it goes from 2 to 1, two
    // remain, and "2 of 2" is shown with the button still enabled.
    --m_index;
    m_records.pop_back();
    mLoadFields();
    mEnableControl(kRemoveId, m_records.size() > 1);
    mEnableControl(kPreviousId, m_index > 0);
    mShowPosition();
}

void CConstraintListDlg::OnOK()
{
    // Only the current record needs storing, as the others were stored when the user moved off
    // them. A refused value keeps the dialog open.
    if (mStoreFields())
        mEndDialog(IDOK);
}
