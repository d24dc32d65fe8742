#pragma once

#include "platform/ui/DialogBase.h"

#include <string>
#include <vector>

// Shows the IMP scale: one row per IMP value with the difference in points
// that earns it.
class CIMPsTableDlg final : public CDialogBase {
public:
    static constexpr int IDD = 187;
    static constexpr int IDC_PRINT = 1058;

    explicit CIMPsTableDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();
    // The 25 rows, "0" for 0 - 10 up to "24" for 4000 and more.
    static std::vector<std::string> mRows();

private:
    void OnPrint();
};
