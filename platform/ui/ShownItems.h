#pragma once

// How a back-end brings a list it shows (the lines of a list box, the
// choices of a combo box, the rows of a report list) in step with the
// dialog's items where the dialog said they changed, in work proportional
// to the change: a list that grows by one item costs one item, however
// long it is. Each back-end keeps its list in its own way and says how it
// reads and changes it; the steps are the same for all.

#include "platform/ui/DialogBase.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <vector>

namespace CUi {

// A list as a back-end shows it: its length, whether an item shows the one
// wanted, and its changes: an item set in place, every item set at once,
// the list cut to a length, the wanted items from an index on appended.
template <class TList, class TItem>
concept CShownList = requires(TList& list, std::size_t index, const TItem& item, const std::vector<TItem>& items) {
    { list.mCount() } -> std::convertible_to<std::size_t>;
    { list.mShows(index, item) } -> std::convertible_to<bool>;
    list.mSet(index, item);
    list.mSetAll(items);
    list.mCutTo(index);
    list.mAppendFrom(items, index);
};

// The shown list follows the wanted items that changed (the items outside
// the range show as they should, but for those past the end of the shorter
// list): all at once when every item changed; else the items of the range
// that differ are set in place, then the list is cut or lengthened to the
// wanted length.
template <class TItem, CShownList<TItem> TList>
void mShowChange(TList& shown, const std::vector<TItem>& wanted, TItemRange changed)
{
    const std::size_t count = shown.mCount();
    if (changed.mEmpty() && count == wanted.size())
        return;
    const auto first = static_cast<std::size_t>(std::max(changed.m_first, 0));
    const auto last = static_cast<std::size_t>(std::max(changed.m_last, 0));
    if (first == 0 && last >= std::max(count, wanted.size())) {
        shown.mSetAll(wanted);
        return;
    }
    for (std::size_t i = first; i < std::min({last, count, wanted.size()}); ++i)
        if (!shown.mShows(i, wanted[i]))
            shown.mSet(i, wanted[i]);
    if (count > wanted.size())
        shown.mCutTo(wanted.size());
    else if (count < wanted.size())
        shown.mAppendFrom(wanted, count);
}

} // namespace CUi
