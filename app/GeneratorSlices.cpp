/*
 * Spends a deal generator's work in time-limited slices and reports after each one whether the
 * elapsed whole second or the count of valid deals has moved on. The owner queues a slice, runs it
 * when the timer fires, and uses the reported changes to refresh its time text or extend its list
 * box. Both reports compare with values remembered from earlier slices.
 */
#include "app/GeneratorSlices.h"

#include "platform/ui/Backend.h"
#include "platform/ui/DialogBase.h"
#include "practice/DealGenerator.h"

#include <cstdio>
#include <string>
#include <vector>

// Needs a non-null generator. Deals it already holds count as known, so the first slice reports
// only further ones.
CGeneratorSlices::CGeneratorSlices(std::unique_ptr<CDealGenerator> generator, const CClock& clock)
    : m_generator(std::move(generator)), m_clock(clock), m_lastValid(m_generator->mGetValidCount()),
      m_startMs(clock.mNowMs())
{
}

// Defined here because unique_ptr needs the complete CDealGenerator to delete it.
CGeneratorSlices::~CGeneratorSlices() = default;

bool CGeneratorSlices::mIsDone() const
{
    return m_generator->mIsDone();
}

CGeneratorSlices::TChange CGeneratorSlices::mRunSlice(int budgetMs)
{
    TChange change;
    m_generator->mGenerate(budgetMs);
    // Whole division: 2350 ms after the start gives second 2, reported once even if second 1 was
    // skipped.
    const std::int64_t second = (m_clock.mNowMs() - m_startMs) / 1000;
    if (second > m_lastSecond) {
        m_lastSecond = second;
        change.m_seconds = true;
    }
    const int valid = m_generator->mGetValidCount();
    if (valid > m_lastValid) {
        m_lastValid = valid;
        change.m_deals = true;
    }
    return change;
}

void CGeneratorSlices::mListDeals(CDialogBase& dialog, int listId)
{
    // The deals found only grow at their end, so the list is the same as
    // if it were written anew, without the cost of a long list rewritten
    // for every deal found.
    if (!m_listed) {
        // An unset m_listed, unlike 0, means the box may still hold an earlier run's numbers.
        dialog.mResetContent(listId);
        m_listed = 0;
    }
    std::vector<std::string> numbers;
    for (int i = *m_listed; i < m_generator->mGetValidCount(); ++i)
        numbers.push_back(std::to_string(m_generator->mGetDeal(i).m_dealNumber));
    dialog.mAddStrings(listId, numbers);
    m_listed = m_generator->mGetValidCount();
}

std::string CGeneratorSlices::mTimerText(std::int64_t seconds)
{
    char text[32];
    // 3725 seconds give "01:02:05"; hours are not wrapped at 24.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void CGeneratorSlices::mQueueSlice(CWindowBase& window)
{
    // The window may be destroyed before the posted work runs; the token is tested before the
    // captured reference is used.
    std::weak_ptr<void> life = window.mLifeToken();
    CUi::mBackend().mPost([&window, life] {
        if (!life.expired())
            window.mSetTimer(kTimerId, kPauseMs);
    });
}
