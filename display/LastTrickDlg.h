#pragma once

// "Last Trick": a tiny window with the four cards of the last complete
// trick around an imaginary table, turned as the table on screen is turned
// (the card of the seat drawn at the top stands at the top). The main
// window keeps one; the view refreshes it after the pause that ends each
// trick, and the Deal Complete dialog hides it.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <array>
#include <string>

class CDealHost;
class CTableSupervisor;

class CLastTrickDlg final : public CDialogBase {
public:
    static constexpr int IDD = 218;
    // The texts by position on screen: top, right, bottom, left.
    static constexpr int IDC_TOP = 1655;
    static constexpr int IDC_RIGHT = 1656;
    static constexpr int IDC_BOTTOM = 1657;
    static constexpr int IDC_LEFT = 1658;

    // Opens the window at once, modeless, with four empty texts.
    CLastTrickDlg(CDealHost& host, CWindowBase* parent);
    ~CLastTrickDlg() override;

    static CDialogTemplate mMakeTemplate();
    // The four texts from the table: "North: 10H", the leader's with
    // " led" and the winner's with " won" after it; four empty texts before
    // the first trick is complete.
    void mShowLastTrick();
    // The seat whose card won the complete trick that the leader led.
    static TPlayer mTrickWinner(const CTableSupervisor& table, int trick, TPlayer leader);

    // The texts by position on screen, 0 the top.
    std::array<std::string, 4> m_texts;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CDealHost& m_host;
};
