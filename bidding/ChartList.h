#pragma once

// The registries' lists: singly linked through a link field of the chart
// itself, sorted by one int key, with a head that is null while the list is
// empty. The lists never own their charts.

namespace chartlist {

// Links the chart in before the first entry whose key is greater than or
// equal to its own, so that among equal keys the later registration comes
// first.
template <class TChart>
void mInsert(TChart*& head, TChart* TChart::*next, int TChart::*key, TChart* chart)
{
    TChart** link = &head;
    while (*link != nullptr && (*link)->*key < chart->*key)
        link = &((*link)->*next);
    chart->*next = *link;
    *link = chart;
}

// Relinks the entry before the chart (or the head) past it. False when the
// chart is not in the list, which then stays as it was.
template <class TChart>
bool mUnlink(TChart*& head, TChart* TChart::*next, TChart* chart)
{
    for (TChart** link = &head; *link != nullptr; link = &((*link)->*next)) {
        if (*link == chart) {
            *link = chart->*next;
            chart->*next = nullptr;
            return true;
        }
    }
    return false;
}

} // namespace chartlist
