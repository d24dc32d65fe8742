/*
 * Keeps a set of alternative hand records in one vector and narrows, joins or splits them by
 * calling the record operations of CMeaning. Narrowing a list of several alternatives never edits
 * it in place: narrowed copies go through CSurvivors, which picks those to keep, and its result
 * then replaces the vector. A lone alternative skips that choice and is changed directly, so it
 * stays even when contradicted. Contradiction counts written by the record operations are what the
 * choice rests on.
 */
#include "bidding/MeaningList.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

namespace {

// Collects the narrowed copies of a restriction: every clean one, and the
// contradicted ones met before the first clean one (once a clean copy exists
// the contradicted ones can never be kept).
class CSurvivors {
public:
    void mOffer(CMeaning&& copy)
    {
        if (copy.mGetContradictions() == 0) {
            m_clean.push_back(std::move(copy));
            // From here on the fallback stays empty, because the branch below accepts a
            // contradicted copy only while no clean one exists.
            m_fallback.clear();
        } else if (m_clean.empty()) {
            m_fallback.push_back(std::move(copy));
        }
    }

    // The clean copies or, when there are none, every contradicted copy that
    // ties on the fewest contradictions, in the order offered.
    std::vector<CMeaning> mTake()
    {
        if (m_clean.empty()) {
            // Copies with 3, 1 and 1 contradictions give fewest = 1, so the second and third are
            // kept and the first is dropped. If nothing was offered, both loops do nothing and the
            // result is empty.
            int fewest = INT_MAX;
            for (const CMeaning& copy : m_fallback)
                fewest = std::min(fewest, copy.mGetContradictions());
            for (CMeaning& copy : m_fallback)
                if (copy.mGetContradictions() == fewest)
                    m_clean.push_back(std::move(copy));
        }
        // Moves the collected records out, so a collector serves for one restriction.
        return std::move(m_clean);
    }

private:
    std::vector<CMeaning> m_clean;
    std::vector<CMeaning> m_fallback;
};

} // namespace

void CMeaningList::mClear()
{
    m_alternatives.clear();
    m_alternatives.shrink_to_fit();
}

CMeaningList& CMeaningList::mAdd(const CMeaning& meaning)
{
    m_alternatives.push_back(meaning);
    return *this;
}

CMeaningList& CMeaningList::mAddList(const CMeaningList& other)
{
    // Inserting a vector's own range into itself is undefined, since growth can invalidate the
    // source iterators. The copy has another address, so the nested call takes the normal path.
    if (&other == this) {
        const CMeaningList copy(other);
        return mAddList(copy);
    }
    m_alternatives.insert(m_alternatives.end(), other.m_alternatives.begin(), other.m_alternatives.end());
    return *this;
}

CMeaningList& CMeaningList::mSetSingle(const CMeaning& meaning)
{
    if (m_alternatives.empty()) {
        m_alternatives.push_back(meaning);
    } else {
        // Assign before erasing: the argument may refer to a later element of this same list,
        // which the erase would destroy.
        m_alternatives.front() = meaning;
        m_alternatives.erase(m_alternatives.begin() + 1, m_alternatives.end());
    }
    return *this;
}

template <class Narrow>
CMeaningList& CMeaningList::mRestrictEach(const CMeaning& restriction, Narrow narrow)
{
    if (m_alternatives.empty()) {
        // The record is stored as given; narrow does not run, so no point link is applied and its
        // contradiction count comes along.
        m_alternatives.push_back(restriction);
        return *this;
    }
    if (m_alternatives.size() == 1) {
        narrow(m_alternatives.front(), restriction);
        return *this;
    }
    CSurvivors survivors;
    for (const CMeaning& alternative : m_alternatives) {
        // Work on a copy, as the restriction may itself be an element of this list and must stay
        // unchanged until the last alternative is done.
        CMeaning copy(alternative);
        narrow(copy, restriction);
        survivors.mOffer(std::move(copy));
    }
    m_alternatives = survivors.mTake();
    return *this;
}

CMeaningList& CMeaningList::mRestrict(const CMeaning& restriction, int pointsBelowHcp)
{
    return mRestrictEach(restriction,
                         [pointsBelowHcp](CMeaning& m, const CMeaning& r) { m.mRestrict(r, pointsBelowHcp); });
}

CMeaningList& CMeaningList::mRestrictUnlinked(const CMeaning& restriction)
{
    return mRestrictEach(restriction, [](CMeaning& m, const CMeaning& r) { m.mRestrictUnlinked(r); });
}

CMeaningList& CMeaningList::mRestrictByList(const CMeaningList& other, int pointsBelowHcp)
{
    if (m_alternatives.empty()) {
        m_alternatives = other.m_alternatives;
        return *this;
    }
    if (m_alternatives.size() == 1 && other.m_alternatives.size() == 1) {
        m_alternatives.front().mRestrict(other.m_alternatives.front(), pointsBelowHcp);
        return *this;
    }
    // Two own alternatives against three others offer six copies. With an empty other list nothing
    // is offered, which is how the result becomes empty.
    CSurvivors survivors;
    for (const CMeaning& own : m_alternatives) {
        for (const CMeaning& restriction : other.m_alternatives) {
            CMeaning copy(own);
            copy.mRestrict(restriction, pointsBelowHcp);
            survivors.mOffer(std::move(copy));
        }
    }
    m_alternatives = survivors.mTake();
    return *this;
}

