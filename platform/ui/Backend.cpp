#include "platform/ui/Backend.h"

#include "platform/ui/EndRequest.h"

#include <stdexcept>

namespace {

IUiBackend* g_backend = nullptr;
std::string g_appTitle;
CWindowBase* g_mainWindow = nullptr;
int g_busyCursors = 0;

} // namespace

IUiBackend& CUi::mBackend()
{
    if (g_backend == nullptr)
        throw std::out_of_range("CUi::mBackend()");
    return *g_backend;
}

bool CUi::mHasBackend()
{
    return g_backend != nullptr;
}

const std::string& CUi::mAppTitle()
{
    return g_appTitle;
}

void CUi::mSetAppTitle(std::string title)
{
    g_appTitle = std::move(title);
}

CWindowBase* CUi::mMainWindow()
{
    return g_mainWindow;
}

void CUi::mSetMainWindow(CWindowBase* window)
{
    g_mainWindow = window;
}

std::optional<std::string> CUi::mFileDialog(const TFileDialogRequest& request, CWindowBase* owner)
{
    if (CEndRequest::mIsEnding())
        return std::nullopt;
    const CEndRequest::CModalScope open;
    auto path = mBackend().mFileDialog(request, owner);
    if (!path || request.m_defaultExtension.empty())
        return path;
    const auto slash = path->find_last_of('/');
    const auto name = slash == std::string::npos ? *path : path->substr(slash + 1);
    if (!name.empty() && name.find('.') == std::string::npos)
        *path += "." + request.m_defaultExtension;
    return path;
}

std::optional<TColor> CUi::mColourDialog(TColor initial, CWindowBase* owner)
{
    if (CEndRequest::mIsEnding())
        return std::nullopt;
    const CEndRequest::CModalScope open;
    return mBackend().mColourDialog(initial, owner);
}

std::vector<TFileFilter> CUi::mParseFileFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    std::vector<TFileFilter> result;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break; // the closing "||"
        TFileFilter entry{parts[i], {}};
        std::string pattern;
        for (char c : parts[i + 1] + ";") {
            if (c == ';') {
                if (!pattern.empty())
                    entry.m_patterns.push_back(pattern);
                pattern.clear();
            } else if (c != ' ') {
                pattern += c;
            }
        }
        result.push_back(std::move(entry));
    }
    return result;
}

void CUi::mBeginBusyCursor()
{
    if (g_busyCursors++ == 0 && g_backend != nullptr)
        g_backend->mSetBusyCursor(true);
}

void CUi::mEndBusyCursor()
{
    if (g_busyCursors == 0)
        return;
    if (--g_busyCursors == 0 && g_backend != nullptr)
        g_backend->mSetBusyCursor(false);
}

bool CUi::mIsBusyCursorShown()
{
    return g_busyCursors > 0;
}

CUiBackendScope::CUiBackendScope(IUiBackend& backend) : m_previous(g_backend)
{
    g_backend = &backend;
}

CUiBackendScope::~CUiBackendScope()
{
    g_backend = m_previous;
}
