#include "display/IMPsTableDlg.h"

#include "analysis/RawScore.h"
#include "display/WindowPrinting.h"

namespace {

constexpr int kHighestImps = 24;

// The lowest difference in points that earns each IMP value (0 .. 24), read
// off the scale the scoring uses: every step of it lies on a multiple of 10.
std::vector<int> ImpFloors()
{
    std::vector<int> floors;
    int difference = 0;
    for (int imps = 0; imps <= kHighestImps; ++imps) {
        while (CRawScore::mImps(difference) < imps)
            difference += 10;
        floors.push_back(difference);
    }
    return floors;
}

} // namespace

CIMPsTableDlg::CIMPsTableDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent)
{
    mOnCommand(IDC_PRINT, [this] { OnPrint(); });
}

std::vector<std::string> CIMPsTableDlg::mRows()
{
    const std::vector<int> floors = ImpFloors();
    std::vector<std::string> rows;
    for (std::size_t imps = 0; imps < floors.size(); ++imps) {
        // The template's spacing: a one-digit value stands before more blanks.
        std::string row = std::to_string(imps) + std::string(imps < 10 ? 19 : 15, ' ');
        if (imps + 1 < floors.size())
            row += std::to_string(floors[imps]) + " - " + std::to_string(floors[imps + 1] - 10);
        else
            row += std::to_string(floors[imps]) + " +";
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
    CUt::mPrintWindowImage(*this);
}
