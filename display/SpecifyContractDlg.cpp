/*
 * Lets the user pick a contract and perhaps an opening lead, starting from a proposed contract.
 * OnInitDialog takes m_proposal or else has mComputersContract drive the table through the host's
 * shared command object, then turns the bid into list indices. DoDataExchange moves those indices
 * between fields and controls, and mContract and mLead turn them back into a call and a card. OnOK
 * closes the dialog only once a wanted lead is found in the leader's hand.
 */
#include "display/SpecifyContractDlg.h"

#include "display/DealHost.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "table/TableSupervisor.h"

#include <algorithm>

namespace {

constexpr int kShowAll = 32775;
constexpr int kShowEastWest = 32776;
constexpr int kShowNorthSouth = 32777;
// The computer's auction, with every call of the auction record made.
constexpr int kComputerAuction = 5;

} // namespace

CSpecifyContractDlg::CSpecifyContractDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    mOnCommand(IDC_SPECIFY_LEAD, [this] { mEnableLead(mIsDlgButtonChecked(IDC_SPECIFY_LEAD) != 0); });
    for (int id : {IDC_SHOW_ALL, IDC_SHOW_EAST_WEST, IDC_SHOW_NORTH_SOUTH})
        mOnCommand(id, [this, id] { OnShow(id); });
}

CDialogTemplate CSpecifyContractDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Specify Contract");
    t.mBeginGroup("Contract");
    t.mStatic(IDC_STATIC, "Level");
    t.mComboBox(IDC_LEVEL, {"1", "2", "3", "4", "5", "6", "7"}, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Suit", NStyle::SameRow);
    t.mComboBox(IDC_STRAIN, {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"}, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Declarer");
    t.mComboBox(IDC_DECLARER, {"North", "East", "South", "West"}, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Doubling", NStyle::SameRow);
    t.mComboBox(IDC_DOUBLING, {"None", "Doubled", "Redoubled"}, NStyle::SameRow);
    t.mEndGroup();
    t.mCheckBox(IDC_SPECIFY_LEAD, "Specify Opening Lead");
    t.mBeginGroup("Opening Lead", IDC_LEAD_GROUP);
    t.mStatic(IDC_RANK_LABEL, "Rank");
    t.mComboBox(IDC_LEAD_RANK, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}, NStyle::SameRow);
    t.mStatic(IDC_SUIT_LABEL, "Suit", NStyle::SameRow);
    t.mComboBox(IDC_LEAD_SUIT, {"Clubs", "Diamonds", "Hearts", "Spades"}, NStyle::SameRow);
    t.mEndGroup();
    t.mCheckBox(IDC_SHOW_ALL, "Show &All");
    t.mCheckBox(IDC_SHOW_EAST_WEST, "Show &E/W", NStyle::SameRow);
    t.mCheckBox(IDC_SHOW_NORTH_SOUTH, "Show &N/S", NStyle::SameRow);
    t.mButton(IDOK, "&OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "&Cancel");
    return t;
}

TCall CSpecifyContractDlg::mContract() const
{
    // The level list starts at 0, so its index is one less than the level: index 2 with strain 4
    // is three notrump.
    return BID(m_level + 1, m_strain);
}

TCard CSpecifyContractDlg::mLead() const
{
    // List index 0 is the two and 12 the ace, so the ten at index 8 becomes the rank bit 1 << 8 =
    // 256.
    return {m_leadSuit, 1 << m_leadRank};
}

void CSpecifyContractDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mComboIndex(IDC_DECLARER, m_declarer);
    dx.mComboIndex(IDC_DOUBLING, m_doubling);
    dx.mComboIndex(IDC_LEVEL, m_level);
    dx.mComboIndex(IDC_STRAIN, m_strain);
    dx.mCheck(IDC_SPECIFY_LEAD, m_leadWanted);
    dx.mComboIndex(IDC_LEAD_RANK, m_leadRank);
    dx.mComboIndex(IDC_LEAD_SUIT, m_leadSuit);
    // The lists always have a choice; a value read without one counts as
    // the first entry.
    if (dx.mIsSaving())
        for (int* index : {&m_declarer, &m_doubling, &m_level, &m_strain, &m_leadRank, &m_leadSuit})
            *index = std::max(0, *index);
}

// Reads the contract from the table after letting the auction run, if it had yet to start.
// Whatever the phase was, the deal is then started over, so a caller must not expect play in
// progress to survive.
TContract CSpecifyContractDlg::mComputersContract(CDealHost& host)
{
    CTableSupervisor* table = host.mTable();
    if (table == nullptr)
        return {};
    CTableCommand& command = host.mTableCommand();
    if (host.mGamePhase() == START_OF_AUCTION) {
        command.m_verb = CV_AUTOCALL_REST;
        // A refused step, or an auction as long as an auction can be, ends it.
        bool running = host.mRunTableCommand(false) == TS_NO_ERROR;
        // Each step is one command; the loop ends when the phase is no longer the auction, a step
        // is refused or MAX_CALLS steps have been made.
        for (int calls = 0; running && calls < MAX_CALLS && host.mGamePhase() == kComputerAuction; ++calls) {
            command.m_verb = CV_STEP_FORWARD;
            running = host.mRunTableCommand(false) == TS_NO_ERROR;
        }
    }
    // Copied before the next command puts the table back at the start of the deal.
    const TContract contract{table->m_declarer, table->m_contractBid, table->m_doubled};
    command.m_verb = CV_START_DEAL_OVER;
    host.mRunTableCommand(false);
    return contract;
}

bool CSpecifyContractDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // A proposal supplied beforehand keeps the engine from being run while the dialog opens.
    const TContract proposed = m_proposal ? *m_proposal : mComputersContract(m_host);
    const TCall bid = proposed.m_bid;
    // A bid is 16 times the level plus the strain: 52 gives level index 52 / 16 - 1 = 2 and strain
    // 52 % 16 = 4, three notrump. Values below 16, such as the 0 of a passed-out deal, leave the
    // lists at their present choices.
    if (bid >= 16 && bid % 16 <= NOTRUMP && proposed.m_declarer >= NORTH && proposed.m_declarer <= WEST) {
        m_level = bid / 16 - 1;
        m_strain = bid % 16;
        m_declarer = proposed.m_declarer;
        m_doubling = proposed.m_doubling;
    }
    mUpdateData(false);
    mEnableLead(false);
    return true;
}

