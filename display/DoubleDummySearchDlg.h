#pragma once

// "Double Dummy Search": during the play, what the cards say for the player
// to move when every hand is seen. Three buttons search ever deeper: the
// single best card with its further tricks; every card that brings as many;
// and the further tricks of each card the player may play. Each button runs
// its searches anew and stays disabled until the dialog closes (Elaborate
// also disables Quick, Full all three). Print prints the window.

#include "analysis/TableSearches.h"
#include "platform/ui/DialogBase.h"

#include <functional>
#include <string>

class CDealHost;

class CDoubleDummySearchDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1200;
    static constexpr int IDC_QUICK = 2495;
    static constexpr int IDC_ELABORATE = 2496;
    static constexpr int IDC_RESULT = 2497;
    static constexpr int IDC_FULL = 2498;
    static constexpr int IDC_PRINT = 1058;

    // How a search runs: the work away from the window (it may take long),
    // then what follows it on the window's thread. False when the work
    // could not be started.
    using TRunner = std::function<bool(std::function<void()> work, std::function<void()> done)>;

    // Without a runner the searches run at once, on the window's thread.
    CDoubleDummySearchDlg(CDealHost& host, TRunner runner, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // "A of Spades": the rank's character, " of ", the suit's name (singular
    // with the language value 1, else plural).
    static std::string mCardText(int suit, int rank, int language);
    // The texts the three buttons show, each built on the one before:
    // "Single Best Card:\n" with the card and its tricks ("None" without a
    // card); then the best count and each card that reaches it, clubs
    // first, each suit from the ace down; then each card with its tricks.
    static std::string mQuickText(const TCardResult& best, int language);
    static std::string mElaborateText(const TCardResult& best, const TCardsAndTricks& set, int language);
    static std::string mFullText(const TCardResult& best, const TCardsAndTricks& set, const TCardResults& all,
                                 int language);

protected:
    bool OnInitDialog() override;

private:
    enum class EDepth { Quick, Elaborate, Full };
    void mSearch(EDepth depth);
    void OnPrint();

    CDealHost& m_host;
    TRunner m_runner;
};
