/*
 * Runs three button menus around saved deals, whose result is mostly the id of the button that
 * ended the dialog. In the first, OnInitDialog fits the buttons to the record and the game phase,
 * and mEndWith takes the texts over before it ends with a code for the caller. The second calls
 * back its owner and then ends, and the third only returns the chosen id.
 */
#include "app/PPLMainDlg.h"

#include "deals/PPLDeal.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "table/TableStatus.h"

namespace {

constexpr int kInvalidDealId = 2595; // "Error. You have an invalid deal!"
constexpr int kEditBiddingId = 2596; // "Edit Bidding"
constexpr int kEditPlayId = 2597;    // "Edit Play"

} // namespace

// The record is held by reference, so it must outlive the dialog. m_editingLocked, m_mayEdit and
// the three texts are public members to be set before the dialog opens.
CPPLMainDlg::CPPLMainDlg(const CPPLDeal& record, int phase, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_record(record), m_phase(phase)
{
    mOnCommand(IDC_SAVE, [this] { mEndWith(IDOK); });
    // The id is captured by value, because the loop variable is gone when a button is pressed.
    for (int id : {IDC_EDIT_HANDS, IDC_ENTER_BIDDING, IDC_ENTER_PLAY, IDC_BIDDING_FOOTNOTE, IDC_LAST_CRITICAL_TRICK})
        mOnCommand(id, [this, id] { mEndWith(id); });
}

CDialogTemplate CPPLMainDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "PPL Main");
    t.mStatic(IDC_STATIC, "Deal name:");
    t.mEdit(IDC_NAME, 0, CPPLDeal::kNameLength).m_rect = TRect{0, 0, 60, 12};
    t.mStatic(IDC_STATIC, "Deal Description:");
    t.mEdit(IDC_DESCRIPTION, 0, CPPLDeal::kDescriptionLength).m_rect = TRect{0, 0, 150, 12};
    t.mStatic(IDC_STATIC, "Commentary:");
    t.mEdit(IDC_COMMENTARY, NStyle::MultiLine | NStyle::VScroll | NStyle::WantReturn, CPPLDeal::kCommentaryLength)
        .m_rect = TRect{0, 0, 160, 100};
    t.mButton(IDC_SAVE, "&Save", NStyle::DefaultButton | NStyle::NewColumn);
    t.mButton(IDC_EDIT_HANDS, "&Edit Hands", 0);
    t.mButton(IDC_ENTER_BIDDING, "Enter &Bidding", 0);
    t.mButton(IDC_ENTER_PLAY, "Enter &Play", 0);
    t.mButton(IDC_BIDDING_FOOTNOTE, "Bidding &Footnote", 0);
    t.mButton(IDC_LAST_CRITICAL_TRICK, "Last Critical &Trick", 0);
    t.mButton(IDCANCEL, "&Cancel", 0);
    return t;
}

bool CPPLMainDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // An invalid deal is only reported; the dialog stays open, with the hands still editable
    // unless editing is locked.
    if (!m_record.m_Deal.mIsValid())
        CUi::mMessageBox(CUt::mLoadString(kInvalidDealId));
    const bool hasCalls = m_record.m_NumCalls > 0;
    // The bidding counts as entered once there are calls and the contract is no longer marked as
    // being entered, or once card play has begun, whatever the record says.
    if ((hasCalls && m_record.m_Contract != CPPLDeal::kContractBeingEntered) || m_phase >= START_OF_CARDPLAY)
        mSetDlgItemText(IDC_ENTER_BIDDING, CUt::mLoadString(kEditBiddingId));
    mEnableControl(IDC_ENTER_PLAY, m_phase >= START_OF_CARDPLAY);
    mEnableControl(IDC_BIDDING_FOOTNOTE, hasCalls);
    // Tricks count from 0, so the card position is tested too: with one card played to the first
    // trick, m_Trick is 0 and m_CardInTrick is not, and the button already reads "Edit Play".
    if (m_record.m_Trick > 0 || m_record.m_CardInTrick != 0)
        mSetDlgItemText(IDC_ENTER_PLAY, CUt::mLoadString(kEditPlayId));
    mEnableControl(IDC_LAST_CRITICAL_TRICK, m_record.m_Trick >= 1);
    // Must stay after the lines above, as it overrides the state they gave "Enter Play". Saving,
    // the footnote and the last critical trick are not locked.
    if (m_editingLocked)
        for (int id : {IDC_EDIT_HANDS, IDC_ENTER_BIDDING, IDC_ENTER_PLAY})
            mEnableControl(id, false);
    return true;
}

// Each length check follows the exchange of its own text, so that it tests the text just read. The
// limits are the ones the edit fields were built with.
void CPPLMainDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_COMMENTARY, m_Commentary);
    dx.mMaxChars(m_Commentary, CPPLDeal::kCommentaryLength);
    dx.mText(IDC_DESCRIPTION, m_Description);
    dx.mMaxChars(m_Description, CPPLDeal::kDescriptionLength);
    dx.mText(IDC_NAME, m_Name);
    dx.mMaxChars(m_Name, CPPLDeal::kNameLength);
}

void CPPLMainDlg::mEndWith(int code)
{
    const bool edits = code == IDC_EDIT_HANDS || code == IDC_ENTER_BIDDING || code == IDC_ENTER_PLAY;
    // Asked before the texts are read, so that a refusal leaves the members as they were. Save,
    // the footnote and the critical trick do not ask.
    if (edits && m_mayEdit && !m_mayEdit())
        return;
    // If the exchange fails, the dialog stays open for the user to correct the text.
    if (mUpdateData(true))
        mEndDialog(code);
}

CPPLEnterDlg::CPPLEnterDlg(std::function<void()> stopEntering, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_stopEntering(std::move(stopEntering))
{
    mOnCommand(IDCANCEL, [this] { OnStopEntering(); });
}

CDialogTemplate CPPLEnterDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "PPL Enter");
    t.mButton(IDCANCEL, "Stop entering and save deal!", NStyle::DefaultButton);
    return t;
}

void CPPLEnterDlg::OnStopEntering()
{
    // The owner's action runs before this dialog ends; without an action the button just ends it.
    if (m_stopEntering)
        m_stopEntering();
    mEndDialog(IDCANCEL);
}

// No texts are exchanged here, so the buttons end the dialog directly. Cancel has no handler of
// its own and is left to the base class.
CPersonalPlayLibraryDlg::CPersonalPlayLibraryDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent)
{
    for (int id : {IDC_RETRIEVE_DEAL, IDC_ENTER_DEALS, IDC_DELETE_DEAL, IDC_EDIT_DEAL})
        mOnCommand(id, [this, id] { mEndDialog(id); });
}

CDialogTemplate CPersonalPlayLibraryDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Personal Play Library");
    t.mButton(IDC_RETRIEVE_DEAL, "Retrieve Deal &from Library File", NStyle::DefaultButton);
    t.mButton(IDC_ENTER_DEALS, "Enter Deals &into Library File", 0);
    t.mButton(IDC_DELETE_DEAL, "&Delete Deal from Library File", 0);
    t.mButton(IDC_EDIT_DEAL, "&Edit Deal from Library File", 0);
    t.mButton(IDCANCEL, "&Return to Main Menu", 0);
    return t;
}
