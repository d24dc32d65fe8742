#pragma once

// The feedback window at the end of a practised sequence: the convention
// the deal practised and, for up to three bidding situations, the call the
// convention required (or, on a near-miss or trap deal, the call to avoid).
// One class on three templates: 148 shows one call, 1205 two, 1206 three.
// Its result: IDOK "Next Deal", 1051 "Rebid", IDCANCEL "Exit" or the close
// box; outside practice "Play for South" takes over the declaring side.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <vector>

struct CPracticeDeal;

class CPracticeFeedbackDlg final : public CDialogBase {
public:
    static constexpr int kOneCallTemplate = 148;
    static constexpr int kTwoCallsTemplate = 1205;
    static constexpr int kThreeCallsTemplate = 1206;
    static constexpr int kRebidId = 1051;
    static constexpr int kConventionId = 1053;
    static constexpr int kPlayForSouthId = 1056;

    CPracticeFeedbackDlg(CWindowBase* parent, int templateId);

    // The template for a deal with key call number K: three calls when K > 2
    // with sequences, two when K = 2 with sequences, else one.
    static int mTemplateFor(int keyCallNumber, bool bidAsSequences);
    // "Pass", "Dbl", "Rdbl", "2H"; "Any Call" for a position that allows any
    // call (133); the text stays as it is for 3 to 15 and negative codes.
    static void mCallText(std::string& text, TCall call);
    // Outside a practice, whether "Play for South" is offered: only for a
    // contract, and not at an online table.
    static bool mOffersPlayForSouth();
    // Where the window stands: beside the bidding box (right, else left),
    // top to top, clear of the other windows beside it (the auction
    // interpretation); failing room there, over the table under the box;
    // always inside the main window's area. It covers no control, and the
    // auction stays in view. The four hands, shown under the window, stay
    // clear too: where they stand in the way of those places, the window
    // takes the place over the table nearest to the box's right that
    // covers none of them and not the box; where none does, it covers the
    // box, whose calls are over, rather than a hand: its buttons rather than
    // the auction (`auction`, on the screen), and as little of it as it
    // can; failing that, as little of the hands as it can. The windows
    // beside the box it never covers.
    static TPoint mPlaceBesideBox(const TRect& box, TSize own, const TRect& area, const std::vector<TRect>& others,
                                  const std::vector<TRect>& hands = {}, const TRect& table = {},
                                  const TRect& auction = {});

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;

private:
    static CDialogTemplate mBuildTemplate(int templateId);
    void mShowDeal(const CPracticeDeal& deal);
    void mStandBesideBox();
    void OnPlayForSouth();
};
