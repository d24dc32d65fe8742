#include "display/IMPsTableDlg.h"

#include "display/PrintWindowStandIn.h"

#include <array>

namespace {

// The lowest difference in points that earns each IMP value (0 .. 24).
constexpr std::array<int, 25> ImpFloors{0,   20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                                        750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

} // namespace

CIMPsTableDlg::CIMPsTableDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent)
{
    mOnCommand(IDC_PRINT, [this] { OnPrint(); });
}

std::vector<std::string> CIMPsTableDlg::mRows()
{
    std::vector<std::string> rows;
    for (std::size_t imps = 0; imps < ImpFloors.size(); ++imps) {
        // The template's spacing: a one-digit value stands before more blanks.
        std::string row = std::to_string(imps) + std::string(imps < 10 ? 19 : 15, ' ');
        if (imps + 1 < ImpFloors.size())
            row += std::to_string(ImpFloors[imps]) + " - " + std::to_string(ImpFloors[imps + 1] - 10);
        else
            row += std::to_string(ImpFloors[imps]) + " +";
        rows.push_back(row);
    }
    return rows;
}

CDialogTemplate CIMPsTableDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "IMPs Table");
    t.mStatic(IDC_STATIC, "IMPs Table");
    const auto rows = mRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        t.mStatic(IDC_STATIC, rows[i], i == 12 ? NStyle::NewColumn : 0);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDC_PRINT, "&Print");
    return t;
}

void CIMPsTableDlg::OnPrint()
{
    CPrintWindowStandIn::mPrintWindowImage(*this);
}
