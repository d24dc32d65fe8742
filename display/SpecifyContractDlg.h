#pragma once

// "Specify Contract": a contract (and, when wanted, the opening lead) so
// that the play starts without an auction. Opened at the start of the
// auction it first lets the computer bid the whole auction and proposes the
// contract reached, then puts the table back at the start of the deal. Its
// show buttons show the hands while the contract is chosen.

#include "model/Card.h"
#include "model/Types.h"
#include "platform/ui/DialogBase.h"
#include "table/TableCommand.h"

#include <optional>

class CDealHost;

class CSpecifyContractDlg final : public CDialogBase {
public:
    static constexpr int IDD = 180;
    static constexpr int IDC_LEVEL = 1143;
    static constexpr int IDC_STRAIN = 1189;
    static constexpr int IDC_DECLARER = 1190;
    static constexpr int IDC_DOUBLING = 1191;
    static constexpr int IDC_SPECIFY_LEAD = 1144;
    static constexpr int IDC_LEAD_GROUP = 1145;
    static constexpr int IDC_RANK_LABEL = 1146;
    static constexpr int IDC_SUIT_LABEL = 1147;
    static constexpr int IDC_LEAD_RANK = 1193;
    static constexpr int IDC_LEAD_SUIT = 1194;
    static constexpr int IDC_SHOW_ALL = 1149;
    static constexpr int IDC_SHOW_EAST_WEST = 1150;
    static constexpr int IDC_SHOW_NORTH_SOUTH = 1151;
    static constexpr int IDS_LEAD_NOT_HELD = 8122; // "The specified opening lead is not in the defender's hand."
    static constexpr int IDS_CAPTION = 8121;       // "Specify Contract"

    CSpecifyContractDlg(CDealHost& host, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // The contract chosen: the bid of level index + 1 in the strain. Throws
    // std::out_of_range "BID" for a strain beyond notrump.
    TCall mContract() const;
    // The lead chosen: the suit with the rank bit 1 << rank index.
    TCard mLead() const;
    // The contract the computer reaches when it bids every seat from the
    // start of the auction (a contract of bid 0 when the deal is passed
    // out), after which the table is back at the start of the deal;
    // elsewhere in the deal the contract at the table. Runs the engine
    // through the host's commands, without their bookkeeping, so it may run
    // on the engine's thread.
    static TContract mComputersContract(CDealHost& host);

    // The contract to propose when the caller has worked it out already;
    // otherwise the dialog works out the computer's as it opens.
    std::optional<TContract> m_proposal;

    // List indices (the level's is the level less one), all 0 at first.
    int m_declarer = 0;
    int m_doubling = 0;
    int m_level = 0;
    int m_strain = 0;
    bool m_leadWanted = false;
    int m_leadRank = 0;
    int m_leadSuit = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void mEnableLead(bool enabled);
    void OnShow(int id);

    CDealHost& m_host;
};
