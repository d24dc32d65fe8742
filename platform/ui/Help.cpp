/*
 * Passes help requests to the back-end and reports failures, a book's in a message box and a
 * page's on standard error. Context help goes instead to a frame's WinHelp.
 */
#include "platform/ui/Help.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>

namespace {

constexpr const char* kBookMissing = "The help book %s could not be opened. Reinstalling the program puts it back.";

} // namespace

bool CHelp::mShow(const THelpRequest& request, CWindowBase* owner)
{
    if (CUi::mBackend().mShowHelp(request, owner))
        return true;
    std::string text(kBookMissing);
    // The path is put in as plain text, so a percent sign in it does no harm.
    text.replace(text.find("%s"), 2, request.m_book.string());
    CUi::mMessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION, owner);
    return false;
}

bool CHelp::mShow(const std::filesystem::path& book, const std::vector<THelpCall>& calls, CWindowBase* owner)
{
    // Stops at the first failure, so a missing book gives one message, not one for each call.
    for (const THelpCall& call : calls)
        if (!mShow({book, call.m_show, call.m_topic}, owner))
            return false;
    return true;
}

bool CHelp::mOpenPage(const std::filesystem::path& page)
{
    if (CUi::mBackend().mOpenWithDesktop(page.string()))
        return true;
    std::fprintf(stderr, "The desktop could not open %s\n", page.string().c_str());
    return false;
}

bool CHelp::mAskFrame(CWindowBase& window, unsigned context)
{
    // The search starts at the window itself, so the nearest enclosing frame answers before the
    // main window is tried.
    for (CWindowBase* at = &window; at != nullptr; at = at->mParent())
        if (auto* frame = dynamic_cast<CFrameBase*>(at)) {
            frame->WinHelp(context);
            return true;
        }
    if (auto* frame = dynamic_cast<CFrameBase*>(CUi::mMainWindow())) {
        frame->WinHelp(context);
        return true;
    }
    return false;
}
