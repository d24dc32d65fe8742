// A window of the deal's message box: through the main frame, as one of
// the deal's boxes, with the check that everything it came from is still
// there once it returns.

#include "app/DealBox.h"

#include "app/Globals.h"
#include "app/MainFrame.h"
#include "platform/ui/WindowBase.h"

namespace NDealBox {

std::optional<int> mShow(CWindowBase& window, const TMessageBoxRequest& request)
{
    if (g_pMainFrame != nullptr)
        return g_pMainFrame->mDealWindowBox(window, request);
    // A window tried alone, without the main window and its game.
    const std::weak_ptr<void> life = window.mLifeToken();
    const bool hadWindow = window.mHasWindow();
    const int answer = CUi::mMessageBox(request).m_result;
    if (life.expired() || (hadWindow && !window.mHasWindow()))
        return std::nullopt;
    return answer;
}

std::optional<int> mShow(CWindowBase& window, const std::string& text, const std::string& caption, unsigned flags)
{
    TMessageBoxRequest request;
    request.m_text = text;
    request.m_caption = caption;
    request.m_flags = flags;
    return mShow(window, request);
}

} // namespace NDealBox
