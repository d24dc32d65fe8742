#pragma once

#include "bidding/Meaning.h"

#include <vector>

// The hand types a call, or a player so far, may hold: alternative meaning
// records in the order they were added. An empty list states nothing: it
// stands for any hand, and its hull is the default meaning.
//
// Narrowing keeps the alternatives that survive the new information cleanly
// or, when none does, those that miss it by the least. Narrowing by another
// list pairs every own alternative with every other one, so a player whose
// calls each allow several hand types can hold a growing list.
class CMeaningList {
public:
    CMeaningList() = default;

    // Destroys every alternative; the list is empty afterwards.
    void mClear();
    // The same, for code that tears a list down by name.
    static void mDestroy(CMeaningList& list) { list.mClear(); }

    // Appends a copy.
    CMeaningList& mAdd(const CMeaning& meaning);
    // Appends a copy of each of the other list's alternatives, in order.
    CMeaningList& mAddList(const CMeaningList& other);
    // Afterwards the list holds exactly that record.
    CMeaningList& mSetSingle(const CMeaning& meaning);

    // Narrows by one record: an empty list takes it; a single alternative is
    // narrowed in place whatever it costs; a longer list keeps the
    // alternatives narrowed without contradiction or, when there are none,
    // every one that ties on the fewest contradictions. pointsBelowHcp as
    // for CMeaning::mRestrict.
    CMeaningList& mRestrict(const CMeaning& restriction, int pointsBelowHcp = 0);
    // The same, narrowing each alternative without linking total and
    // high-card points.
    CMeaningList& mRestrictUnlinked(const CMeaning& restriction);
    // Narrows by another list: an empty list takes the other; two single
    // alternatives are narrowed in place; otherwise every own alternative is
    // narrowed by every other one, own alternatives outermost, and the pairs
    // are kept as above. A non-empty list narrowed by an empty one is empty.
    CMeaningList& mRestrictByList(const CMeaningList& other, int pointsBelowHcp = 0);

    // What a seat has shown narrowed by the reading of its next call, the
    // point ranges then pulled toward each other (mAdjustPointRanges). A
    // reading allows for a count that puts total points below the high
    // cards (pointsBelowHcp, as for CMeaning::mRestrict); what the seat has
    // shown keeps its total points at least its high cards all the same,
    // as the charts take a partner's shown points for the floor of his high
    // cards (game by high cards at 25 less his points).
    CMeaningList& mNarrowShownByCall(const CMeaningList& reading, int pointsBelowHcp);

    // The one record that covers every alternative: the default meaning for
    // an empty list, else the first alternative widened by each later one.
    CMeaning mGetHull() const;
    // Runs the record operation on every alternative; returns how many there
    // are.
    int mAdjustPointRanges();
    int mMarkShownSuits();
    // Splits the list into what all alternatives share and what differs:
    // record 0 holds every field on which they all agree, record i + 1 the
    // fields of alternative i on which they do not; defaults elsewhere and no
    // contradictions. A list of zero or one alternative comes back as it is.
    CMeaningList mFactor() const;

    int mSize() const { return static_cast<int>(m_alternatives.size()); }
    bool mIsEmpty() const { return m_alternatives.empty(); }
    // Throws std::out_of_range "CMeaningList::operator[]" outside 0..size-1.
    CMeaning& operator[](int i);
    const CMeaning& operator[](int i) const;

    std::vector<CMeaning>::iterator begin() { return m_alternatives.begin(); }
    std::vector<CMeaning>::iterator end() { return m_alternatives.end(); }
    std::vector<CMeaning>::const_iterator begin() const { return m_alternatives.begin(); }
    std::vector<CMeaning>::const_iterator end() const { return m_alternatives.end(); }

    friend bool operator==(const CMeaningList&, const CMeaningList&) = default;

private:
    template <class Narrow>
    CMeaningList& mRestrictEach(const CMeaning& restriction, Narrow narrow);

    std::vector<CMeaning> m_alternatives;
};
