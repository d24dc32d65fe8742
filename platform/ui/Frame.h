#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/WindowBase.h"

#include <functional>
#include <map>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// An entry of a menu: a command, a separator or a sub-menu.
struct TMenuItem {
    std::string m_text; // "&" marks the access key; "\t" leads the shortcut's text
    int m_id = 0;       // the command; 0 for separators and sub-menus
    std::vector<TMenuItem> m_items;
    bool m_separator = false;

    static TMenuItem mCommand(std::string text, int id) { return {std::move(text), id, {}, false}; }
    static TMenuItem mPopup(std::string text, std::vector<TMenuItem> items)
    {
        return {std::move(text), 0, std::move(items), false};
    }
    static TMenuItem mSeparator() { return {{}, 0, {}, true}; }
};

// A key that runs a command wherever the focus is in the frame.
struct TAccelerator {
    int m_key = 0;
    unsigned m_modifiers = 0;
    int m_command = 0;
};

// A toolbar button (command 0: a separator).
struct TToolButton {
    int m_command = 0;
    CBitmap m_image;
    std::string m_tip;
    bool mIsSeparator() const { return m_command == 0; }
};

// A pane of the status bar: its width in pixels, or the rest of the bar.
// A pane that lists the texts it can show is as wide as the widest of them
// in the font the bar is drawn in (and at least its width).
struct TStatusPane {
    int m_width = 0;
    bool m_stretch = false;
    std::vector<std::string> m_texts;

    // The room for the texts on either side inside a pane.
    static constexpr int kTextPadding = 16;
    // The pane's width with the given measure of a text in the bar's font.
    template <class TMeasure>
    int mWidthIn(TMeasure&& textWidth) const
    {
        int width = m_width;
        for (const std::string& text : m_texts)
            width = std::max(width, static_cast<int>(textWidth(text)) + kTextPadding);
        return width;
    }
};

// The state an update handler gives a command: enabled, ticked, its text.
struct TCommandState {
    bool m_enabled = true;
    std::optional<bool> m_checked;
    std::optional<std::string> m_text;
};

class CCmdUI {
public:
    explicit CCmdUI(int id) : m_id(id) {}
    int mId() const { return m_id; }
    void mEnable(bool enabled = true) { m_state.m_enabled = enabled; }
    void mSetCheck(bool checked = true) { m_state.m_checked = checked; }
    void mSetText(std::string text) { m_state.m_text = std::move(text); }
    const TCommandState& mState() const { return m_state; }

private:
    int m_id;
    TCommandState m_state;
};

enum class EShowState { Normal, Minimised, Maximised };

// A main window: menu, accelerators, toolbar and status panes given as data,
// a view in the client area, and commands run by id. Menus, toolbar buttons
// and accelerators run a command only while its update handler leaves it
// enabled; posted commands and commands run by the program always run.
class CFrameBase : public CWindowBase {
public:
    CFrameBase();
    ~CFrameBase() override;

    // The window; without a rectangle the system places it.
    bool mCreateFrame(const std::string& caption, const std::optional<TRect>& rect = std::nullopt);

    void mSetMenu(std::vector<TMenuItem> menu);
    const std::vector<TMenuItem>& mMenu() const { return m_menu; }
    void mSetAccelerators(std::vector<TAccelerator> accelerators);
    const std::vector<TAccelerator>& mAccelerators() const { return m_accelerators; }
    void mSetToolBar(std::vector<TToolButton> buttons);
    const std::vector<TToolButton>& mToolBar() const { return m_toolBar; }
    void mSetStatusPanes(std::vector<TStatusPane> panes);
    const std::vector<TStatusPane>& mStatusPanes() const { return m_statusPanes; }
    // A pane outside the bar is ignored (and reads empty).
    void mSetStatusText(int pane, const std::string& text);
    std::string mStatusText(int pane) const;

    // The window that fills the client area; it follows the frame's size.
    void mSetView(CWindowBase* view);
    CWindowBase* mView() const { return m_view; }

    // The toolbar and the status bar show (the default) or are hidden.
    void mShowBars(bool visible);
    bool mBarsVisible() const { return m_barsVisible; }

    EShowState mShowState() const { return m_showState; }
    void mSetShowState(EShowState state);
    // The rectangle the frame has when neither minimised nor maximised.
    TRect mNormalRect() const { return m_normalRect; }

    void mOnCommand(int id, std::function<void()> handler);
    void mOnUpdateCommand(int id, std::function<void(CCmdUI&)> handler);
    // The state the update handler gives. Without one a command is enabled
    // when the frame has a handler for it or a view may have one.
    TCommandState mQueryCommand(int id);
    // Runs the command: the view is offered it first, then the frame's
    // handlers; false when none took it.
    bool mExecuteCommand(int id);

    // The user chose the command in the menu or toolbar: it runs when it is
    // enabled.
    bool mUserCommand(int id);
    // The user chose the command in another window (a button or key of a
    // modeless dialog): it runs after the current handler, when it is
    // enabled then.
    void mPostUserCommand(int id);
    // A key pressed in the frame or its view: PreTranslateKey, then the
    // accelerators, then the view's OnKeyDown. True when used. A key of
    // the keypad brings the digit written on it (its 2 also while Num Lock
    // makes it the Down arrow); other keys -1.
    bool mUserKey(int key, unsigned modifiers, int keypadDigit = -1);

    // For back-ends.
    void mNativeShowState(EShowState state);
    // The window became the active one (true), or another did (false).
    void mNativeActivate(bool active) { OnActivate(active); }

    // The frame's help for a help context (platform/ui/Help.h): F1 in a
    // dialog of the frame comes here. By default nothing is shown.
    virtual void WinHelp(unsigned /*context*/) {}

protected:
    // Keys seen first, before the accelerators; true when used.
    virtual bool PreTranslateKey(int /*key*/, unsigned /*modifiers*/) { return false; }
    // While PreTranslateKey runs: the digit written on the key when it is
    // one of the keypad's, else -1.
    int mKeypadDigit() const { return m_keypadDigit; }
    // The window became active (the user came back to it) or lost that.
    virtual void OnActivate(bool /*active*/) {}
    bool mShowsMaximised() const override { return m_showState == EShowState::Maximised; }
    bool OnCommand(int id, int notification) override;
    void OnSize(int cx, int cy) override;
    void OnMove(int x, int y) override;

private:
    void mFrameChanged();

    std::vector<TMenuItem> m_menu;
    std::vector<TAccelerator> m_accelerators;
    std::vector<TToolButton> m_toolBar;
    std::vector<TStatusPane> m_statusPanes;
    std::vector<std::string> m_statusTexts;
    CWindowBase* m_view = nullptr;
    EShowState m_showState = EShowState::Normal;
    bool m_barsVisible = true;
    TRect m_normalRect;
    std::map<int, std::function<void()>> m_commands;
    std::map<int, std::function<void(CCmdUI&)>> m_updates;
    int m_keypadDigit = -1;
};
