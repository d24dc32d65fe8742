/*
 * Runs double dummy searches on the current table and shows their results as text in a scrolling
 * box. A button press saves the dialog's state, disables buttons and hands two closures to the
 * runner: one searches and fills a shared result, the other turns that result into text. The
 * closures share ownership of the result, so it outlives the dialog if the window closes first. If
 * the runner refuses the work, the saved state is put back.
 */
#include "display/DoubleDummySearchDlg.h"

#include "display/DealHost.h"
#include "display/WindowPrinting.h"
#include "platform/StringTable.h"
#include "settings/GameSettings.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include <bit>
#include <memory>

namespace {

constexpr int kWaitingId = 2621;     // "Please wait. Performing double dummy search..."
constexpr int kBestCardId = 2622;    // "Single Best Card:\n"
constexpr int kOfId = 3027;          // " of "
constexpr int kForId = 3028;         // " for "
constexpr int kMoreTricksId = 3029;  // " more tricks\n"
constexpr int kCardsWithId = 3030;   // "You can make %d more tricks with: \n"
constexpr int kMoreTrickId = 9756;   // " more trick\n"
constexpr int kOneMoreTrickWithId = 9757; // "You can make 1 more trick with: \n"
constexpr int kRanksId = 8156;       // "23456789TJQKA"
constexpr int kSuitsPluralId = 8053; // "Clubs" .. "Spades"
constexpr int kSuitSingularId = 8063; // "Club" .. "Spade"
constexpr int kNoneId = 8041;        // "None"

// Only exactly 1 takes the singular wording; 0 reads " for 0 more tricks".
std::string TricksText(int tricks)
{
    return CUt::mLoadString(kForId) + std::to_string(tricks) + CUt::mLoadString(tricks == 1 ? kMoreTrickId : kMoreTricksId);
}

} // namespace

CDoubleDummySearchDlg::CDoubleDummySearchDlg(CDealHost& host, TRunner runner, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host), m_runner(std::move(runner))
{
    mOnCommand(IDC_QUICK, [this] { mSearch(EDepth::Quick); });
    mOnCommand(IDC_ELABORATE, [this] { mSearch(EDepth::Elaborate); });
    mOnCommand(IDC_FULL, [this] { mSearch(EDepth::Full); });
    mOnCommand(IDC_PRINT, [this] { OnPrint(); });
}

CDialogTemplate CDoubleDummySearchDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Double Dummy Search", TSize{231, 250});
    // The full search's text is longer than the box: it scrolls.
    t.mEdit(IDC_RESULT, NStyle::MultiLine | NStyle::ReadOnly | NStyle::VScroll | NStyle::NoTabStop).m_rect =
        TRect{7, 7, 153, 243};
    t.mButton(IDC_QUICK, "&Quick Search", NStyle::DefaultButton).m_rect = TRect{164, 7, 224, 21};
    t.mButton(IDC_ELABORATE, "&Elaborate Search", 0).m_rect = TRect{164, 26, 224, 40};
    t.mButton(IDC_FULL, "&Full Search", 0).m_rect = TRect{164, 45, 224, 59};
    t.mButton(IDC_PRINT, "&Print", 0).m_rect = TRect{164, 210, 224, 224};
    t.mButton(IDCANCEL, "E&xit", 0).m_rect = TRect{164, 229, 224, 243};
    return t;
}

bool CDoubleDummySearchDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    return true;
}

std::string CDoubleDummySearchDlg::mCardText(int suit, int rank, int language)
{
    const std::string ranks = CUt::mLoadString(kRanksId);
    // A rank is a single bit whose position indexes the rank string: 4096 is bit 12, the "A". A
    // rank of 0 has no set bit, so the index falls past the end and "?" is shown.
    const auto index = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(rank)));
    const std::string rankText = index < ranks.size() ? ranks.substr(index, 1) : "?";
    const int names = language == 1 ? kSuitSingularId : kSuitsPluralId;
    return rankText + CUt::mLoadString(kOfId) + CUt::mLoadString(names + suit);
}

std::string CDoubleDummySearchDlg::mQuickText(const TCardResult& best, int language)
{
    std::string text = CUt::mLoadString(kBestCardId);
    // The searches find no card only outside the play or when the solver
    // gives up.
    if (best.m_Rank == 0 || best.m_Suit < CLUBS || best.m_Suit > SPADES)
        return text + CUt::mLoadString(kNoneId) + "\n";
    return text + mCardText(best.m_Suit, best.m_Rank, language) + TricksText(best.m_Tricks);
}

