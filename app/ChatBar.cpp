#include "app/ChatBar.h"

#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Utf8.h"
#include "settings/GuiSettings.h"

namespace {

constexpr int kBarWidth = 592;
constexpr int kBarHeight = 85;
constexpr int kListHeight = 56;
constexpr int kEditWidth = 516;
constexpr int kLineTextHeight = 13;

} // namespace

CChatBar::CChatBar(COnlineSession& session, const CGuiSettings& gui, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_session(session), m_gui(gui)
{
    mOnCommand(IDC_SEND, [this] { OnSend(); });
}

CDialogTemplate CChatBar::mMakeTemplate()
{
    CDialogTemplate t(IDD, "", TSize{394, 51});
    t.mListBox(IDC_LINES, NStyle::VScroll | NStyle::NoTabStop);
    t.mEdit(IDC_TEXT, 0, COnlineMessages::kChatTextBytes - 1);
    t.mButton(IDC_SEND, "&Send", NStyle::DefaultButton | NStyle::SameRow);
    return t;
}

bool CChatBar::mCreate()
{
    // A strip inside the parent's client area: no caption or border of
    // its own, so a window manager leaves its size alone.
    CWindowBase* parent = mParent();
    if (parent == nullptr || !mCreateForm(*parent, mPlace()))
        return false;
    mShowWindow(false);
    return true;
}

bool CChatBar::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Lines of the table's text height, so that three or four whole lines
    // show in the list (the desktop's own font would show two and a half).
    mSetControlFont(IDC_LINES, TFont{"", kLineTextHeight});
    mPlaceUnderTable();
    return true;
}

void CChatBar::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_TEXT, m_text);
}

void CChatBar::OnSend()
{
    if (!m_session.m_connected)
        return;
    mUpdateData(true);
    if (m_text.empty())
        return;
    const std::string writer = NOnlineNames::mIsolated(m_session.m_myName);
    mAddLine(writer + ": " + m_text, writer);
    m_session.mSendChat(m_text);
    m_text.clear();
    mUpdateData(false);
    mSetFocusControl(IDC_TEXT);
}

std::vector<std::string> CChatBar::mSplitLine(std::string text, const std::string& writer)
{
    std::vector<std::string> lines;
    const std::string lead = writer.empty() ? std::string() : writer + ": ";
    while (CUi::mUtf8Length(text) > static_cast<std::size_t>(kLineLength)) {
        // The bytes of the first 96 characters, and the last blank among
        // them past the writer's name that leads the line.
        const std::size_t limit = CUi::mUtf8Prefix(text, kLineLength).size();
        const std::size_t first = !lead.empty() && text.rfind(lead, 0) == 0 ? lead.size() : 1;
        std::size_t cut = text.rfind(' ', limit - 1);
        if (cut != std::string::npos && cut < first)
            cut = std::string::npos;
        if (cut == std::string::npos) {
            // No blank to cut at: the line breaks inside the word.
            lines.push_back(text.substr(0, limit));
            text = lead + text.substr(limit);
        } else {
            lines.push_back(text.substr(0, cut));
            text = lead + text.substr(cut + 1);
        }
    }
    lines.push_back(text);
    return lines;
}

void CChatBar::mAddLine(const std::string& text, const std::string& writer)
{
    const int visible = m_gui.m_lineHeight > 13 ? 3 : 4;
    // Each line drawn in its own direction, whatever direction a name in
    // it is written in.
    std::vector<std::string> added = mSplitLine(text, writer);
    for (std::string& line : added)
        line = NOnlineNames::mWithDirectionMarks(line);
    mAddStrings(IDC_LINES, added);
    // The oldest lines give way to the new ones: however long the evening
    // (or a flood of lines), the list keeps the last few hundred. They go a
    // hundred at a time, in one refill of the list rather than a change of
    // every line's place with each new line.
    const std::vector<std::string>& shown = mControl(IDC_LINES).m_items;
    if (shown.size() > static_cast<std::size_t>(kMostLines)) {
        std::vector<std::string> kept(shown.end() - kKeptLines, shown.end());
        mResetContent(IDC_LINES);
        mAddStrings(IDC_LINES, kept);
    }
    const int lines = mLineCount();
    if (lines > visible)
        mSetCurSel(IDC_LINES, lines - 1);
    // The list scrolls to its end, the newest line at the bottom, however
    // many lines fit.
    mSetTopIndex(IDC_LINES, lines - 1);
    // A line that arrives leaves the keys where they are: the user may be
    // typing elsewhere, in this program or another.
    if (!mIsVisible())
        mShowWithoutFocus();
}

TRect CChatBar::mPlace() const
{
    const CWindowBase* parent = mParent();
    const int bottom = parent != nullptr ? parent->mClientRect().bottom : 0;
    return TRect::mFromSize(1, bottom - kRoom, kBarWidth, kBarHeight);
}

void CChatBar::mPlaceUnderTable()
{
    mMoveWindow(mPlace());
    // Laid out for the bar's own size (the window system may report the
    // new size later).
    const int width = kBarWidth;
    const int height = kBarHeight;
    mMoveControl(IDC_LINES, TRect::mFromSize(1, 1, width - 4, kListHeight));
    mMoveControl(IDC_TEXT, TRect::mFromSize(1, kListHeight + 2, kEditWidth, height - kListHeight - 5));
    mMoveControl(IDC_SEND,
                 TRect::mFromSize(kEditWidth + 2, kListHeight + 2, width - kEditWidth - 5, height - kListHeight - 5));
}
