/*
 * Combines records of what a call shows: restricting keeps what both records allow, widening keeps
 * what covers either. Both restricting entry points run mRestrictFrom and differ only in whether
 * total points and high cards are tied together. Conflicts do not stop a merge; they add up in
 * m_contradictions for the caller to judge. Separate steps fill in point bounds and mark shown
 * suits from minimum lengths, and the strain queries read those marks.
 */
#include "bidding/Meaning.h"

#include "model/Ut.h"

namespace {

// Merges the other record's yes/no mark into the own one: an unstated mark
// takes the other's value; two stated marks that differ are a conflict, and
// the own mark stays.
bool MergeMark(int& own, int other)
{
    if (own == CMeaning::NOT_STATED) {
        own = other;
        return false;
    }
    // The caller adds this result to its conflict tally, so each clashing mark counts one.
    return other != CMeaning::NOT_STATED && other != own;
}

// A mark survives widening only where both records hold the same value.
void WidenMark(int& own, int other)
{
    if (own != other)
        own = CMeaning::NOT_STATED;
}

} // namespace

const CMeaning& CMeaning::mDefault()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // program exit.
    static const CMeaning shared;
    return shared;
}

// Restricting or widening a record by itself reads the record as it was
// before: the other side is then a copy.
void CMeaning::mRestrict(const CMeaning& other, int pointsBelowHcp)
{
    if (&other == this)
        mRestrictFrom(CMeaning(other), true, pointsBelowHcp);
    else
        mRestrictFrom(other, true, pointsBelowHcp);
}

void CMeaning::mRestrictUnlinked(const CMeaning& other)
{
    if (&other == this)
        mRestrictFrom(CMeaning(other), false, 0);
    else
        mRestrictFrom(other, false, 0);
}

// Tallies conflicts in a local count and adds them to the record at the end, after every field has
// been merged, even when an early field already clashes.
void CMeaning::mRestrictFrom(const CMeaning& other, bool linkPoints, int pointsBelowHcp)
{
    int added = 0;
    // However many contradictions the other record carries, they count as one here; mWiden adds
    // the full number.
    if (other.m_contradictions != 0)
        ++added;
    added += m_tpRange.mRestrict(other.m_tpRange);
    added += m_hcpRange.mRestrict(other.m_hcpRange);
    if (linkPoints) {
        // Total points may lie at most pointsBelowHcp under the high cards. With 2, a minimum of
        // 15 HCP lifts the total-points minimum to at least 13, and a maximum of 10 total points
        // caps the high cards at 12.
        if (m_tpRange.m_min < m_hcpRange.m_min - pointsBelowHcp)
            m_tpRange.m_min = m_hcpRange.m_min - pointsBelowHcp;
        if (m_hcpRange.m_max > m_tpRange.m_max + pointsBelowHcp)
            m_hcpRange.m_max = m_tpRange.m_max + pointsBelowHcp;
    }
    // These two calls must follow the link, which can cross a range's bounds. With pointsBelowHcp
    // 0, 15 HCP or more against at most 10 total points gives a total-points minimum of 15 over a
    // maximum of 10.
    added += m_hcpRange.mRestrict(m_hcpRange);
    added += m_tpRange.mRestrict(m_tpRange);
    added += m_tricksX2Range.mRestrict(other.m_tricksX2Range);

    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        added += m_lengthRanges[suit].mRestrict(other.m_lengthRanges[suit]);
        added += m_suitHcpRanges[suit].mRestrict(other.m_suitHcpRanges[suit]);
        added += m_honourRanges[suit].mRestrict(other.m_honourRanges[suit]);
        added += MergeMark(m_firstRoundControl[suit], other.m_firstRoundControl[suit]);
        added += MergeMark(m_secondRoundControl[suit], other.m_secondRoundControl[suit]);
        added += MergeMark(m_aceMark[suit], other.m_aceMark[suit]);
        added += MergeMark(m_kingMark[suit], other.m_kingMark[suit]);
        added += MergeMark(m_leadMark[suit], other.m_leadMark[suit]);
        added += m_stopperRanges[suit].mRestrictStopper(other.m_stopperRanges[suit]);
        // Shown strains only accumulate: a restriction that does not show a suit leaves an earlier
        // mark standing.
        if (other.m_shownStrains[suit])
            m_shownStrains[suit] = true;
    }
    if (other.m_shownStrains[NOTRUMP])
        m_shownStrains[NOTRUMP] = true;

    added += m_aceCount.mRestrict(other.m_aceCount);
    added += m_kingCount.mRestrict(other.m_kingCount);
    added += m_keycardCount.mRestrict(other.m_keycardCount);

    added += MergeMark(m_trump23, other.m_trump23);
    added += MergeMark(m_trump12, other.m_trump12);
    added += MergeMark(m_trumpQueen, other.m_trumpQueen);
    added += MergeMark(m_trumpMark4, other.m_trumpMark4);

    // A later agreement on the keycard suit replaces an earlier one.
    if (other.m_keycardSuit != NO_STRAIN)
        m_keycardSuit = other.m_keycardSuit;

    m_contradictions += added;
}

