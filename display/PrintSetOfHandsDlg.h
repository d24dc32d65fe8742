#pragma once

#include "platform/ui/DialogBase.h"

#include <cstdint>

// Asks what to print as a set of hands: whose hands, from which deal number,
// and how many deals.
class CPrintSetOfHandsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 217;
    static constexpr int IDC_NORTH = 1305;
    static constexpr int IDC_EAST = 1306;
    static constexpr int IDC_SOUTH = 1307;
    static constexpr int IDC_WEST = 1308;
    static constexpr int IDC_STARTING_DEAL = 1073;
    static constexpr int IDC_NUMBER_OF_DEALS = 1310;
    // Three across and seven down on each of three pages.
    static constexpr int MaxDeals = 63;

    // The starting deal number is drawn from the program's random generator
    // on the given state (the game settings'), which advances.
    CPrintSetOfHandsDlg(CWindowBase* parent, std::uint32_t& randomState);

    static CDialogTemplate mMakeTemplate();

    int m_startingDealNumber;
    int m_numberOfDeals = 4;
    int m_seat = 0; // North

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
