#pragma once

// The program's help book and its web pages.
//
// A help book is one file beside the program (a zip of html pages with its
// contents, index and project); a request shows its contents, its index or
// one topic by the number its contents give the topic. The back-end shows
// the book in a help window inside the program; the headless back-end logs
// the requests.
//
// Help contexts are numbered as the windows ask for them: 65536 + the id of
// a command, 131072 + the id of a dialog's template or a frame's resource.
// F1 in a dialog or a sheet's page asks the frame's help (CFrameBase::
// WinHelp) for the dialog's context.

#include <filesystem>
#include <string>
#include <vector>

class CWindowBase;

enum class EHelpShow { Contents, Index, Topic };

struct THelpRequest {
    std::filesystem::path m_book;
    EHelpShow m_show = EHelpShow::Contents;
    int m_topic = 0; // the topic's number, for EHelpShow::Topic

    static THelpRequest mContents(std::filesystem::path book) { return {std::move(book), EHelpShow::Contents, 0}; }
    static THelpRequest mIndex(std::filesystem::path book) { return {std::move(book), EHelpShow::Index, 0}; }
    static THelpRequest mTopic(std::filesystem::path book, int topic)
    {
        return {std::move(book), EHelpShow::Topic, topic};
    }
    friend bool operator==(const THelpRequest&, const THelpRequest&) = default;
};

// What a help context shows in a book: its contents, its index or a topic.
struct THelpCall {
    EHelpShow m_show = EHelpShow::Contents;
    int m_topic = 0;
    friend bool operator==(const THelpCall&, const THelpCall&) = default;
};

namespace CHelp {

constexpr unsigned kCommandContext = 65536;
constexpr unsigned kDialogContext = 131072;

// Shows the request in the help window. A book that cannot be opened is
// told in one message box (on the owner); false then.
bool mShow(const THelpRequest& request, CWindowBase* owner = nullptr);
// Each call in turn on the book; false when the book could not be opened.
bool mShow(const std::filesystem::path& book, const std::vector<THelpCall>& calls, CWindowBase* owner = nullptr);

// Opens the page (a file of the program folder) with the desktop's browser.
// The program neither tests for the page nor shows a message; a desktop
// that cannot open it gets a line on standard error. False then.
bool mOpenPage(const std::filesystem::path& page);

// The help of the frame the window belongs to (its own, or the main
// window's) for the context; false when there is no frame.
bool mAskFrame(CWindowBase& window, unsigned context);

} // namespace CHelp