std::string CDoubleDummySearchDlg::mElaborateText(const TCardResult& best, const TCardsAndTricks& set, int language)
{
    std::string text = mQuickText(best, language) + "\n";
    // The singular string has the number written into it; only the plural one has a place to fill
    // in.
    text += set.m_Tricks == 1 ? CUt::mLoadString(kOneMoreTrickWithId)
                              : CUt::mFormatText(CUt::mLoadString(kCardsWithId), {std::to_string(set.m_Tricks)});
    // The rank bit is halved from 4096, the ace, to 1, the deuce.
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 4096; rank >= 1; rank >>= 1)
            if ((set.m_Cards.m_holdings[suit] & rank) != 0)
                text += "\t" + mCardText(suit, rank, language) + "\n";
    return text;
}

std::string CDoubleDummySearchDlg::mFullText(const TCardResult& best, const TCardsAndTricks& set,
                                            const TCardResults& all, int language)
{
    std::string text = mElaborateText(best, set, language) + "\n";
    // A hand has at most 13 cards to play; slots with rank 0 are unused and skipped, wherever they
    // stand.
    for (int i = 0; i < 13; ++i)
        if (all[i].m_Rank != 0)
            text += mCardText(all[i].m_Suit, all[i].m_Rank, language) + TricksText(all[i].m_Tricks);
    return text;
}

void CDoubleDummySearchDlg::mSearch(EDepth depth)
{
    // The enabled states and the text are saved before anything changes, for the case that the
    // search cannot start. A button may already be off from an earlier search: after Elaborate, a
    // refused Full must bring back Full alone.
    const int buttons[] = {IDC_QUICK, IDC_ELABORATE, IDC_FULL};
    bool enabled[3];
    for (int i = 0; i < 3; ++i)
        enabled[i] = mIsControlEnabled(buttons[i]);
    const std::string shown = mGetDlgItemText(IDC_RESULT);
    mSetDlgItemText(IDC_RESULT, CUt::mLoadString(kWaitingId));
    mEnableControl(IDC_QUICK, false);
    if (depth != EDepth::Quick)
        mEnableControl(IDC_ELABORATE, false);
    if (depth == EDepth::Full)
        mEnableControl(IDC_FULL, false);

    struct TFound {
        TCardResult best;
        TCardsAndTricks set;
        TCardResults all;
    };
    // Created with initial values, which are what the text is built from if the work finds no
    // table.
    auto found = std::make_shared<TFound>();
    CDealHost* host = &m_host;
    // Captures the host and not the dialog, because the work may still run after the dialog is
    // gone; the host must therefore outlive it.
    auto work = [host, found, depth] {
        CEngineLock lock;
        // The table is asked for when the work runs, not when the button is pressed, since the
        // game may have ended in between. The lock is taken first and held until the last search
        // is done.
        CTableSupervisor* table = host->mTable();
        if (table == nullptr)
            return;
        // Each deeper search also runs the shallower ones, because its text is built on theirs.
        found->best = table->mQuickSearch();
        if (depth != EDepth::Quick)
            found->set = table->mElaborateSearch();
        if (depth == EDepth::Full)
            found->all = table->mFullSearch();
    };
    // The closure below holds the dialog's pointer, which dangles once the dialog is destroyed.
    // The weak token reveals that without keeping the dialog alive, so it must be tested before
    // any member is used.
    std::weak_ptr<void> life = mLifeToken();
    auto done = [this, life, found, depth] {
        if (life.expired())
            return;
        // Read once the search has ended, so a language changed meanwhile takes effect.
        const int language = m_host.mGameSettings().m_language;
        switch (depth) {
        case EDepth::Quick: mSetDlgItemText(IDC_RESULT, mQuickText(found->best, language)); break;
        case EDepth::Elaborate:
            mSetDlgItemText(IDC_RESULT, mElaborateText(found->best, found->set, language));
            break;
        case EDepth::Full:
            mSetDlgItemText(IDC_RESULT, mFullText(found->best, found->set, found->all, language));
            break;
        }
    };
    // Without a runner both steps run here in order, and the handler returns only when the result
    // is on show.
    if (!m_runner) {
        work();
        done();
        return;
    }
    if (!m_runner(work, done)) {
        // The program is busy with other work: nothing has changed, and
        // the button may be pressed again.
        mSetDlgItemText(IDC_RESULT, shown);
        for (int i = 0; i < 3; ++i)
            mEnableControl(buttons[i], enabled[i]);
    }
}

void CDoubleDummySearchDlg::OnPrint()
{
    CUt::mPrintWindowImage(*this);
}