void CSpecifyContractDlg::mEnableLead(bool enabled)
{
    for (int id : {IDC_LEAD_GROUP, IDC_RANK_LABEL, IDC_SUIT_LABEL, IDC_LEAD_RANK, IDC_LEAD_SUIT})
        mEnableControl(id, enabled);
}

void CSpecifyContractDlg::OnShow(int id)
{
    // Posted before the box is looked at, so the frame gets the command when a box is cleared as
    // well as when it is ticked.
    m_host.mPostToFrame(id == IDC_SHOW_ALL ? kShowAll : id == IDC_SHOW_EAST_WEST ? kShowEastWest : kShowNorthSouth);
    if (mIsDlgButtonChecked(id) == 0)
        return;
    // Ticking one box clears the other two without posting their commands.
    for (int other : {IDC_SHOW_ALL, IDC_SHOW_EAST_WEST, IDC_SHOW_NORTH_SOUTH})
        if (other != id)
            mCheckDlgButton(other, 0);
}

void CSpecifyContractDlg::OnOK()
{
    // The fields must be filled from the controls first, since the lead check below reads them.
    if (!mUpdateData(true))
        return;
    const CTableSupervisor* table = m_host.mTable();
    if (m_leadWanted && table != nullptr) {
        // The seat after declarer leads; seats run North 0 to West 3, so for West (3 + 1) % 4 = 0,
        // North.
        const TPlayer leader = (m_declarer + 1) % 4;
        const TCard lead = mLead();
        const CDeal deal = table->mGetCurrentDeal();
        // A holding has one bit for each rank held in the suit, so a zero result means the leader
        // lacks the card; the dialog then stays open for another choice.
        if ((deal.mHand(leader).m_holdings[lead.suit] & lead.rank) == 0) {
            CUi::mMessageBox(CUt::mLoadString(IDS_LEAD_NOT_HELD), CUt::mLoadString(IDS_CAPTION),
                             MB_OK | MB_ICONSTOP, this);
            return;
        }
    }
    mEndDialog(IDOK);
}
