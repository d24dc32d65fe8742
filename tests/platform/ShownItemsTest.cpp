// The steps by which every back-end brings a list it shows in step with a
// dialog's items: what the list shows afterwards is the dialog's list, and
// the work done is that of the change, not of the list's length.

#include "platform/ui/ShownItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list that keeps its items and writes down each change made to it.
class CRecordingList {
public:
    explicit CRecordingList(std::vector<std::string> items) : m_items(std::move(items)) {}

    std::size_t mCount() const { return m_items.size(); }
    bool mShows(std::size_t index, const std::string& item) const { return m_items[index] == item; }
    void mSet(std::size_t index, const std::string& item)
    {
        m_items[index] = item;
        m_changes.push_back("set " + std::to_string(index));
    }
    void mSetAll(const std::vector<std::string>& items)
    {
        m_items = items;
        m_changes.push_back("all");
    }
    void mCutTo(std::size_t count)
    {
        m_items.resize(count);
        m_changes.push_back("cut to " + std::to_string(count));
    }
    void mAppendFrom(const std::vector<std::string>& items, std::size_t first)
    {
        m_items.insert(m_items.end(), items.begin() + static_cast<std::ptrdiff_t>(first), items.end());
        m_changes.push_back("append from " + std::to_string(first));
    }

    std::vector<std::string> m_items;
    std::vector<std::string> m_changes;
};

TEST(ShownItems, TheListFollowsTheChangeWithTheWorkOfTheChange)
{
    using TList = std::vector<std::string>;
    struct TCase {
        const char* m_name;
        TList m_shown;
        TList m_wanted;
        TItemRange m_changed;
        std::vector<std::string> m_changes;
    };
    const TItemRange all = TItemRange::mAll();
    const std::vector<TCase> cases = {
        {"nothing changed", {"a", "b"}, {"a", "b"}, {}, {}},
        {"a list not shown yet", {}, {"a", "b"}, all, {"all"}},
        {"every item, emptied", {"a", "b"}, {}, all, {"all"}},
        {"one item added at the end", {"a", "b"}, {"a", "b", "c"}, {2, 3}, {"append from 2"}},
        {"one item changed in the middle", {"a", "b", "c"}, {"a", "x", "c"}, {1, 2}, {"set 1"}},
        {"an item inserted: the rest moves down", {"a", "c"}, {"a", "b", "c"}, {1, TItemRange::kToTheEnd},
         {"set 1", "append from 2"}},
        {"the last item deleted", {"a", "b", "c"}, {"a", "b"}, {2, 2}, {"cut to 2"}},
        {"a middle item deleted", {"a", "b", "c"}, {"a", "c"}, {1, TItemRange::kToTheEnd}, {"set 1", "cut to 2"}},
        {"a range written again unchanged", {"a", "b", "c"}, {"a", "b", "c"}, {0, 2}, {}},
        {"emptied without a range", {"a", "b"}, {}, {}, {"cut to 0"}},
        {"a range past both ends", {"a"}, {"a", "b"}, {5, 9}, {"append from 1"}},
    };
    for (const TCase& c : cases) {
        CRecordingList list(c.m_shown);
        CUi::mShowChange(list, c.m_wanted, c.m_changed);
        EXPECT_EQ(list.m_items, c.m_wanted) << c.m_name;
        EXPECT_EQ(list.m_changes, c.m_changes) << c.m_name;
    }
}

} // namespace
