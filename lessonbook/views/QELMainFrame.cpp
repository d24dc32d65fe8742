#include "lessonbook/views/QELMainFrame.h"

#include "display/WindowPrinting.h"
#include "lessonbook/views/InputView.h"
#include "lessonbook/views/QELAboutDlg.h"
#include "lessonbook/views/QELHelpTopics.h"
#include "lessonbook/views/QELImages.h"
#include "lessonbook/views/QELView.h"
#include "lessonbook/views/TableView.h"
#include "lessonbook/QELCommandLine.h"
#include "lessonbook/NTRange.h"
#include "model/UtString.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScaledCanvas.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kTitle = "QEL";
// The caption names the book and, after it, the program the user knows.
constexpr const char* kCaptionProgram = " - Mirelle";
constexpr const char* kTransferQuestion = "\nWould you like to move to the new position?";
constexpr const char* kTransferWithinBook =
    "Mirelle has received a request to transfer from your current page to one on ";
constexpr const char* kTransferToBook = "Mirelle has received a request to transfer you from your current page.";
constexpr const char* kCannotStartPractice = "The practice program could not be started: ";

// The window that holds the three panes: it fills the frame's client area
// and lets the frame place the panes in it.
class CPaneHolder final : public CWindowBase {
public:
    explicit CPaneHolder(std::function<void()> onSize) : m_onSize(std::move(onSize)) {}

protected:
    void OnSize(int, int) override { m_onSize(); }
    void OnPaint(CCanvas& canvas) override { canvas.mFillRect(mClientRect(), mRGB(255, 255, 255)); }

private:
    std::function<void()> m_onSize;
};

std::vector<TMenuItem> Menu()
{
    using NQELCmd::AppAbout;
    auto item = [](const char* text, int id) { return TMenuItem::mCommand(text, id); };
    return {
        TMenuItem::mPopup("&File", {item("&Visit Kelvary Web Page", NQELCmd::VisitWebPage),
                                    item("View &Additional Mirelle Products", NQELCmd::AdditionalProducts),
                                    TMenuItem::mSeparator(), item("&Print...", NQELCmd::FilePrint),
                                    item("Print &Direct", NQELCmd::FilePrintDirect),
                                    item("Print Pr&eview", NQELCmd::FilePrintPreview), TMenuItem::mSeparator(),
                                    item("E&xit", NQELCmd::AppExit)}),
        TMenuItem::mPopup("&Go To", {item("&Next Page                     Right Arrow", NQELCmd::NextPage),
                                     item("&Last Page Viewed          Up Arrow", NQELCmd::LastPageViewed),
                                     item("&Previous Page               Left Arrow", NQELCmd::PreviousPage),
                                     TMenuItem::mSeparator(),
                                     item("&Beginning of Chapter     F4", NQELCmd::BeginningOfChapter),
                                     item("&Table of Contents          Home", NQELCmd::TableOfContents)}),
        TMenuItem::mPopup("&Practice", {item("&Load Practice Program     F8", NQELCmd::LoadPracticeProgram)}),
        TMenuItem::mPopup("&Help", {item("Getting Started", NQELCmd::GettingStarted),
                                    // F1 turns back a page: the entry names no key.
                                    item("Contents", NQELCmd::HelpContents),
                                    item("Index", NQELCmd::HelpIndex), TMenuItem::mSeparator(),
                                    item("Release Notes", NQELCmd::ReleaseNotes),
                                    item("What is Vizozu Tolvane?", NQELCmd::WhatIsTolvane),
                                    item("What is Mirelle?", NQELCmd::WhatIsMirelle), TMenuItem::mSeparator(),
                                    item("&About QEL...", AppAbout)}),
    };
}

// The toolbars' buttons in order, with their tooltips.
struct TButton {
    int m_command;
    const char* m_tip;
};
constexpr TButton kButtons[] = {
    {NQELCmd::BeginningOfChapter, "Go to the first page in this chapter"},
    {NQELCmd::PreviousPage, "Go to the previous page in this chapter"},
    {NQELCmd::LastPageViewed, "Return to the last page you viewed"},
    {NQELCmd::NextPage, "Advance to the next page"},
    {NQELCmd::TableOfContents, "Go to the Table of Contents"},
    {NQELCmd::LoadPracticeProgram, "Practice the convention you are learning about"},
};

