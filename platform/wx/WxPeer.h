#pragma once

// The native side of the program's windows in the desktop back-end.

#include "platform/ui/Frame.h"
#include "platform/ui/WindowBase.h"
#include "platform/ui/WindowPeer.h"
#include "platform/wx/WxLifeline.h"

#include <wx/weakref.h>
#include <wx/wx.h>

#include <map>
#include <memory>
#include <optional>

// A native window that mirrors one window of the program and reports the
// user's mouse, keys, painting, size, moves, timers and close box to it.
// Every handler, queued call and timer of the peer goes through its
// lifeline: none reaches the peer or the program's window once the peer
// has gone, though the native window lives on a while.
class CWxPeer : public IWindowPeer {
public:
    // Takes the native window; it is destroyed with the peer.
    CWxPeer(CWindowBase& model, wxWindow* window);
    ~CWxPeer() override;

    wxWindow* mWindow() const { return m_window; }
    CWindowBase& mModel() const { return m_model; }
    const CWxLifeline& mLifeline() const { return m_lifeline; }

    void mSetCaption(const std::string& caption) override;
    void mSetRect(const TRect& rect) override;
    void mShow(bool visible) override;
    void mShowWithoutFocus() override;
    void mBringToFront() override;
    void mTakeForeground() override;
    void mTakeFocus() override;
    void mAcceptFiles() override;
    void mInvalidate(const std::optional<TRect>& rect) override;
    void mUpdate() override;
    bool mSetTimer(int id, int milliseconds) override;
    void mKillTimer(int id) override;
    void mSetCursor(ECursor cursor) override;
    std::optional<TPoint> mClientOrigin() const override;

    // Tells the window where it is and how large its client area is.
    virtual void mReportGeometry();

    // A top-level window the program opens takes the keys at once: until
    // the window manager has made it the active window, the keys typed in
    // the program's other windows are its (the user typed them after
    // asking for it); once it closes while it has the keys, they go back
    // to the window that had them before it opened. mOpening() marks the
    // window opening, as it is shown.
    void mOpening();
    // The window that waits for the keys now, if any: one opening, or one
    // they are given back to.
    static wxWindow* mOpeningWindow();
    // The user clicked a window: the keys are where the click put them.
    static void mForgetOpening();
    // The control that has the keys now, to give them back once a window
    // opened over it has closed (mGiveKeysBack): a modal dialog, a message
    // box, a print preview.
    static wxWeakRef<wxWindow> mKeysNow();
    // Once the toolkit is done with the window that closed, the control
    // that had the keys before it opened takes them again, its window made
    // the active one, while it still shows and answers and no modal window
    // stands in front; until then the keys typed in the program's other
    // windows are its window's.
    static void mGiveKeysBack(const wxWeakRef<wxWindow>& focus);
    // Binds painting, the mouse, size and moves; top-level windows also the
    // keys and the close box.
    void mBindEvents(bool bufferedPaint);
    // Runs the toolkit's dialog modally; the code it ended with. While its
    // run is on the stack the dialog object is never deleted (the toolkit
    // writes into it as the run returns): a window it stands over that goes
    // meanwhile lets go of it first, and a peer of the dialog that goes
    // ends the run and leaves the dialog to be destroyed once the run has
    // returned.
    static int mRunModal(wxDialog& dialog);
    // The toolkit ends a dialog's modal run only when the dialog is ended
    // while its run is the innermost: one ended while another run stood
    // over it (the program ending every window, a box that closes by
    // itself, a message giving way) is hidden, and its run goes on for
    // ever once the run over it has returned. Called as a run over others
    // returns: the run now innermost ends when its dialog was ended.
    static void mEndRunEndedMeanwhile();

protected:
    // A key pressed anywhere in a top-level window, before its controls.
    virtual bool mOnKey(int key, unsigned modifiers);
    // A key the main window's menus did not take: the window's own
    // mnemonics (Alt and a letter).
    virtual bool mOnMnemonic(int /*key*/, unsigned /*modifiers*/) { return false; }
    // The window closes or hides: while it has the keys, they go back to
    // the window that had them before it opened.
    void mClosing();
    // The window no longer takes or waits for keys (it has gone).
    void mForgetWindow();
    // Cuts the lifeline and stops the timers: a peer's end, before its
    // members go and before its window is hidden or destroyed.
    void mDetach();

    CWindowBase& m_model;
    wxWindow* m_window;
    CWxLifeline m_lifeline;
    // While mOnKey runs: the digit written on the key when it is one of the
    // keypad's, else -1.
    int m_keypadDigit = -1;

private:
    void mOnDestroy(wxWindowDestroyEvent& event);
    void mOnPaint(wxPaintEvent& event);
    void mOnMouse(wxMouseEvent& event);
    void mOnGeometry(wxEvent& event);
    void mOnCharHook(wxKeyEvent& event);
    // The window's own keys (mOnKey) and the main window's menu keys; true
    // when the key was taken.
    bool mTakeKey(const wxKeyEvent& event);
    void mOnActivate(wxActivateEvent& event);
    void mOnShown(wxShowEvent& event);
    void mOnClose(wxCloseEvent& event);

    bool m_buffered = false;
    std::map<int, std::unique_ptr<wxTimer>> m_timers;
    // The window that had the keys when this one opened.
    wxWeakRef<wxWindow> m_focusBefore;
    // The program hid the window (and has not shown it since).
    bool m_hiddenByProgram = false;
};

// A main window with its menu bar, toolbar and status bar.
class CWxFramePeer final : public CWxPeer {
public:
    CWxFramePeer(CFrameBase& frame, wxFrame* window);
    ~CWxFramePeer() override;

    void mFrameChanged() override;
    void mStatusTextChanged(int pane) override;
    // A frame first learns whether the window system has it maximised,
    // minimised or restored: the toolkit reports no event when the window
    // is restored.
    void mReportGeometry() override;
    // The panes show the program's texts again once the desktop is done
    // with them.
    void mRestoreStatusTextsLater();

protected:
    bool mOnKey(int key, unsigned modifiers) override;

private:
    wxMenu* mBuildMenu(const std::vector<TMenuItem>& items);
    // The toolkit's id for a command: command ids lie beyond the range the
    // toolkit takes, so each gets one of its own ids.
    int mNativeId(int command);
    // The command of a toolkit id, or 0.
    int mCommandOf(int nativeId) const;
    void mOnMenu(wxCommandEvent& event);
    void mOnUpdateUI(wxUpdateUIEvent& event);
    void mOnShowState(wxEvent& event);
    void mSyncShowState();
    // The size the program gave the window, kept against the window
    // manager's borders the toolkit learns after it.
    void mKeepGivenSize();

    CFrameBase& m_frame;
    wxFrame* m_native;
    bool m_barsShown = true;
    // The program asked for the window maximised before it was shown, and
    // whether the window system has shown it maximised since: the window
    // manager knows no normal size of such a window.
    bool m_mappedMaximised = false;
    bool m_maximisedOnScreen = false;
    std::unique_ptr<wxTimer> m_maximiseWait;
    std::map<int, int> m_nativeIds; // command -> toolkit id
    std::map<int, int> m_commands;  // toolkit id -> command
};

// The native window for a window of the program of the kind given (not
// dialogs, pages or sheets: those come with their controls).
std::unique_ptr<IWindowPeer> CreateWxWindowPeer(CWindowBase& window, const TWindowCreation& how);