void CMeaning::mWiden(const CMeaning& other)
{
    if (&other == this) {
        // The copy has another address, so this recursion goes one level deep.
        mWiden(CMeaning(other));
        return;
    }
    m_contradictions += other.m_contradictions;
    m_tpRange.mWiden(other.m_tpRange);
    m_hcpRange.mWiden(other.m_hcpRange);
    m_tricksX2Range.mWiden(other.m_tricksX2Range);

    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        m_lengthRanges[suit].mWiden(other.m_lengthRanges[suit]);
        m_suitHcpRanges[suit].mWiden(other.m_suitHcpRanges[suit]);
        m_honourRanges[suit].mWiden(other.m_honourRanges[suit]);
        m_stopperRanges[suit].mWiden(other.m_stopperRanges[suit]);
        WidenMark(m_firstRoundControl[suit], other.m_firstRoundControl[suit]);
        WidenMark(m_secondRoundControl[suit], other.m_secondRoundControl[suit]);
        WidenMark(m_aceMark[suit], other.m_aceMark[suit]);
        WidenMark(m_kingMark[suit], other.m_kingMark[suit]);
        WidenMark(m_leadMark[suit], other.m_leadMark[suit]);
        // A strain stays shown only if both records show it, the opposite of restricting, where
        // either one is enough.
        m_shownStrains[suit] = m_shownStrains[suit] && other.m_shownStrains[suit];
    }

    m_aceCount.mWiden(other.m_aceCount);
    m_kingCount.mWiden(other.m_kingCount);
    m_keycardCount.mWiden(other.m_keycardCount);

    WidenMark(m_trump23, other.m_trump23);
    WidenMark(m_trump12, other.m_trump12);
    WidenMark(m_trumpQueen, other.m_trumpQueen);
    WidenMark(m_trumpMark4, other.m_trumpMark4);

    if (m_keycardSuit != other.m_keycardSuit)
        m_keycardSuit = NO_STRAIN;
}

// Fills in one point range from the other, then counts crossed ranges. The order matters: total
// points 16..37 with HCP 0..12 first raise the HCP minimum to 14, then lower the total-points
// maximum to 14, so both ranges are crossed and two contradictions are added.
void CMeaning::mAdjustPointRanges()
{
    if (m_hcpRange.m_min == 0 && m_tpRange.m_min > 2)
        m_hcpRange.m_min = m_tpRange.m_min - 2;
    if (m_tpRange.m_max == 37 && m_hcpRange.m_max < 35)
        m_tpRange.m_max = m_hcpRange.m_max + 2;
    // Takes effect only where a high-card minimum was already stated, since the first step leaves
    // a smaller gap. A total-points minimum of 16 lifts an HCP minimum of 10 to 13.
    if (m_hcpRange.m_min < m_tpRange.m_min - 3)
        m_hcpRange.m_min = m_tpRange.m_min - 3;
    if (m_hcpRange.m_min > m_hcpRange.m_max)
        ++m_contradictions;
    if (m_tpRange.m_min > m_tpRange.m_max)
        ++m_contradictions;
}

void CMeaning::mMarkShownSuits()
{
    // Counted over all suits first, because whether a three-card suit is shown depends on the
    // others. Minimums of three clubs alone show clubs; three clubs and three diamonds show
    // neither; five hearts and three clubs show hearts only. Existing marks are never cleared.
    int threeOrMore = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_lengthRanges[suit].m_min >= 3)
            ++threeOrMore;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int minimum = m_lengthRanges[suit].m_min;
        if (minimum >= 4 || (minimum == 3 && threeOrMore == 1))
            m_shownStrains[suit] = true;
    }
}

int CMeaning::mCountShownSuits() const
{
    // Notrump is left out of this count, while mGetSingleShownStrain includes it.
    int count = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_shownStrains[suit])
            ++count;
    return count;
}

TStrain CMeaning::mGetSingleShownStrain() const
{
    int count = 0;
    TStrain shown = NO_STRAIN;
    for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain) {
        if (m_shownStrains[strain]) {
            ++count;
            shown = strain;
        }
    }
    // The loop remembers the last strain seen, which is meaningful only when it was the only one.
    // Hearts together with notrump therefore gives NO_STRAIN, as does a record showing nothing.
    return count == 1 ? shown : NO_STRAIN;
}

// Marks print as their raw numbers. The contradiction count, the notrump mark and m_trumpMark4 are
// not printed, so two records with the same text may still differ.
std::ostream& operator<<(std::ostream& out, const CMeaning& meaning)
{
    out << meaning.m_tpRange << " TP; " << meaning.m_hcpRange << " HCP; " << meaning.m_tricksX2Range
        << " PT X 2; " << meaning.m_aceCount << " aces; " << meaning.m_kingCount << " kings; "
        << meaning.m_keycardCount << " keycards; " << '\n';
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        out << meaning.m_lengthRanges[suit] << ' ' << CUt::mSuitText(suit) << ": "
            << meaning.m_firstRoundControl[suit] << " frc; " << meaning.m_secondRoundControl[suit]
            << " src; " << meaning.m_aceMark[suit] << " A; " << meaning.m_kingMark[suit] << " K; "
            << meaning.m_leadMark[suit] << " lead; " << meaning.m_stopperRanges[suit] << " stop; "
            << meaning.m_suitHcpRanges[suit] << " HCP; " << (meaning.m_shownStrains[suit] ? 1 : 0)
            << " shown; " << meaning.m_honourRanges[suit] << " hon; " << '\n';
    }
    out << meaning.m_trump23 << " trump23; " << meaning.m_trump12 << " trump12; " << meaning.m_trumpQueen
        << " trumpQueen; " << CUt::mSuitText(meaning.m_keycardSuit) << " keycard suit." << '\n';
    return out;
}