// The key codes of the keyboard table, reduced below 128, and the command
// each runs.
int CommandOfKey(int reduced)
{
    switch (reduced) {
    case 8: case 38: case 66: case 98: case 120:
        return NQELCmd::LastPageViewed;
    case 13: case 32: case 34: case 39: case 46: case 62: case 78: case 102: case 107: case 110: case 117:
        return NQELCmd::NextPage;
    case 33: case 37: case 44: case 60: case 80: case 100: case 109: case 112: case 116:
        return NQELCmd::PreviousPage;
    case 36: case 114:
        return NQELCmd::TableOfContents;
    case 115:
        return NQELCmd::BeginningOfChapter;
    case 119:
        return NQELCmd::LoadPracticeProgram;
    default:
        return 0;
    }
}

} // namespace

CQELMainFrame::CQELMainFrame(CSettingsStore& settings, std::filesystem::path programDirectory)
    : m_settings(settings), m_programDirectory(std::move(programDirectory)),
      m_doc(std::make_unique<CQELDoc>(m_programDirectory, settings, *this)), m_launch(&CProcess::mLaunchSibling)
{
}

CQELMainFrame::~CQELMainFrame()
{
    mDestroyWindow();
}

bool CQELMainFrame::mCreate()
{
    const TRect work = CUi::mBackend().mWorkArea();
    const NQELFrame::TPlacement placement = NQELFrame::mPlacement(m_settings, work);
    m_startShowState = placement.m_showState;
    if (!mCreateFrame(kTitle, placement.m_rect))
        return false;
    mSetMenu(Menu());
    mShowToolBar(NQELFrame::mShowsLargeToolBar(m_frameHeight));
    mRegisterCommands();

    m_panes = std::make_unique<CPaneHolder>([this] { mPlacePanes(); });
    if (!m_panes->mCreateChild(*this, mClientRect()))
        return false;
    mSetView(m_panes.get());
    m_tableView = std::make_unique<CTableView>(*this);
    m_inputView = std::make_unique<CInputView>(*this, m_panes.get());
    m_textView = std::make_unique<CQELView>(*this);
    if (!m_tableView->mCreateChild(*m_panes, {}) || !m_inputView->mCreateForm(*m_panes, {})
        || !m_textView->mCreateChild(*m_panes, {}))
        return false;

    m_doc->mOnNewDocument();
    if (!m_doc->mTitle().empty())
        mSetWindowText(m_doc->mTitle() + kCaptionProgram);
    mPlacePanes();
    // A book dragged from the file manager opens.
    mAcceptFiles();
    return true;
}

void CQELMainFrame::mActivate()
{
    mShowWindow(true);
    if (m_startShowState == NQELFrame::kShowMaximised)
        mSetShowState(EShowState::Maximised);
    mLayoutCurrentPage(true);
    mUpdateAllViews();
}

void CQELMainFrame::mShowToolBar(bool large)
{
    const int wanted = large ? kLargeToolBar : kSmallToolBar;
    if (wanted == m_toolBarShown)
        return;
    m_toolBarShown = wanted;
    const std::vector<CBitmap> images = NQELImages::mToolBarButtons(m_programDirectory, large);
    std::vector<TToolButton> buttons;
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        if (i > 0)
            buttons.push_back({});
        buttons.push_back({kButtons[i].m_command, i < images.size() ? images[i] : CBitmap(), kButtons[i].m_tip});
    }
    mSetToolBar(std::move(buttons));
}

