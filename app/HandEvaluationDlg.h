#pragma once

// The hand evaluation window: how the engine values the hand of the seat to
// act, suit by suit and in total, in high-card, distribution, bidding and
// total points, quick tricks and playing tricks, with a text that explains
// the kind of count chosen in its list. Modal; it reads the evaluation once
// when it opens and changes nothing.

#include "platform/ui/DialogBase.h"

class CHandEvaluation;

class CHandEvaluationDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 167;
    static constexpr int kKindComboId = 1172;
    static constexpr int kExplanationId = 1173;
    // The value fields of each row (high-card, distribution, bidding and
    // total points, quick and playing tricks), clubs first, the total last.
    static constexpr int kRowFieldIds[6][5] = {{1174, 1175, 1176, 1177, 1178}, {1179, 1180, 1181, 1182, 1183},
                                               {1050, 1051, 1052, 1053, 1054}, {1184, 1185, 1186, 1187, 1188},
                                               {1058, 1059, 1060, 1061, 1062}, {1161, 1162, 1163, 1164, 1165}};

    explicit CHandEvaluationDlg(CWindowBase* parent = nullptr);

    // Fills the value fields from an evaluation. The Total Points row is the
    // sum of the three rows above it, whatever the evaluation's own total.
    void mShowEvaluation(const CHandEvaluation& evaluation);

protected:
    bool OnInitDialog() override;

private:
    static CDialogTemplate mBuildTemplate();
    // The explanation of the kind of count chosen in the list.
    void OnExplanation();
};
