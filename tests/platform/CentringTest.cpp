// Where a window opens centred over its owner: one rule, kept inside the
// work area, that the dialogs, the layer's own centring and both back-ends
// follow.

#include "tests/support/UiFixture.h"

#include "platform/ui/DialogBase.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WindowBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The window is centred first and then pushed back inside the work area, so the limits matter only
// where centring would cross an edge.
TEST(CentringRule, CentredOverTheAreaAndKeptInsideTheWorkArea)
{
    // A screen of 1600 x 1000 with a panel of 40 pixels at its top.
    const TRect work{0, 40, 1600, 1000};
    struct TCase {
        const char* m_name;
        TRect m_around;
        TSize m_size;
        TPoint m_at;
    };
    // Near the right edge, 1400 + (400 - 500) / 2 = 1350 is pulled back to 1600 - 500 = 1100. For
    // the window that is too large, the right limit would be 1600 - 1700 = -100, so the left and
    // top limits must win and keep its top-left corner visible at (0, 40).
    const std::vector<TCase> cases = {
        {"inside the work area", {200, 100, 1000, 700}, {400, 300}, {400, 250}},
        {"over a maximised owner", work, {400, 300}, {600, 370}},
        {"odd sizes round down", {0, 40, 1601, 1001}, {401, 301}, {600, 370}},
        {"an owner near the right edge", {1400, 300, 1800, 600}, {500, 200}, {1100, 350}},
        {"an owner near the bottom edge", {300, 800, 700, 1100}, {300, 400}, {350, 600}},
        {"an owner off the top-left corner", {-300, -200, 100, 200}, {500, 300}, {0, 40}},
        {"a window larger than the work area", {200, 100, 1000, 700}, {1700, 1100}, {0, 40}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CUi::mCentredIn(c.m_around, c.m_size, work), c.m_at) << c.m_name;
}

// Gives each test a known work area and a 500 x 300 frame near the bottom-right corner, registered
// as the main window. That registration is shared state, so a test that clears it must set it
// again before relying on it.
class CentringTest : public test::CUiTest {
protected:
    CentringTest()
    {
        m_ui.mSetWorkArea(kWork);
        m_frame.mCreateFrame("DRAV", TRect::mFromSize(1000, 600, 500, 300));
        CUi::mSetMainWindow(&m_frame);
    }

    static constexpr TRect kWork{0, 40, 1600, 1000};
    CFrameBase m_frame;
};

class CPlainDlg final : public CDialogBase {
public:
    explicit CPlainDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

private:
    // Static because it runs while the base class is still being constructed, before there is a
    // dialog object to use.
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(650, "Plain", TSize{300, 200});
        t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
        return t;
    }
};

TEST_F(CentringTest, DialogsOpenWhereTheRuleSaysOverTheirOwnerOrTheMainWindow)
{
    // The rule needs the size of the real window, so it is measured on an open dialog and not
    // taken from the template's 300 x 200.
    CPlainDlg probe(nullptr);
    ASSERT_TRUE(probe.mCreateModeless());
    const TSize size = probe.mWindowRect().mSize();
    probe.mDestroyWindow();
    struct TCase {
        const char* m_name;
        EShowState m_state;
        bool m_owned;
        TRect m_around;
    };
    // m_around is the area the dialog should be centred over, which for a maximised owner is the
    // work area and not the owner's rectangle.
    const std::vector<TCase> cases = {
        {"owned, its owner near the bottom-right corner", EShowState::Normal, true,
         TRect::mFromSize(1000, 600, 500, 300)},
        {"without an owner: over the main window", EShowState::Normal, false, TRect::mFromSize(1000, 600, 500, 300)},
        // The window system has not made it so yet: its rectangle is still
        // its normal one.
        {"owned by a maximised frame", EShowState::Maximised, true, kWork},
    };
    for (const TCase& c : cases) {
        m_frame.mSetShowState(c.m_state);
        const TPoint at = CUi::mCentredIn(c.m_around, size, kWork);
        CPlainDlg dialog(c.m_owned ? &m_frame : nullptr);
        ASSERT_TRUE(dialog.mCreateModeless());
        EXPECT_EQ(dialog.mWindowRect().mTopLeft(), at) << c.m_name << ": as the back-end opens it";
        // Moved away first, since otherwise mCenterWindow could do nothing and the check would
        // still pass.
        dialog.mSetPosition(0, 0);
        dialog.mCenterWindow();
        EXPECT_EQ(dialog.mWindowRect().mTopLeft(), at) << c.m_name << ": centred by the dialog";
        EXPECT_TRUE(kWork.mContains(dialog.mWindowRect().mTopLeft()));
        EXPECT_LE(dialog.mWindowRect().right, kWork.right) << c.m_name;
        EXPECT_LE(dialog.mWindowRect().bottom, kWork.bottom) << c.m_name;
    }
    // Without a main window, over the work area; the main window itself
    // centres there too.
    CUi::mSetMainWindow(nullptr);
    EXPECT_EQ(CWindowBase::mCentredOver(nullptr, size), CUi::mCentredIn(kWork, size, kWork));
    CUi::mSetMainWindow(&m_frame);
    // The last case left the frame maximised. Back at 500 x 300 it centres at (1600 - 500) / 2 =
    // 550 and 40 + (960 - 300) / 2 = 370.
    m_frame.mSetShowState(EShowState::Normal);
    m_frame.mCenterWindow();
    EXPECT_EQ(m_frame.mWindowRect().mTopLeft(), (TPoint{550, 370}));
}

} // namespace
