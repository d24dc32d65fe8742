// The main frame's status bar: whose turn it is, the deal, the dealer, the
// vulnerability, the contract and the tricks of each side.

#include "display/DisplayUt.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/MainMenu.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBidTurnId = 7221;      // "%s's Bid"
constexpr int kOnLeadId = 7222;       // "%s is on Lead"
constexpr int kWonTrickId = 7223;     // "%s Won the Trick"
constexpr int kPlayTurnId = 7224;     // "%s's Play"
constexpr int kDealId = 7225;         // "Deal: %ld"
constexpr int kDealerId = 7229;       // "Dealer: %s"
constexpr int kVulnerableId = 7230;   // "Vul: %s"
constexpr int kTricksNSId = 7232;     // "Tricks NS: %d"
constexpr int kTricksEWId = 7234;     // "Tricks EW: %d"
constexpr int kPplDealId = 2581;      // "PPL Deal"
constexpr int kVulnerabilityNameId = 8041; // "None", "East/West", "North/South", "Both"

std::string Filled(int id, const std::string& value)
{
    return CUt::mFormatText(CUt::mLoadString(id), {value});
}

} // namespace

std::vector<TStatusPane> CMainFrame::mStatusBarPanes()
{
    std::vector<TStatusPane> panes = CMainMenu::mStatusPanes();
    if (panes.size() < kStatusPaneCount)
        return panes;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const std::string name = CUt::mSeatName(seat);
        for (int id : {kBidTurnId, kOnLeadId, kWonTrickId, kPlayTurnId})
            panes[0].m_texts.push_back(Filled(id, name));
        panes[2].m_texts.push_back(Filled(kDealerId, name));
        // The longest contract: seven notrump redoubled.
        panes[4].m_texts.push_back(CUt::mContractShown(7 * 16 + NOTRUMP, seat, 2));
    }
    // Deal numbers run to ten digits (a table deals any positive int).
    panes[1].m_texts = {Filled(kDealId, "8888888888"), CUt::mLoadString(kPplDealId)};
    for (int index = 0; index < 4; ++index)
        panes[3].m_texts.push_back(Filled(kVulnerableId, CUt::mLoadString(kVulnerabilityNameId + index)));
    panes[5].m_texts = {Filled(kTricksNSId, "13")};
    panes[6].m_texts = {Filled(kTricksEWId, "13")};
    return panes;
}

void CMainFrame::mUpdateStatusBar(bool givenText, const std::string& text)
{
    if (givenText) {
        mSetStatusText(0, text);
        mUpdateWindow();
        return;
    }
    CTolvane15Doc& doc = mDoc();
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    const CGameSettings& game = *doc.m_pGameSettings;
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    const int phase = doc.m_phase;
    // A four-deal game counts its deals 1 to 4 in m_dealCounter and keeps
    // its deal number in m_secondDealCounter.
    const int fourDeal = gui.m_dealCounter;
    std::string panes[kStatusPaneCount];

    if (table != nullptr) {
        // A board of a four-deal game is dealt by its number first and by
        // the board's dealer after (the Deal Number step lies between): the
        // first call is the board's dealer's.
        const bool boardToDeal = fourDeal >= 1 && fourDeal <= 4 && table->m_auctionRunning && table->m_callCount == 0;
        const std::string seat = CUt::mSeatName(boardToDeal ? fourDeal - 1 : table->m_seatToAct);
        if (table->m_auctionRunning)
            panes[0] = Filled(kBidTurnId, seat);
        else if (table->m_playRunning)
            // The winner of a trick is named while the trick stays on the
            // table; once it is gathered he is simply on lead.
            panes[0] = Filled(table->m_cardsInTrick > 0                                 ? kPlayTurnId
                              : table->m_trickNumber == 0 || m_view == nullptr || !m_view->m_trickPause ? kOnLeadId
                                                                                            : kWonTrickId,
                              seat);
    }

    // Between two deals (and before the first) the table holds none: no
    // number, dealer or vulnerability is shown for it.
    const bool dealt = table != nullptr && table->m_dealer >= NORTH && table->m_dealer <= WEST;
    if (fourDeal != 0 && phase > START_OF_AUCTION)
        panes[1] = Filled(kDealId, std::to_string(gui.m_secondDealCounter));
    else if (game.mIsTournamentGame())
        panes[1] = doc.m_headerTexts[3];
    else if (gui.m_dealFileMode != 0)
        panes[1] = CUt::mLoadString(kPplDealId);
    else if (dealt && table->m_oldDealNumber > 0)
        panes[1] = Filled(kDealId, std::to_string(table->m_oldDealNumber));

    if (fourDeal >= 1 && fourDeal <= 4)
        panes[2] = Filled(kDealerId, CUt::mSeatName(fourDeal - 1));
    else if (dealt)
        panes[2] = Filled(kDealerId, CUt::mSeatName(table->m_dealer));

    if (fourDeal >= 1 && fourDeal <= 4) {
        const int byBoard[4] = {0, 1, 2, 3};
        panes[3] = Filled(kVulnerableId, CUt::mLoadString(kVulnerabilityNameId + byBoard[fourDeal - 1]));
    } else if (dealt) {
        const int index = CUt::mVulnerabilityIndex(table->m_vulnerable[NORTH_SOUTH], table->m_vulnerable[EAST_WEST]);
        panes[3] = Filled(kVulnerableId, CUt::mLoadString(kVulnerabilityNameId + index));
    }

    const bool contractKnown = (phase >= START_OF_CARDPLAY && phase <= END_OF_CARDPLAY) || phase == END_OF_DEAL;
    if (table != nullptr && contractKnown) {
        panes[4] = CUt::mContractShown(table->m_contractBid, table->m_declarer, table->m_doubled);
        panes[5] = Filled(kTricksNSId, std::to_string(table->m_tricksWon[NORTH_SOUTH]));
        panes[6] = Filled(kTricksEWId, std::to_string(table->m_tricksWon[EAST_WEST]));
    }
    // A practice request that waits says so until it is taken up.
    if (m_waitingRequest)
        panes[0] = kRequestWaitsText;
    for (int pane = 0; pane < kStatusPaneCount; ++pane)
        mSetStatusText(pane, panes[pane]);
    mUpdateWindow();
}
