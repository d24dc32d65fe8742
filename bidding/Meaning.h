#pragma once

#include "bidding/Range.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <ostream>

// What a hand is known to hold: ranges for its strength, shape and honours,
// yes/no marks for single cards and controls, the strains it has shown, the
// agreed keycard suit, and how far the record was pushed past consistency
// while it was narrowed. One record describes one hand type; a call that may
// show several hand types is a list of them (CMeaningList).
//
// The interpretation routines build a record from the default (which states
// nothing) and narrow the fields the call speaks about; the table narrows
// each player's records call by call; the flowcharts and the deal sampler
// read them. Per-suit vectors are indexed clubs 0 .. spades 3, the strain
// vector has notrump at 4. Every vector is held by value, so a copy never
// shares anything with its source.
class CMeaning {
public:
    // The three values of a yes/no mark.
    static constexpr int SHOWN = 1;
    static constexpr int DENIED = -1;
    static constexpr int NOT_STATED = 0;
    // A strain field (the keycard suit, a single shown strain) that names no
    // strain.
    static constexpr TStrain NO_STRAIN = 5;

    TRange m_tpRange{0, 37};        // total points, as the hand evaluation counts them
    TRange m_hcpRange{0, 37};       // high-card points (4-3-2-1)
    TRange m_tricksX2Range{0, 26};  // playing tricks in half tricks
    CFixedLenVecSuit4<TRange> m_lengthRanges{TRange(0, 13)};
    TRange m_aceCount{0, 4};
    TRange m_kingCount{0, 4};
    TRange m_keycardCount{0, 6};    // keycards for the keycard suit
    CFixedLenVecSuit4<int> m_firstRoundControl;
    CFixedLenVecSuit4<int> m_secondRoundControl;
    CFixedLenVecSuit4<int> m_aceMark;
    CFixedLenVecSuit4<int> m_kingMark;
    CFixedLenVecSuit4<int> m_leadMark;  // a lead wanted (1) or not wanted (-1) in the suit
    int m_trump23 = NOT_STATED;         // two of the three top trump honours
    int m_trump12 = NOT_STATED;         // the ace or king of trumps
    int m_trumpQueen = NOT_STATED;
    // A fourth mark, narrowed and widened like the trump marks; the charts
    // use it for a balanced (1) or unbalanced (-1) hand. The trace text
    // leaves it out.
    int m_trumpMark4 = NOT_STATED;
    CFixedLenVecSuit4<TRange> m_stopperRanges{TRange(0, 3)};  // 0 none .. 3 double
    CFixedLenVecSuit4<TRange> m_suitHcpRanges{TRange(0, 10)};
    CFixedLenVecSuit5<bool> m_shownStrains;  // strains the bidding has shown
    CFixedLenVecSuit4<TRange> m_honourRanges{TRange(0, 5)};  // of A K Q J 10
    TStrain m_keycardSuit = NO_STRAIN;
    int m_contradictions = 0;  // 0 while the record is consistent

    // The widest record: nothing known about the hand.
    CMeaning() = default;

    // The default record shared by the whole program: built once, never
    // changed. The hull of an empty list and the default restriction of an
    // engine call record use it.
    static const CMeaning& mDefault();

    int mGetContradictions() const { return m_contradictions; }

    // Narrows this record to what both records allow, adding to the
    // contradiction count every gap between ranges that miss each other and
    // one for every conflicting mark or stopper range; one more when the
    // other record is itself contradicted (whatever its count). Total points
    // and high-card points are then kept consistent with each other: total
    // points at least the high-card points less pointsBelowHcp, high-card
    // points at most the total points plus as many. pointsBelowHcp is how far
    // the count of the hand's partnership can put its total points below its
    // high-card points (CUt::mMostPointsBelowHcp): 0 for a count that never
    // does. Shown strains are only ever added.
    void mRestrict(const CMeaning& other, int pointsBelowHcp = 0);
    // The same without the link between total and high-card points.
    void mRestrictUnlinked(const CMeaning& other);
    // Widens this record to the smallest one that covers both: ranges are
    // joined, marks and the keycard suit kept only where both agree, a suit
    // stays shown only when both show it; the notrump flag is left as it is
    // and the contradiction counts add up.
    void mWiden(const CMeaning& other);
    // Pulls the point ranges toward each other (total points are at most a
    // few above high-card points and vice versa); a range left reversed
    // counts as a contradiction.
    void mAdjustPointRanges();
    // Marks as shown every suit whose minimum length says it was bid: four
    // cards, or three when it is the only suit of three or more.
    void mMarkShownSuits();
    // How many of the four suits are marked shown.
    int mCountShownSuits() const;
    // The one strain marked shown (suits and notrump counted together), or
    // NO_STRAIN when none or several are.
    TStrain mGetSingleShownStrain() const;

    friend bool operator==(const CMeaning&, const CMeaning&) = default;

private:
    void mRestrictFrom(const CMeaning& other, bool linkPoints, int pointsBelowHcp);
};

// The trace text: a line of the ranges of the whole hand, a line per suit
// (clubs first), a line of the trump marks and the keycard suit.
std::ostream& operator<<(std::ostream& out, const CMeaning& meaning);
