#include "app/DealNumberDlg.h"

#include "app/CommandIds.h"
#include "display/DealHost.h"
#include "model/Deal.h"
#include "platform/AsciiText.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <climits>

namespace {

// Ends the deal at the table and deals the deal of the number instead: the
// old-style number when it is not 0, else the new-style one.
void DealByNumber(CDealHost& host, int oldStyleNumber, const CVectorOfDigits& newStyleNumber)
{
    if (host.mTable() == nullptr)
        return;
    CTableCommand& command = host.mTableCommand();
    command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    host.mRunTableCommand(true);
    command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    command.m_oldDealNumber = oldStyleNumber;
    command.m_newDealNumber = newStyleNumber;
    host.mRunTableCommand(true);
}

// The number row: the edit, wide enough for the 29 digits of a new-style
// number, with "-" and "+" beside it.
void AddNumberRow(CDialogTemplate& t, int numberId, int minusId, int plusId, unsigned editStyle, int maxChars)
{
    t.mEdit(numberId, NStyle::DigitsOnly | editStyle, maxChars).m_rect = TRect{0, 0, 150, 14};
    t.mButton(minusId, "-", NStyle::SameRow);
    t.mButton(plusId, "+", NStyle::SameRow);
}

} // namespace

// ---- "Deal Number" ----

CDealNumberDlg::CDealNumberDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    mOnCommand(IDC_NUMBER, [this] { mOnNumberChanged(); }, NNotify::Change);
    mOnCommand(IDC_MINUS, [this] { mOnStep(-1); });
    mOnCommand(IDC_PLUS, [this] { mOnStep(1); });
    mOnCommand(IDC_SHOW_ALL, [this] { m_host.mPostToFrame(NCmd::ShowAll); });
    // The number typed is dealt at once; Escape leaves the game, not OK.
    mEscapeIsCancel();
}

CDialogTemplate CDealNumberDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Deal Number");
    t.mStatic(IDC_STATIC, "Enter an old style deal number:");
    AddNumberRow(t, IDC_NUMBER, IDC_MINUS, IDC_PLUS, NStyle::CenterText, 0);
    t.mCheckBox(IDC_SHOW_ALL, "Show all hands");
    t.mStatic(IDC_STATIC, "Corresponding new style deal number:");
    // Wide enough for the 29 digits of the largest number.
    t.mStatic(IDC_NEW_STYLE, "00000000000000000000000000000");
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    return t;
}

bool CDealNumberDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    if (CTableSupervisor* table = m_host.mTable())
        m_dealNumber = table->m_oldDealNumber;
    // Written straight into the edit, the number is dealt anew.
    mWriteNumber();
    const CGuiSettings& gui = m_host.mGuiSettings();
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (!gui.m_showHand[seat])
            m_showAllHands = 0;
    mUpdateData(false);
    mSetFocusControl(IDC_NUMBER);
    mSetEditSelection(IDC_NUMBER, 0, -1);
    return false;
}

void CDealNumberDlg::DoDataExchange(CDataExchange& dx)
{
    // A text that is no int (empty, or digits beyond the largest int) is
    // refused with the integer message.
    dx.mText(IDC_NUMBER, m_dealNumber);
    dx.mCheck(IDC_SHOW_ALL, m_showAllHands);
}

void CDealNumberDlg::mOnNumberChanged()
{
    std::string text = mGetDlgItemText(IDC_NUMBER);
    if (text.empty())
        text = "1";
    // Digits beyond the largest int name no deal: nothing is dealt, and OK
    // says so.
    const auto number = CUt::mParseDecimalInt(text);
    if (!number)
        return;
    m_dealNumber = *number;
    // A number below 1 deals deal 1, as the table counts it.
    DealByNumber(m_host, std::max(1, m_dealNumber), CVectorOfDigits(0));
    if (CTableSupervisor* table = m_host.mTable())
        mSetDlgItemText(IDC_NEW_STYLE, table->mGetNewDealNumber().mToString());
}

void CDealNumberDlg::mOnStep(int step)
{
    if (step < 0)
        m_dealNumber = m_dealNumber > 1 ? m_dealNumber - 1 : 1;
    else if (m_dealNumber < INT_MAX)
        ++m_dealNumber;
    mWriteNumber();
    DealByNumber(m_host, std::max(1, m_dealNumber), CVectorOfDigits(0));
}

void CDealNumberDlg::mWriteNumber()
{
    mSetDlgItemText(IDC_NUMBER, std::to_string(m_dealNumber));
    mOnNumberChanged();
}

// ---- "New Style Deal Number" ----

CNewStyleDealNumberDlg::CNewStyleDealNumberDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    mOnCommand(IDC_NUMBER, [this] { mOnNumberChanged(); }, NNotify::Change);
    mOnCommand(IDC_MINUS, [this] { mOnStep(-1); });
    mOnCommand(IDC_PLUS, [this] { mOnStep(1); });
    mOnCommand(IDC_SHOW_ALL, [this] { m_host.mPostToFrame(NCmd::ShowAll); });
    // The number typed is dealt at once; Escape leaves the game, not OK.
    mEscapeIsCancel();
}

CDialogTemplate CNewStyleDealNumberDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "New Style Deal Number");
    t.mStatic(IDC_STATIC, "Enter a new style deal number:");
    AddNumberRow(t, IDC_NUMBER, IDC_MINUS, IDC_PLUS, 0, kMaxDigits);
    t.mCheckBox(IDC_SHOW_ALL, "Show all hands");
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    return t;
}

bool CNewStyleDealNumberDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    if (CTableSupervisor* table = m_host.mTable())
        m_dealNumber = table->mGetNewDealNumber();
    m_text = m_dealNumber.mToString();
    // Written straight into the edit, the number is dealt anew.
    mSetDlgItemText(IDC_NUMBER, m_text);
    mOnNumberChanged();
    mSetFocusControl(IDC_NUMBER);
    mSetEditSelection(IDC_NUMBER, 0, -1);
    return false;
}

void CNewStyleDealNumberDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_NUMBER, m_text);
    dx.mMaxChars(m_text, kMaxDigits);
    dx.mCheck(IDC_SHOW_ALL, m_showAllHands);
}

void CNewStyleDealNumberDlg::mOnNumberChanged()
{
    if (!mUpdateData(true))
        return;
    if (m_text.empty() || m_text.front() == '0') {
        m_text = "1";
        mUpdateData(false);
    }
    // Every digit counts, from the last as the units; anything else a paste
    // brought in is skipped.
    m_dealNumber = CVectorOfDigits(m_text);
    mKeepInRange();
    DealByNumber(m_host, 0, m_dealNumber);
}

void CNewStyleDealNumberDlg::mOnStep(int step)
{
    if (step < 0) {
        if (!(m_dealNumber < CVectorOfDigits(2)))
            m_dealNumber.mSubtract(CVectorOfDigits(1));
    } else {
        m_dealNumber.mAdd(1);
    }
    m_text = m_dealNumber.mToString();
    mKeepInRange();
    mUpdateData(false);
    DealByNumber(m_host, 0, m_dealNumber);
}

void CNewStyleDealNumberDlg::mKeepInRange()
{
    if (CDeal::mIsValidNewDealNumber(m_dealNumber))
        return;
    m_dealNumber = CVectorOfDigits(1);
    m_text = "1";
    mUpdateData(false);
}
