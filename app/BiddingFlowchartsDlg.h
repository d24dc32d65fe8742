#pragma once

// "Bidding Flowcharts": the list of every flowchart by title with the
// introduction of the one selected below it. During an auction it selects
// the flowchart with which the engine chose its last call, and "&Default"
// selects that one again. The caller reads m_choice after OK.

#include "platform/ui/DialogBase.h"
#include "practice/FlowchartScreen.h"

#include <string>

class CBiddingFlowchartsDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 194;
    static constexpr int kDefaultId = 1192;
    static constexpr int kTitleListId = 1179;
    static constexpr int kIntroductionListId = 2305;

    // The engine's flowchart (its short name, empty when none) and the
    // game's phase decide what is selected at the start.
    CBiddingFlowchartsDlg(const CFlowchartScreen& screen, std::string engineFlowchart, int phase,
                          CWindowBase* parent = nullptr);

    // Flowchart n chosen: "&OK" enabled and its introduction shown.
    void mSelectFlowchart(int n);

    int m_choice = -1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static CDialogTemplate mBuildTemplate();
    void OnSelChangeList();
    void OnDblClkList();
    void OnDefault();
    // The engine's flowchart selected, shown at the top of the list and
    // chosen; nothing when the catalogue does not hold it.
    void mSelectEngineFlowchart();

    CFlowchartScreen m_screen;
    std::string m_engineFlowchart;
    int m_phase;
};