CMeaningList& CMeaningList::mNarrowShownByCall(const CMeaningList& reading, int pointsBelowHcp)
{
    // The allowance is not passed on, so records narrowed here are linked with 0. An empty list,
    // however, takes the reading unlinked, which the next step makes up for.
    mRestrictByList(reading);
    // The default record narrows nothing by itself; the call is made for its link between the
    // point ranges. High cards of at least 12 with total points from 10 up become total points
    // from 12 up. In a longer list this can also drop alternatives that the link contradicts.
    if (pointsBelowHcp > 0)
        mRestrict(CMeaning::mDefault());
    mAdjustPointRanges();
    return *this;
}

CMeaning CMeaningList::mGetHull() const
{
    if (m_alternatives.empty())
        return CMeaning::mDefault();
    // Widening leaves the notrump flag alone, so the hull has the flag of the first alternative,
    // and the order of the list matters.
    CMeaning hull = m_alternatives.front();
    for (std::size_t i = 1; i < m_alternatives.size(); ++i)
        hull.mWiden(m_alternatives[i]);
    return hull;
}

int CMeaningList::mAdjustPointRanges()
{
    for (CMeaning& alternative : m_alternatives)
        alternative.mAdjustPointRanges();
    return mSize();
}

int CMeaningList::mMarkShownSuits()
{
    for (CMeaning& alternative : m_alternatives)
        alternative.mMarkShownSuits();
    return mSize();
}

CMeaningList CMeaningList::mFactor() const
{
    // The early return also guards the code below, which needs a first element and a range
    // starting at the second.
    if (m_alternatives.size() <= 1)
        return *this;
    const std::vector<CMeaning>& in = m_alternatives;
    CMeaningList result;
    result.m_alternatives.assign(in.size() + 1, CMeaning());
    std::vector<CMeaning>& out = result.m_alternatives;

    // One field at a time: shared by all goes to record 0, otherwise every
    // alternative's value goes to its own record.
    const auto factor = [&](auto field) {
        // With two alternatives that both hold 12-14 high-card points, that range goes to record
        // 0. If their spade lengths are 5-13 and 0-4, these go to records 1 and 2, and record 0
        // keeps the default 0-13.
        const bool shared = std::all_of(in.begin() + 1, in.end(),
                                        [&](const CMeaning& m) { return field(m) == field(in.front()); });
        if (shared) {
            field(out.front()) = field(in.front());
        } else {
            for (std::size_t i = 0; i < in.size(); ++i)
                field(out[i + 1]) = field(in[i]);
        }
    };

    // The accessors must return references, since the same one reads the input and writes the
    // output. A field added to CMeaning needs its own call here, or its value is lost from the
    // result.
    factor([](auto& m) -> auto& { return m.m_tpRange; });
    factor([](auto& m) -> auto& { return m.m_hcpRange; });
    factor([](auto& m) -> auto& { return m.m_tricksX2Range; });
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        factor([s](auto& m) -> auto& { return m.m_lengthRanges[s]; });
    factor([](auto& m) -> auto& { return m.m_aceCount; });
    factor([](auto& m) -> auto& { return m.m_kingCount; });
    factor([](auto& m) -> auto& { return m.m_keycardCount; });
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        factor([s](auto& m) -> auto& { return m.m_firstRoundControl[s]; });
        factor([s](auto& m) -> auto& { return m.m_secondRoundControl[s]; });
        factor([s](auto& m) -> auto& { return m.m_aceMark[s]; });
        factor([s](auto& m) -> auto& { return m.m_kingMark[s]; });
        factor([s](auto& m) -> auto& { return m.m_leadMark[s]; });
    }
    factor([](auto& m) -> auto& { return m.m_trump23; });
    factor([](auto& m) -> auto& { return m.m_trump12; });
    factor([](auto& m) -> auto& { return m.m_trumpQueen; });
    factor([](auto& m) -> auto& { return m.m_trumpMark4; });
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        factor([s](auto& m) -> auto& { return m.m_stopperRanges[s]; });
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        factor([s](auto& m) -> auto& { return m.m_suitHcpRanges[s]; });
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        factor([s](auto& m) -> auto& { return m.m_honourRanges[s]; });
    for (TStrain s = CLUBS; s <= NOTRUMP; ++s)
        factor([s](auto& m) -> auto& { return m.m_shownStrains[s]; });
    factor([](auto& m) -> auto& { return m.m_keycardSuit; });
    return result;
}

CMeaning& CMeaningList::operator[](int i)
{
    // On an empty list every index throws. The sign is tested before the cast, which would turn a
    // negative index into a huge one.
    if (i < 0 || i >= mSize())
        throw std::out_of_range("CMeaningList::operator[]");
    return m_alternatives[static_cast<std::size_t>(i)];
}

const CMeaning& CMeaningList::operator[](int i) const
{
    if (i < 0 || i >= mSize())
        throw std::out_of_range("CMeaningList::operator[]");
    return m_alternatives[static_cast<std::size_t>(i)];
}