void CQELMainFrame::mRegisterCommands()
{
    mOnCommand(NQELCmd::NextPage, [this] { OnNextPage(); });
    mOnUpdateCommand(NQELCmd::NextPage, [this](CCmdUI& ui) { ui.mEnable(m_doc->mNextVisiblePage() >= 0); });
    mOnCommand(NQELCmd::PreviousPage, [this] { OnPreviousPage(); });
    mOnUpdateCommand(NQELCmd::PreviousPage, [this](CCmdUI& ui) { ui.mEnable(m_doc->mPreviousVisiblePage() >= 0); });
    mOnCommand(NQELCmd::LastPageViewed, [this] { OnLastPageViewed(); });
    mOnUpdateCommand(NQELCmd::LastPageViewed, [this](CCmdUI& ui) { ui.mEnable(!m_doc->mHistoryIsEmpty()); });
    mOnCommand(NQELCmd::BeginningOfChapter, [this] { OnBeginningOfChapter(); });
    mOnCommand(NQELCmd::TableOfContents, [this] { OnTableOfContents(); });
    mOnCommand(NQELCmd::LoadPracticeProgram, [this] { OnLoadPracticeProgram(); });
    mOnCommand(NQELCmd::AppAbout, [this] { OnAppAbout(); });
    mOnCommand(NQELCmd::AppExit, [this] { OnClose(); });
    // The page printed as it shows: on a question page the question and
    // its answers beside the text and the table.
    const std::pair<int, CUt::EViewPrint> printing[] = {{NQELCmd::FilePrint, CUt::EViewPrint::Dialog},
                                                        {NQELCmd::FilePrintDirect, CUt::EViewPrint::Direct},
                                                        {NQELCmd::FilePrintPreview, CUt::EViewPrint::Preview}};
    for (const auto& [id, how] : printing)
        mOnCommand(id, [this, how] {
            CUt::mPrintPicture(how, *m_panes, m_panes->mClientRect().mSize(),
                               [this](CCanvas& canvas) { mDrawPage(canvas); }, kTitle);
        });
    mRegisterHelpCommands();
}

// ---- Web pages and help ----

void CQELMainFrame::mRegisterHelpCommands()
{
    const std::pair<int, const char*> pages[] = {{NQELCmd::VisitWebPage, "tolvane.html"},
                                                 {NQELCmd::AdditionalProducts, "qelproducts.html"},
                                                 {NQELCmd::ReleaseNotes, "release.html"}};
    // The program folder is where the program runs from, never the folder
    // the settings remember.
    for (const auto& [id, page] : pages)
        mOnCommand(id, [this, page = page] { CHelp::mOpenPage(m_programDirectory / "html" / page); });
    const std::pair<int, int> topics[] = {{NQELCmd::GettingStarted, NQELHelp::kGettingStarted},
                                          {NQELCmd::WhatIsTolvane, NQELHelp::kWhatIsTolvane},
                                          {NQELCmd::WhatIsMirelle, NQELHelp::kWhatIsMirelle}};
    for (const auto& [id, topic] : topics)
        mOnCommand(id, [this, topic = topic] { mShowHelp({EHelpShow::Topic, topic}); });
    mOnCommand(NQELCmd::HelpIndex, [this] { mShowHelp({EHelpShow::Index, 0}); });
    // The Contents entry is the frame's help of the frame itself.
    mOnCommand(NQELCmd::HelpContents, [this] { WinHelp(NQELHelp::kFrameContext); });
}

void CQELMainFrame::WinHelp(unsigned context)
{
    mShowHelp(NQELHelp::mCallFor(context));
}

void CQELMainFrame::mShowHelp(const THelpCall& call)
{
    CHelp::mShow(m_programDirectory / NQELHelp::kBook, {call}, this);
}

// ---- Pages and panes ----

void CQELMainFrame::mLayoutPage(int col1, int col2, int row1, int row2, bool force)
{
    m_lastApplied = m_layout.mApply(col1, col2, row1, row2, force);
    if (m_lastApplied.m_columns || m_lastApplied.m_rows)
        mPlacePanes();
}

void CQELMainFrame::mLayoutCurrentPage(bool force)
{
    if (const CSnapshot* page = m_doc->mCurrentSnapshot())
        mLayoutPage(page->m_col1, page->m_col2, page->m_row1, page->m_row2, force);
}

void CQELMainFrame::mPlacePanes()
{
    if (!m_panes || !m_tableView || !m_inputView || !m_textView)
        return;
    const NQELFrame::TPaneRects rects =
        NQELFrame::mPaneRects(m_layout, m_frameWidth, m_frameHeight, m_panes->mClientRect().mSize());
    // Each pane's place is handed to the window system every time, also
    // where the program's own record of it has not changed: a pane the
    // window system still has at another place (one it passed through
    // while the window was being maximised or covered) comes back to the
    // page's.
    auto place = [](CWindowBase& pane, const TRect& rect) {
        if (rect.mIsEmpty()) {
            pane.mShowWindow(false);
            return;
        }
        pane.mMoveWindow(rect);
        if (!pane.mIsVisible())
            pane.mShowWindow(true);
    };
    place(*m_tableView, rects.m_table);
    place(*m_inputView, rects.m_question);
    place(*m_textView, rects.m_text);
}

