#pragma once

// "Deal Complete": shown after the last trick of a deal (or a claim). The
// user scores the deal, replays it, reviews the bidding or the play in
// record windows beside the dialog, prints it, saves it, goes to the next
// deal or returns to the main menu; the main window acts on the button that
// ended it. Before it shows, the seats "Play for South" took over are given
// back and every hand is shown on the table behind it.

#include "platform/ui/DialogBase.h"

#include <memory>

class CAuctionRecordDlg;
class CDealHost;
class CPlayRecordDlg;

class CDealCompleteDlg final : public CDialogBase {
public:
    static constexpr int IDD = 150;
    static constexpr int IDC_REVIEW_BIDDING = 1079;
    static constexpr int IDC_REPLAY = 1080;
    static constexpr int IDC_REVIEW_PLAY = 1081;
    static constexpr int IDC_SAVE = 1082;
    static constexpr int IDC_NEXT_DEAL = 1083;
    static constexpr int IDC_PRINT = 1058;
    static constexpr int IDS_READ_COMMENTARY = 2573;
    static constexpr int IDS_PLAY_ANOTHER_DEAL = 2574;

    CDealCompleteDlg(CDealHost& host, CWindowBase* parent);
    // Closes the record windows it opened.
    ~CDealCompleteDlg() override;

    static CDialogTemplate mMakeTemplate();

    // The record windows, once opened.
    CAuctionRecordDlg* mAuctionWindow() const { return m_auctionWindow.get(); }
    CPlayRecordDlg* mPlayWindow() const { return m_playWindow.get(); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnReviewBidding();
    void OnReviewPlay();
    void OnNextDeal();
    // The table is told where the review windows stand, each time one
    // opens, moves or is closed: the hands drawn as text keep clear of
    // them, and take their room again once they have gone.
    void mReviewsShown();

    CDealHost& m_host;
    std::unique_ptr<CAuctionRecordDlg> m_auctionWindow;
    std::unique_ptr<CPlayRecordDlg> m_playWindow;
};
