/*
 * Prompts for a name in a single edit field that opens filled with a stock name from the string
 * table. A caller may set m_prompt and m_caption beforehand; they are read as the dialog opens.
 */
#include "display/PlayerNameDlg.h"

#include "platform/StringTable.h"

namespace {
constexpr int IDS_HUMAN_PLAYER = 2612;
} // namespace

CPlayerNameDlg::CPlayerNameDlg(CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_name(CUt::mLoadString(IDS_HUMAN_PLAYER))
{
}

CDialogTemplate CPlayerNameDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Player Name");
    t.mStatic(IDC_PROMPT, CUt::mLoadString(IDC_PROMPT));
    t.mEdit(IDC_NAME);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

bool CPlayerNameDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    if (!m_prompt.empty())
        mSetDlgItemText(IDC_PROMPT, m_prompt);
    if (!m_caption.empty())
        mSetWindowText(m_caption);
    // The whole name selected, so that typing replaces it.
    mSetFocusControl(IDC_NAME);
    mSetEditSelection(IDC_NAME, 0, -1);
    // False, by the Windows dialog convention, since the focus has already been set here.
    return false;
}

void CPlayerNameDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_NAME, m_name);
    dx.mMaxChars(m_name, MaxNameLength);
}