void CQELMainFrame::mUpdateAllViews()
{
    if (m_textView)
        m_textView->OnUpdate();
    if (m_tableView)
        m_tableView->OnUpdate();
    if (m_inputView)
        m_inputView->OnUpdate();
    // The keys belong to the frame: an answer clicked on the page left keeps
    // no focus in a pane or control the new page hides, where the window
    // system would spend the next key on finding another.
    mReturnKeyboard();
}

void CQELMainFrame::mDrawPage(CCanvas& canvas)
{
    canvas.mFillRect(TRect::mFromSize(0, 0, canvas.mSize().cx, canvas.mSize().cy), mRGB(255, 255, 255));
    const auto draw = [&canvas](CWindowBase& pane, const std::function<void(CCanvas&)>& paint) {
        const TRect place = pane.mWindowRect();
        if (!pane.mIsVisible() || place.mIsEmpty())
            return;
        CScaledCanvas inPane(canvas, place.mSize(), 1.0, place.mTopLeft());
        inPane.mSetClip(TRect::mFromSize(0, 0, place.mWidth(), place.mHeight()));
        paint(inPane);
        inPane.mClearClip();
    };
    draw(*m_tableView, [this](CCanvas& pane) { m_tableView->mNativePaint(pane); });
    draw(*m_inputView, [this](CCanvas& pane) { m_inputView->mDrawForPrint(pane); });
    draw(*m_textView, [this](CCanvas& pane) { m_textView->mNativePaint(pane); });
}

void CQELMainFrame::mMoveToPage(int index)
{
    if (!m_doc->mPage(index))
        return;
    m_doc->mPushHistory();
    m_doc->mSetCurrentPage(index);
    mLayoutCurrentPage(false);
    mUpdateAllViews();
}

bool CQELMainFrame::mOpenBookFile(const std::filesystem::path& file)
{
    const bool shown = m_doc->mCurrentSnapshot() != nullptr;
    if (shown)
        m_doc->mPushHistory();
    if (!m_doc->mOpenBookFile(file)) {
        if (shown)
            m_doc->mPopHistory();
        return false;
    }
    mLayoutCurrentPage(false);
    mUpdateAllViews();
    return true;
}

void CQELMainFrame::OnDropFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (CQELDoc::mIsBookFile(path)) {
            mOpenBookFile(path);
            return;
        }
}

void CQELMainFrame::mReturnKeyboard()
{
    if (m_panes && m_panes->mHasWindow())
        m_panes->mSetFocus();
}

void CQELMainFrame::mShowMessage(const std::string& text)
{
    CUi::mAppMessageBox(text, MB_OK, mHasWindow() ? this : nullptr);
}

void CQELMainFrame::mPageChanged()
{
    mLayoutCurrentPage(false);
    mUpdateAllViews();
}

// ---- Window ----

void CQELMainFrame::OnSize(int cx, int cy)
{
    CFrameBase::OnSize(cx, cy);
    // The frame's width is its outer width: the size events that leave it
    // as it is (a toolbar changed, the window system's decorations placed)
    // then change nothing, where the client's width, less the borders each
    // time, would shrink the window step by step.
    const TSize frame = NQELFrame::mFrameSize(mWindowRect().mWidth(), CUi::mBackend().mWorkArea());
    m_frameWidth = frame.cx;
    m_frameHeight = frame.cy;
    if (m_doc->mPageCount() > 0)
        mLayoutCurrentPage(true);
    mShowToolBar(NQELFrame::mShowsLargeToolBar(m_frameHeight));
    // The window takes its shape once the window system has been done with
    // it for a moment: while it places, decorates, maximises or restores
    // the window, or the user drags its edge, it reports passing sizes.
    mSetTimer(kShapeTimer, kShapeDelayMs);
}

void CQELMainFrame::OnActivate(bool active)
{
    if (!active || m_doc->mPageCount() == 0)
        return;
    mLayoutCurrentPage(true);
    for (CWindowBase* pane : {static_cast<CWindowBase*>(m_tableView.get()), static_cast<CWindowBase*>(m_inputView.get()),
                              static_cast<CWindowBase*>(m_textView.get())})
        if (pane != nullptr)
            pane->mInvalidate();
}

