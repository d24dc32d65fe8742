#pragma once

// The two windows that choose the next deal by its number, one for each
// numbering style. They deal as the user types: every change of the number
// has the table deal that deal at once, so the hands are on the table
// behind the window while the user chooses, and OK keeps the deal shown.

#include "model/VectorOfDigits.h"
#include "platform/ui/DialogBase.h"

#include <string>

class CDealHost;

// "Deal Number": an old-style number, with the new-style number of the
// deal it gives.
class CDealNumberDlg final : public CDialogBase {
public:
    static constexpr int IDD = 147;
    static constexpr int IDC_NEW_STYLE = 1047;
    static constexpr int IDC_MINUS = 1048;
    static constexpr int IDC_PLUS = 1049;
    static constexpr int IDC_SHOW_ALL = 1050;
    static constexpr int IDC_NUMBER = 1051;

    CDealNumberDlg(CDealHost& host, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // The number entered; -1 until the dialog has read the table's.
    int m_dealNumber = -1;
    int m_showAllHands = 1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void mOnNumberChanged();
    void mOnStep(int step);
    // Writes the number into the edit, which deals it.
    void mWriteNumber();

    CDealHost& m_host;
};

// "New Style Deal Number": a new-style number of up to 29 digits.
class CNewStyleDealNumberDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1195;
    static constexpr int IDC_MINUS = 1048;
    static constexpr int IDC_PLUS = 1049;
    static constexpr int IDC_SHOW_ALL = 1050;
    static constexpr int IDC_NUMBER = 1051;
    // The digits of the largest deal number.
    static constexpr int kMaxDigits = 29;

    CNewStyleDealNumberDlg(CDealHost& host, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    CVectorOfDigits m_dealNumber;
    std::string m_text;
    int m_showAllHands = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void mOnNumberChanged();
    void mOnStep(int step);
    // Beyond the largest deal the numbers start again at 1, as the table
    // deals them: the text and the number become "1".
    void mKeepInRange();

    CDealHost& m_host;
};
