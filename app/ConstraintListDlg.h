#pragma once

// An editor of a list of hand descriptions, one record at a time: the
// ranges of the whole hand (total and high-card points, playing tricks in
// halves, aces, kings, key cards), its four trump marks and keycard suit,
// and per suit the ranges of length, high-card points, honours and
// stoppers with five marks. Next steps forward and appends a fresh record
// past the last, Previous steps back, Remove drops the last record while it
// is shown, Reset puts the widest values in the fields. Every mark is a
// three-way field: 0 not stated, 1 yes, 2 no (the record's -1). Modal; the
// list given comes back, edited, after OK.

#include "bidding/Meaning.h"
#include "platform/ui/DialogBase.h"

#include <array>
#include <vector>

class CConstraintListDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 1230;
    static constexpr int kResetId = 1320;
    static constexpr int kNextId = 1570;
    static constexpr int kPreviousId = 1571;
    static constexpr int kRemoveId = 1383;
    static constexpr int kPositionId = 2235;

    // The ranges of the whole hand: total points, high-card points, playing
    // tricks x 2, aces, kings, key cards.
    static constexpr int kHandRanges = 6;
    // The ranges of each suit: length, high-card points, honours, stoppers.
    static constexpr int kSuitRanges = 4;
    // The marks of each suit: first- and second-round control, ace, king,
    // lead.
    static constexpr int kSuitMarks = 5;
    static constexpr int kNoKeycardSuit = 5;
    // The edits of the ranges (the minimum; the maximum is the next id), the
    // mark fields and the keycard suit.
    static constexpr int mHandRangeId(int kind) { return 3000 + 2 * kind; }
    static constexpr int mSuitRangeId(int kind, int suit) { return 3020 + 8 * kind + 2 * suit; }
    static constexpr int mTrumpMarkId(int mark) { return 3060 + mark; }
    static constexpr int kKeycardSuitId = 3064;
    static constexpr int mSuitMarkId(int kind, int suit) { return 3070 + 4 * kind + suit; }

    struct TFieldRange {
        int m_min = 0;
        int m_max = 0;
        friend bool operator==(const TFieldRange&, const TFieldRange&) = default;
    };

    // At least one record is edited: an empty list starts with a fresh one.
    explicit CConstraintListDlg(std::vector<CMeaning> records, CWindowBase* parent = nullptr);

    const std::vector<CMeaning>& mRecords() const { return m_records; }
    int mCurrentIndex() const { return m_index; }

    // Reads the controls into the fields (false when a value was refused:
    // the user has been told) and the fields into the current record.
    bool mStoreFields();
    // The current record into the fields and the controls.
    void mLoadFields();
    // "2 of 5".
    void mShowPosition();

    void OnReset();
    void OnNext();
    void OnPrevious();
    void OnRemove();

    // The fields, as the controls show them.
    std::array<TFieldRange, kHandRanges> m_handRanges{};
    std::array<int, 4> m_trumpMarks{};
    int m_keycardSuit = kNoKeycardSuit;
    std::array<std::array<TFieldRange, 4>, kSuitRanges> m_suitRanges{};
    std::array<std::array<int, 4>, kSuitMarks> m_suitMarks{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    static CDialogTemplate mBuildTemplate();
    void mFieldsFrom(const CMeaning& record);

    std::vector<CMeaning> m_records;
    int m_index = 0;
};
