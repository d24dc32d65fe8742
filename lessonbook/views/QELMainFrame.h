#pragma once

// QEL's main window: the menu, the toolbar, the three panes (the table view
// on the left, the question view above the text view on the right) sized by
// the page shown, the page navigation by menu, toolbar and keys, the
// hand-over to the practice program, and the window's placement.
//
// The frame owns the book document and is its host: the document's
// messages are shown in message boxes and its own page changes are laid
// out and shown.
//
// The window keeps the shape 4:3 and is at least 800 x 600; from a height
// of 800 on it shows the large toolbar, below it the small one.

#include "lessonbook/QELDoc.h"
#include "lessonbook/QELFrameGeometry.h"
#include "platform/Process.h"
#include "platform/SettingsSaveFailure.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Help.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSettingsStore;
class CQELView;
class CTableView;
class CInputView;

namespace NQELCmd {
constexpr int NextPage = 32771;
constexpr int LastPageViewed = 32773;
constexpr int BeginningOfChapter = 32774;
constexpr int TableOfContents = 32775;
constexpr int LoadPracticeProgram = 32776;
constexpr int PreviousPage = 32784;
constexpr int VisitWebPage = 32788;
constexpr int AdditionalProducts = 32791;
constexpr int ReleaseNotes = 32792;
constexpr int HelpContents = 32793;
constexpr int WhatIsMirelle = 32796;
constexpr int WhatIsTolvane = 32797;
constexpr int GettingStarted = 32795;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;
constexpr int FilePrintPreview = 57609;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int HelpIndex = 57666;
} // namespace NQELCmd

// How QEL starts the practice program: by name, from its own folder.
using TQELLauncher = std::function<TLaunchResult(const std::string& name, const std::vector<std::string>& arguments)>;

class CQELMainFrame final : public CFrameBase, public IQELDocHost {
public:
    static constexpr int kLargeToolBar = 129;
    static constexpr int kSmallToolBar = 183;
    static constexpr const char* kPracticeProgram = "drav";
    // The window takes the shape 4:3 when its size has held that long.
    static constexpr int kShapeTimer = 1;
    static constexpr int kShapeDelayMs = 250;
    static constexpr int kShapeAsks = 3;

    CQELMainFrame(CSettingsStore& settings, std::filesystem::path programDirectory);
    ~CQELMainFrame() override;

    // The window at its stored placement with its bars and panes, and the
    // document with the table of contents open. False when a window could
    // not be made.
    bool mCreate();
    // Shows the window in the show state the placement asked for.
    void mActivate();

    CQELDoc& mDoc() { return *m_doc; }
    const CQELDoc& mDoc() const { return *m_doc; }
    CSettingsStore& mSettings() { return m_settings; }
    // What the start told of settings that cannot be saved, so that the
    // close does not tell it again.
    CSettingsSaveFailureNotice& mSettingsFailureNotice() { return m_settingsFailureNotice; }
    const std::filesystem::path& mProgramDirectory() const { return m_programDirectory; }

    // Sizes the panes for a page's percentages (see NQELFrame::CPaneLayout).
    void mLayoutPage(int col1, int col2, int row1, int row2, bool force);
    // mLayoutPage with the percentages of the page shown.
    void mLayoutCurrentPage(bool force);
    // Every pane shows the page anew.
    void mUpdateAllViews();
    // The page as the reader sees it, every pane shown in its place, on a
    // canvas of the size of the panes' area (printing draws it so).
    void mDrawPage(CCanvas& canvas);
    // A move to a page of the open book: the history remembers the page
    // left, the page is laid out and shown.
    void mMoveToPage(int index);

    // Opens a book file of the user's at its page 1 (see
    // CQELDoc::mOpenBookFile); the page shown goes into the history.
    bool mOpenBookFile(const std::filesystem::path& file);

    // The keys go to the frame's panes again (after the control that had
    // them hid).
    void mReturnKeyboard();

    // A request from another start of QEL, with the book and page it names
    // (see CQELApp).
    void mOnTransferRequest(const std::string& book, const std::string& anchor);

    // What the layout did last: whether it applied the columns and the rows.
    NQELFrame::CPaneLayout::TApplied mLastApplied() const { return m_lastApplied; }
    int mFrameWidth() const { return m_frameWidth; }
    int mFrameHeight() const { return m_frameHeight; }
    // 129 (large) or 183 (small).
    int mToolBarShown() const { return m_toolBarShown; }
    // The show state the stored placement asked for.
    int mStartShowState() const { return m_startShowState; }

    CQELView& mTextView() { return *m_textView; }
    CTableView& mTableView() { return *m_tableView; }
    CInputView& mInputView() { return *m_inputView; }

    void mSetLauncher(TQELLauncher launcher) { m_launch = std::move(launcher); }
    // What the close saves: the window's placement.
    void mSavePlacement();

    // IQELDocHost
    void mShowMessage(const std::string& text) override;
    void mPageChanged() override;

    // The help book at the topic the identifier asks for
    // (lessonbook/views/QELHelpTopics.h).
    void WinHelp(unsigned context) override;

protected:
    void OnSize(int cx, int cy) override;
    void OnTimer(int id) override;
    void OnClose() override;
    // Back in the window (after the practice program, say): the panes are
    // placed and drawn anew, as a resize would place and draw them.
    void OnActivate(bool active) override;
    // A book file dropped on the window opens.
    void OnDropFiles(const std::vector<std::string>& paths) override;
    // Every key-down is taken here (Alt combinations go on to the menus).
    bool PreTranslateKey(int key, unsigned modifiers) override;

private:
    void mRegisterCommands();
    // The web pages and the help book of the Help and File menus.
    void mRegisterHelpCommands();
    void mShowHelp(const THelpCall& call);
    void mShowToolBar(bool large);
    void mPlacePanes();
    // Gives the window in its normal state the frame's 4:3 size.
    void mKeepShape();
    bool mStartPracticeProgram(const std::string& argument, bool reportFailure);

    void OnNextPage();
    void OnPreviousPage();
    void OnLastPageViewed();
    void OnBeginningOfChapter();
    void OnTableOfContents();
    void OnLoadPracticeProgram();
    void OnAppAbout();

    CSettingsStore& m_settings;
    std::filesystem::path m_programDirectory;
    std::unique_ptr<CQELDoc> m_doc;
    std::unique_ptr<CWindowBase> m_panes;
    std::unique_ptr<CTableView> m_tableView;
    std::unique_ptr<CInputView> m_inputView;
    std::unique_ptr<CQELView> m_textView;
    NQELFrame::CPaneLayout m_layout;
    NQELFrame::CPaneLayout::TApplied m_lastApplied;
    int m_frameWidth = 800;
    int m_frameHeight = 600;
    int m_toolBarShown = 0;
    int m_startShowState = NQELFrame::kShowNormal;
    // The shape last asked of the window system, and how often in a row.
    TSize m_shapeAsked;
    int m_shapeAsks = 0;
    TQELLauncher m_launch;
    CSettingsSaveFailureNotice m_settingsFailureNotice;
};
