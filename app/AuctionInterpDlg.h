#pragma once

// The auction interpretation window: beside the bidding box, it lists for
// each seat what that seat's calls have shown so far according to the
// engine, and under each list the convention of the seat's most recent call.
// It only reads the table. The main frame owns the one window
// (CMainFrame::m_pAuctionInterpDlg); closing it hides it, and the bidding box
// refreshes it after every change of the auction while its window exists.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

class CAuctionInterpDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 168;
    // The seats' lists, indexed by seat: North top, East right, South bottom,
    // West left.
    static constexpr int kListIds[4] = {1663, 1664, 1666, 1665};
    static constexpr int kFirstCaptionId = 1201; // + seat
    static constexpr int kFirstLabelId = 1717;   // + seat: the convention of the seat's latest call
    // A list longer than this is scrolled to its newest line.
    static constexpr int kLinesInView = 4;

    explicit CAuctionInterpDlg(CWindowBase* owner = nullptr);

    // The modeless window, not yet placed; false when it could not be made.
    bool mCreate();
    // Refills the four lists and labels from the table.
    void mShowInterpretation();

    // The window beside the bidding box: its left edge at the box's old
    // centre, centred on the box vertically; the box moves left by half its
    // width.
    static void mPlaceBeside(CWindowBase& box, CWindowBase& window);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static CDialogTemplate mBuildTemplate();
    // The box moves back to where it stood, and the window hides.
    void mHide();
};
