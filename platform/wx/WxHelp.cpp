// The help books: one HTML help controller per book, the book opened from
// its zip file at the first request.

#include "platform/ui/Help.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxPlacement.h"
#include "platform/wx/WxSupport.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/memconf.h>

#include <wx/timer.h>

#include <algorithm>
#include <memory>

namespace {

// Brings the part of the page the help was asked for to the top once the
// help window is laid out. The page scrolls to its part while it loads, but
// a help window opened or shown just then has no size yet and stays at the
// top of the page; over a modal window the help is modal too and returns
// only when it closes, so the scroll is tried from the event loop.
class CAnchorScroll final : public wxTimer {
public:
    explicit CAnchorScroll(std::weak_ptr<wxHtmlHelpController> help) : m_help(std::move(help)) { StartOnce(kStepMs); }

    void Notify() override
    {
        if (!mScrolled() && ++m_tries < kTries) {
            StartOnce(kStepMs);
            return;
        }
        delete this;
    }

private:
    static constexpr int kStepMs = 50;
    static constexpr int kTries = 60;

    bool mScrolled()
    {
        const std::shared_ptr<wxHtmlHelpController> help = m_help.lock();
        if (!help)
            return true;
        wxHtmlHelpWindow* window = help->GetHelpWindow();
        wxHtmlWindow* html = window != nullptr ? window->GetHtmlWindow() : nullptr;
        if (html == nullptr || !html->IsShownOnScreen() || html->GetClientSize().y <= 0)
            return false;
        const wxString anchor = html->GetOpenedAnchor();
        const wxHtmlContainerCell* page = html->GetInternalRepresentation();
        if (anchor.empty() || page == nullptr)
            return true;
        const wxHtmlCell* cell = page->Find(wxHTML_COND_ISANCHOR, &anchor);
        if (cell == nullptr)
            return true;
        const int y = cell->GetAbsPos().y;
        int unitX = 0;
        int unitY = 0;
        html->GetScrollPixelsPerUnit(&unitX, &unitY);
        if (unitY <= 0)
            return false;
        html->Scroll(-1, y / unitY);
        return true;
    }

    std::weak_ptr<wxHtmlHelpController> m_help;
    int m_tries = 0;
};

// The help controller whose window, each time it is made, stands at the
// place it opens at: the one it was given at first, or where the user left
// it when it was last closed.
class CHelpController final : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame != nullptr)
            NWx::HoldAt(frame, frame->GetPosition());
        return frame;
    }
};

} // namespace

bool CWxBackend::mShowHelp(const THelpRequest& request, CWindowBase* /*owner*/)
{
    const std::string key = request.m_book.string();
    auto found = m_helpBooks.find(key);
    const bool opened = found == m_helpBooks.end();
    if (opened) {
        static const bool zipsRead = [] {
            wxFileSystem::AddHandler(new wxZipFSHandler);
            return true;
        }();
        (void)zipsRead;
        // Without a parent: the help window stands beside the program's
        // windows and goes with the back-end.
        // Its window opens over the middle of the program's main window,
        // with room for the contents beside a page; the controller reads
        // where from its settings, kept in memory only, and keeps there
        // where the window was when it closed.
        auto* placement = new wxMemoryConfig;
        const wxRect area = wxGetClientDisplayRect();
        const wxSize size(std::min(900, area.width), std::min(680, area.height));
        const wxPoint at = NWx::CentredOver(nullptr, size);
        placement->Write(wxT("hcW"), size.x);
        placement->Write(wxT("hcH"), size.y);
        placement->Write(wxT("hcX"), at.x);
        placement->Write(wxT("hcY"), at.y);
        placement->Write(wxT("hcSashPos"), 300);
        std::shared_ptr<wxHtmlHelpController> controller(new CHelpController(wxHF_DEFAULT_STYLE, nullptr),
                                                         [placement](wxHtmlHelpController* help) {
                                                             delete help;
                                                             delete placement;
                                                         });
        controller->UseConfig(placement);
        controller->SetTitleFormat(wxT("%s"));
        bool added = false;
        {
            // The program tells the user once, in its own words.
            wxLogNull quiet;
            added = std::filesystem::is_regular_file(request.m_book)
                    && controller->AddBook(wxFileName(NWx::ToWx(key)), false);
        }
        if (!added)
            return false;
        found = m_helpBooks.emplace(key, std::move(controller)).first;
    }
    wxHtmlHelpController& help = *found->second;
    switch (request.m_show) {
    case EHelpShow::Contents: help.DisplayContents(); break;
    case EHelpShow::Index: help.DisplayIndex(); break;
    case EHelpShow::Topic:
        new CAnchorScroll(found->second);
        help.Display(request.m_topic);
        break;
    }
    if (wxFrame* frame = help.GetFrame())
        frame->Raise();
    return true;
}

std::optional<CBitmap> CWxBackend::mCaptureHelp(const std::filesystem::path& book)
{
    const auto found = m_helpBooks.find(book.string());
    wxFrame* frame = found != m_helpBooks.end() ? found->second->GetFrame() : nullptr;
    if (frame == nullptr || !frame->IsShown())
        return std::nullopt;
    frame->Raise();
    frame->Update();
    wxYield();
    const wxSize size = frame->GetSize();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    wxScreenDC screen;
    const wxPoint origin = frame->GetScreenPosition();
    const bool copied = target.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    target.SelectObject(wxNullBitmap);
    if (!copied)
        return std::nullopt;
    return NWx::FromWxImage(picture.ConvertToImage());
}

std::optional<std::string> CWxBackend::mHelpPageTitle(const std::filesystem::path& book)
{
    const auto found = m_helpBooks.find(book.string());
    wxHtmlHelpWindow* window = found != m_helpBooks.end() ? found->second->GetHelpWindow() : nullptr;
    if (window == nullptr || window->GetHtmlWindow() == nullptr)
        return std::nullopt;
    return NWx::FromWx(window->GetHtmlWindow()->GetOpenedPageTitle());
}
