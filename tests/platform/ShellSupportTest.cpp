// What the layer gives a program's main window besides its windows: the
// progress bar, the busy cursor, the end request of the system, and the
// safe replacement of a file.

#include "platform/AtomicFile.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ProgressCtrl.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"

#include <csignal>
#include <fstream>
#include <sys/stat.h>

namespace test {
namespace {

class ShellSupportTest : public CUiTest {};

TEST_F(ShellSupportTest, TheProgressBarKeepsItsPositionInItsRangeAndStepsRoundIt)
{
    CWindowBase parent;
    parent.mCreatePopup(nullptr, {0, 0, 400, 300}, "Parent");
    CProgressCtrl bar;
    bar.mSetRange(0, 100);
    ASSERT_TRUE(bar.mCreate(parent, {10, 10, 132, 32}, 1999));
    EXPECT_TRUE(bar.mIsVisible());
    EXPECT_EQ(bar.mPos(), 0);
    EXPECT_EQ(bar.mStepIt(), 0);
    EXPECT_EQ(bar.mPos(), 10);
    bar.mSetPos(95);
    bar.mStepIt();
    EXPECT_EQ(bar.mPos(), 5); // past the end it starts again
    bar.mSetPos(150);
    EXPECT_EQ(bar.mPos(), 100);

    bar.mSetPos(50);
    const CRecordingCanvas half = m_ui.mPaint(bar);
    ASSERT_FALSE(half.mOps().empty());
    const TCanvasOp& filled = half.mOps().back();
    EXPECT_EQ(filled.m_kind, TCanvasOp::EKind::FillRect);
    EXPECT_EQ(filled.m_rect.mWidth(), (122 - 4) / 2); // half the inside of the frame
    bar.mSetPos(99);
    bar.mDestroyWindow();
    EXPECT_EQ(bar.mPos(), 99); // kept after the window is gone
}

TEST_F(ShellSupportTest, TheBusyCursorShowsFromTheFirstBeginToTheLastEnd)
{
    {
        CBusyCursor outer;
        EXPECT_TRUE(m_ui.mBusyCursor());
        CUi::mBeginBusyCursor();
        CUi::mEndBusyCursor();
        EXPECT_TRUE(m_ui.mBusyCursor());
    }
    EXPECT_FALSE(m_ui.mBusyCursor());
    EXPECT_EQ(m_ui.mBusyCursorShows(), 1);
    CUi::mEndBusyCursor(); // one end too many changes nothing
    EXPECT_FALSE(CUi::mIsBusyCursorShown());
}

TEST_F(ShellSupportTest, TheSystemsEndRequestReachesTheProgramOnItsEventLoop)
{
    int requests = 0;
    ASSERT_TRUE(CEndRequest::mInstall([&] { ++requests; }));
    const int descriptor = CEndRequest::mDescriptor();
    ASSERT_GE(descriptor, 0);
    std::raise(SIGTERM);
    EXPECT_EQ(requests, 0); // the signal only notes it
    EXPECT_TRUE(m_ui.mInputArrived(descriptor));
    EXPECT_EQ(requests, 1);
    CEndRequest::mRemove();
    EXPECT_EQ(CEndRequest::mDescriptor(), -1);
    EXPECT_FALSE(m_ui.mInputArrived(descriptor));
}

TEST_F(ShellSupportTest, AnEndRequestClosesTheOpenWindowsAsCancelAndEveryLaterOneAtOnce)
{
    int handled = 0;
    int openWhenHandled = -1;
    ASSERT_TRUE(CEndRequest::mInstall([&] {
        ++handled;
        openWhenHandled = CEndRequest::mOpenModalWindows();
    }));
    const int descriptor = CEndRequest::mDescriptor();

    // A question inside a dialog inside a dialog: the signal arrives while
    // the inner one is open.
    CDialogTemplate outerTemplate(700, "Outer");
    outerTemplate.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
    CDialogTemplate innerTemplate(701, "Inner");
    innerTemplate.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
    CDialogBase outer(outerTemplate, nullptr);
    CDialogBase inner(innerTemplate, nullptr);
    int innerResult = 0;
    int answer = 0;
    std::optional<std::string> file = "kept";
    m_ui.mScriptDialog(700, [&](CDialogBase&) {
        innerResult = inner.mDoModal();
        // What the program asks after the inner dialog closed shows no more.
        answer = CUi::mAppMessageBox("Save the deal?", MB_YESNOCANCEL);
        file = CUi::mFileDialog({});
    });
    m_ui.mScriptDialog(701, [&](CDialogBase&) {
        EXPECT_EQ(CEndRequest::mOpenModalWindows(), 2);
        std::raise(SIGTERM);
        EXPECT_TRUE(m_ui.mInputArrived(descriptor));
        EXPECT_TRUE(CEndRequest::mIsEnding());
    });
    EXPECT_EQ(outer.mDoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, IDCANCEL);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(file, std::nullopt);
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
    EXPECT_EQ(m_ui.mFileDialogs().size(), 0u);
    // The program's handler ran once, with both windows still open.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(openWhenHandled, 2);
    EXPECT_EQ(CEndRequest::mOpenModalWindows(), 0);

    // Later windows close as Cancel before they show, and a second signal
    // changes nothing.
    bool scripted = false;
    m_ui.mScriptDialog(700, [&](CDialogBase&) { scripted = true; });
    EXPECT_EQ(outer.mDoModal(), IDCANCEL);
    EXPECT_FALSE(scripted);
    CPropertySheetBase sheet("Options", nullptr);
    EXPECT_EQ(sheet.mDoModal(), IDCANCEL);
    const struct {
        unsigned flags;
        int result;
    } boxes[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}, {MB_ABORTRETRYIGNORE, IDIGNORE}};
    for (const auto& box : boxes)
        EXPECT_EQ(CUi::mMessageBox("?", "", box.flags), box.result) << box.flags;
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
    std::raise(SIGTERM);
    m_ui.mInputArrived(descriptor);
    EXPECT_EQ(handled, 1);
}

TEST(AtomicFile, AReplacedFileKeepsItsModeAndAFailedReplaceLeavesTheOldFile)
{
    CTempDir dir;
    const auto file = dir / "profile.tqp";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(CAtomicFile::mReplace(file, "new", error)) << error;
    std::ifstream in(file);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");
    struct stat info{};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    EXPECT_FALSE(CAtomicFile::mReplace(dir / "profile.tqp" / "inside", "x", error));
    EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.mPath()), {}), 1); // no temporary left
}

} // namespace
} // namespace test