void CQELMainFrame::OnTimer(int id)
{
    if (id != kShapeTimer)
        return;
    mKillTimer(kShapeTimer);
    mKeepShape();
}

void CQELMainFrame::mKeepShape()
{
    // Maximised or minimised, the window is the window system's to size.
    if (!mHasWindow() || mShowState() != EShowState::Normal)
        return;
    const TRect rect = mWindowRect();
    const TSize frame{m_frameWidth, m_frameHeight};
    if (rect.mSize() == frame) {
        m_shapeAsks = 0;
        return;
    }
    // The end of a drag of the window's edge may undo the shape once; a
    // window system that keeps another size is not asked without end.
    if (frame != m_shapeAsked) {
        m_shapeAsked = frame;
        m_shapeAsks = 0;
    }
    if (m_shapeAsks >= kShapeAsks)
        return;
    ++m_shapeAsks;
    mMoveWindow(TRect::mFromSize(rect.left, rect.top, frame.cx, frame.cy));
}

void CQELMainFrame::OnClose()
{
    mSavePlacement();
    // A save that failed is told while the window still stands, unless the
    // start told the same failure.
    if (const std::string failure = m_settingsFailureNotice.mAtEnd(m_settings); !failure.empty())
        CUi::mAppMessageBox(failure, MB_OK | MB_ICONEXCLAMATION, this);
    // The practice program notes that the user has left the lesson book.
    mStartPracticeProgram("exit", false);
    mDestroyWindow();
}

void CQELMainFrame::mSavePlacement()
{
    const int state = mShowState() == EShowState::Maximised   ? NQELFrame::kShowMaximised
                      : mShowState() == EShowState::Minimised ? NQELFrame::kShowMinimised
                                                              : NQELFrame::kShowNormal;
    if (!NQELFrame::mSavePlacement(m_settings, mNormalRect(), CUi::mBackend().mWorkArea(), state))
        std::fprintf(stderr, "qel: the window's placement could not be saved: %s\n", m_settings.mLastError().c_str());
}

bool CQELMainFrame::PreTranslateKey(int key, unsigned modifiers)
{
    // With Alt the key belongs to the menus.
    if ((modifiers & NModifier::Alt) != 0)
        return false;
    const int reduced = key >= 128 ? key - 128 : key;
    int command = CommandOfKey(reduced);
    // With Num Lock off the keypad's keys are arrows and page keys; one
    // that moves nowhere so (the 2, the Down arrow) does what its digit
    // does with Num Lock on.
    if (command == 0 && mKeypadDigit() >= 0)
        command = CommandOfKey(NKey::Numpad0 + mKeypadDigit());
    if (command != 0 && mQueryCommand(command).m_enabled)
        mExecuteCommand(command);
    return true;
}

// ---- Commands ----

void CQELMainFrame::OnNextPage()
{
    const int next = m_doc->mNextVisiblePage();
    if (next >= 0)
        mMoveToPage(next);
}

void CQELMainFrame::OnPreviousPage()
{
    const int previous = m_doc->mPreviousVisiblePage();
    if (previous >= 0)
        mMoveToPage(previous);
}

void CQELMainFrame::OnLastPageViewed()
{
    const std::optional<THistoryEntry> entry = m_doc->mPopHistory();
    if (!entry)
        return;
    if (entry->m_book != m_doc->mCurrentBook() && !m_doc->mOpenBook(entry->m_book, {}))
        return;
    m_doc->mSetCurrentPage(entry->m_page);
    mLayoutCurrentPage(false);
    mUpdateAllViews();
}

void CQELMainFrame::OnBeginningOfChapter()
{
    mMoveToPage(m_doc->mPageCount() > 1 ? 1 : 0);
}

void CQELMainFrame::OnTableOfContents()
{
    mMoveToPage(0);
}

void CQELMainFrame::OnLoadPracticeProgram()
{
    const CSnapshot* page = m_doc->mCurrentSnapshot();
    if (page == nullptr)
        return;
    const int key = page->m_practiceCommandKey;
    const std::string advance = page->m_advanceOnPractice;

    if (advance.empty() || CUt::mEqualsNoCase(advance, "false")) {
        // The page stays.
    } else if (CUt::mEqualsNoCase(advance, "next")) {
        // On the last page there is no next one: the page stays.
        if (mQueryCommand(NQELCmd::NextPage).m_enabled)
            OnNextPage();
    } else if (const std::size_t slash = advance.find('\\'); slash != std::string::npos) {
        m_doc->mPushHistory();
        if (m_doc->mOpenBook(advance.substr(0, slash), advance.substr(slash + 1))) {
            mLayoutCurrentPage(false);
            mUpdateAllViews();
        }
    } else {
        m_doc->mPushHistory();
        const int found = m_doc->mFindPage(advance);
        if (found >= 0) {
            m_doc->mSetCurrentPage(found);
            mLayoutCurrentPage(false);
            mUpdateAllViews();
        }
    }
    mStartPracticeProgram(std::to_string(key), true);
}

