/*
 * Fills a list with the catalogue's titles and keeps m_choice in step with the selected row, which
 * also serves as the flowchart's number. A click, "&Default" and the start-up selection all end in
 * mSelectFlowchart, which enables "&OK" and refills the introduction. m_choice stays -1 until
 * something is selected, and OnOK turns that into a cancel.
 */
#include "app/BiddingFlowchartsDlg.h"

#include "table/TableStatus.h"

CBiddingFlowchartsDlg::CBiddingFlowchartsDlg(const CFlowchartScreen& screen, std::string engineFlowchart, int phase,
                                             CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_screen(screen), m_engineFlowchart(std::move(engineFlowchart)),
      m_phase(phase)
{
    mOnCommand(kTitleListId, [this] { OnSelChangeList(); }, NNotify::SelChange);
    mOnCommand(kTitleListId, [this] { OnDblClkList(); }, NNotify::DblClk);
    mOnCommand(kDefaultId, [this] { OnDefault(); });
}

CDialogTemplate CBiddingFlowchartsDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Bidding Flowcharts", TSize{284, 218});
    t.mButton(IDOK, "&OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(15, 196, 50, 14);
    t.mButton(kDefaultId, "&Default", 0).m_rect = TRect::mFromSize(98, 196, 50, 14);
    t.mButton(IDCANCEL, "&Cancel", 0).m_rect = TRect::mFromSize(181, 196, 50, 14);
    t.mListBox(kTitleListId).m_rect = TRect::mFromSize(7, 16, 268, 66);
    t.mStatic(IDC_STATIC, "Flowchart").m_rect = TRect::mFromSize(7, 7, 32, 8);
    t.mStatic(IDC_STATIC, "Introduction").m_rect = TRect::mFromSize(7, 87, 60, 8); // room for the desktop font
    t.mListBox(kIntroductionListId, NStyle::NoTabStop).m_rect = TRect::mFromSize(8, 98, 267, 91);
    return t;
}

bool CBiddingFlowchartsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    for (const std::string& title : m_screen.mGetTitles())
        mAddString(kTitleListId, title);
    mEnableControl(IDOK, false);
    m_choice = -1;
    const bool duringAuction = m_phase == START_OF_AUCTION || m_phase == DURING_AUCTION;
    // Both conditions must hold for a start-up selection. In another phase, or with a name the
    // catalogue lacks, "&Default" is disabled and the list opens with m_choice at -1.
    if (!duringAuction || m_screen.mFindFlowchart(m_engineFlowchart) < 0) {
        mEnableControl(kDefaultId, false);
        return true;
    }
    mSelectEngineFlowchart();
    return true;
}

void CBiddingFlowchartsDlg::mSelectEngineFlowchart()
{
    const int n = m_screen.mFindFlowchart(m_engineFlowchart);
    if (n < 0)
        return;
    m_choice = n;
    mSetCurSel(kTitleListId, n);
    mSetTopIndex(kTitleListId, n);
    mSelectFlowchart(n);
}

void CBiddingFlowchartsDlg::mSelectFlowchart(int n)
{
    mEnableControl(IDOK, true);
    m_choice = n;
    // Emptied first, or the new lines would follow those of the flowchart selected before.
    mResetContent(kIntroductionListId);
    for (const std::string& line : m_screen.mGetFlowchartTexts(n))
        mAddString(kIntroductionListId, line);
}

void CBiddingFlowchartsDlg::OnSelChangeList()
{
    mSelectFlowchart(mGetCurSel(kTitleListId));
}

void CBiddingFlowchartsDlg::OnDblClkList()
{
    // Set here as well, so that the result does not depend on a selection change having been
    // handled before the double click.
    m_choice = mGetCurSel(kTitleListId);
    OnOK();
}

void CBiddingFlowchartsDlg::OnDefault()
{
    mSelectEngineFlowchart();
}

void CBiddingFlowchartsDlg::OnOK()
{
    // With nothing chosen the caller gets IDCANCEL and so never reads -1 as a flowchart number.
    mEndDialog(m_choice == -1 ? IDCANCEL : IDOK);
}
