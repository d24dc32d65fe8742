#pragma once

// What the opening charts' readings share: the openings that read alike in
// every system that plays them (Flannery, Mini-Roman, the strong 2C and the
// weak twos of a weak-two system, a gambling 3NT, an opening 4NT, slam-level
// openings) and the suit quality a weak two or a preempt promises by the
// partnership's preempting riskiness and the vulnerability.

#include "bidding/ConventionSettings.h"
#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "flowcharts/Opening/OpeningRules.h"

namespace openings {

inline void SetMin(TRange& range, int min)
{
    range.m_min = min;
}

inline void SetMax(TRange& range, int max)
{
    range.m_max = max;
}

// Every suit two to five cards.
void SetBalanced(CMeaning& meaning);

// A notrump opening of the given HCP range: total points up to one above
// it for each doubleton the shapes allow (two with 5-4-2-2).
CMeaning NotrumpOpening(int low, int high, int doubletons);

// The shape of a 1NT opening in the partnership's HCP range, without its
// total points: every suit two to five cards, the majors two to four
// unless 1NT may hold a five-card major, and the balance mark unless 1NT
// may hold 5-4-2-2.
CMeaning OneNotrumpOpening(const CConventionSettings& system);

// Flannery 2D: five hearts and four spades, 11-15 HCP and 13-18 points;
// the hearts shown, and the spades where the system says so.
void ReadFlannery(CEngineCallInfo& result, bool showsSpades);

// Mini-Roman 2D: a three-suiter short in clubs, diamonds, hearts or spades,
// 11-15 HCP.
void ReadMiniRoman(CEngineCallInfo& result);

// The one strong opening of a weak-two system, game forcing: a
// playing-trick hand, a balanced hand above the 2NT range, or a high-card
// hand.
void ReadStrongClubWithWeakTwos(CEngineCallInfo& result, const CConventionSettings& system);

// A weak two in a weak-two system: in fourth seat a sound suit with
// near-opening values, elsewhere a six-card suit of the quality the
// riskiness and the vulnerability ask.
void ReadWeakTwo(CEngineCallInfo& result, const TSuit& suit, bool fourthSeat, int riskiness,
                 COpeningRules::TVulnerability vulnerability);

// The two-level suit openings Acol and La Majeure read alike: Flannery or
// Mini-Roman 2D before any two-level scheme, then with weak twos the strong
// 2C and the weak twos. False, with nothing read, for the others.
bool ReadArtificialOrWeakTwo(CEngineCallInfo& result, const TStrain& strain, const CConventionSettings& system,
                             bool fourthSeat, int riskiness, COpeningRules::TVulnerability vulnerability);

// A gambling 3NT: a solid seven-card minor, clubs or diamonds, with the
// given HCP in the hand and in the suit, and no outside ace or king.
void ReadGamblingMinor(CEngineCallInfo& result, int code, int hcpMin, int hcpMax, int suitHcpMin);

// An opening 4NT asks for aces.
void ReadAceAsk(CEngineCallInfo& result, int secondCode);

// A pass before anyone has opened: at most 12 HCP and 13 points. Every
// hand of 13 HCP opens; a 12-count may be too weak for the partnership's
// opening riskiness. A conservative partnership (riskiness -1) also passes
// a shapely hand of 11 HCP, a very conservative one (-2) any hand of 12.
void ReadOpeningPass(CEngineCallInfo& result, int riskiness);

// A slam-level opening: the strain, five cards in a suit, and the playing
// tricks of its level (eleven in fourth seat, where nobody can be
// shut out).
CMeaning SlamOpening(int level, const TStrain& strain, bool fourthSeat);

// One row of a riskiness table: the fewest HCP, then the honours and suit
// HCP for favourable, equal and unfavourable vulnerability (0: no more
// than the base record), whether the other majors are limited to three
// cards and whether no other suit may be void.
struct TQualityRow {
    int m_hcpMin;
    int m_honours[3];
    int m_suitPoints[3];
    bool m_shortOtherMajors;
    bool m_noVoid;
};

// Weak twos and three-level preempts of the natural systems, by
// riskiness 2 down to -2.
extern const TQualityRow kWeakTwoRows[5];
extern const TQualityRow kPreemptRows[5];

const TQualityRow& RowFor(const TQualityRow (&rows)[5], int riskiness);
void ApplyQualityRow(CMeaning& meaning, const TSuit& suit, const TQualityRow& row,
                     COpeningRules::TVulnerability vulnerability);

} // namespace openings