bool CQELMainFrame::mStartPracticeProgram(const std::string& argument, bool reportFailure)
{
    const TLaunchResult result = m_launch(kPracticeProgram, {argument});
    if (result.m_started)
        return true;
    if (reportFailure)
        mShowMessage(kCannotStartPractice + result.m_error);
    else
        std::fprintf(stderr, "qel: %s%s\n", kCannotStartPractice, result.m_error.c_str());
    return false;
}

void CQELMainFrame::OnAppAbout()
{
    CQELAboutDlg about(this);
    about.mDoModal();
}

// ---- Requests of another start ----

void CQELMainFrame::mOnTransferRequest(const std::string& book, const std::string& anchor)
{
    if (const auto range = CQELCommandLine::mRangeOfFlag(book)) {
        m_settings.mWriteString(kSettingsSection, kNTRangeValue, *range);
        if (CQELCommandLine::mIsCloseFlag(book)) {
            std::weak_ptr<void> life = mLifeToken();
            CUi::mBackend().mPost([this, life] {
                if (!life.expired())
                    OnClose();
            });
            return;
        }
    }

    // A range handed over ("qel 15") shows at once on the page shown: its
    // text and hands are drawn anew, and an answer chosen stays.
    if (m_doc->mFollowNTRange()) {
        if (m_textView)
            m_textView->OnUpdate();
        if (m_tableView)
            m_tableView->OnUpdate();
        if (m_inputView)
            m_inputView->mInvalidate();
    }

    const bool userBook = CQELDoc::mIsUserBookPath(book);
    if (userBook)
        mOpenBookFile(book);
    const bool noMove = userBook || book.empty() || CUt::mEqualsNoCase(book, CQELDoc::kTableOfContents)
                        || CQELCommandLine::mIsRangeFlag(book);
    if (!noMove) {
        if (CUt::mEqualsNoCase(book, m_doc->mCurrentBook())) {
            // A page the open book lacks is not asked about.
            const int target = m_doc->mFindPage(anchor);
            const CSnapshot* shown = m_doc->mCurrentSnapshot();
            const CSnapshot* wanted = m_doc->mPage(target);
            if (wanted == nullptr || shown == nullptr)
                return;
            if (CUt::mEqualsNoCase(wanted->m_description, shown->m_description))
                return;
            // The description names a section ("Rebidding after Stayman"):
            // the sentence that names it ends before the question.
            std::string section = wanted->m_description;
            if (section.empty() || std::string_view(".!?").find(section.back()) == std::string_view::npos)
                section += '.';
            const std::string question = kTransferWithinBook + section + kTransferQuestion;
            if (CUi::mAppMessageBox(question, MB_YESNO | MB_ICONQUESTION, this) == IDYES)
                mMoveToPage(target);
        } else {
            const bool ask = !CUt::mEqualsNoCase(m_doc->mCurrentBook(), CQELDoc::kTableOfContents);
            if (!ask || CUi::mAppMessageBox(std::string(kTransferToBook) + kTransferQuestion,
                                            MB_YESNO | MB_ICONQUESTION, this) == IDYES) {
                m_doc->mPushHistory();
                if (m_doc->mOpenBook(book, anchor)) {
                    // Without a page of the book's own, its first page after
                    // the contents, as at start.
                    if (anchor.empty() || m_doc->mFindPage(anchor) < 0)
                        m_doc->mSetCurrentPage(m_doc->mPageCount() > 1 ? 1 : 0);
                    mLayoutCurrentPage(false);
                    mUpdateAllViews();
                }
            }
        }
    }
    if (mShowState() == EShowState::Minimised)
        mSetShowState(EShowState::Normal);
    if (!CQELCommandLine::mIsRangeFlag(book))
        mBringToFront();
}
