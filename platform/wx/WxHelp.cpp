// The help books: one HTML help controller per book, the book opened from
// its zip file at the first request.

#include "platform/ui/Help.h"
#include "platform/wx/WxBackend.h"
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

#include <algorithm>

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
        // Its window opens in the middle of the screen, with room for the
        // contents beside a page; the controller reads where from its
        // settings, kept in memory only.
        auto* placement = new wxMemoryConfig;
        const wxRect area = wxGetClientDisplayRect();
        const wxSize size(std::min(900, area.width), std::min(680, area.height));
        placement->Write(wxT("hcW"), size.x);
        placement->Write(wxT("hcH"), size.y);
        placement->Write(wxT("hcX"), area.x + (area.width - size.x) / 2);
        placement->Write(wxT("hcY"), area.y + (area.height - size.y) / 2);
        placement->Write(wxT("hcSashPos"), 300);
        std::shared_ptr<wxHtmlHelpController> controller(new wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr),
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
    case EHelpShow::Topic: help.Display(request.m_topic); break;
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
