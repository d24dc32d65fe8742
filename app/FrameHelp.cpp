// The web pages of the program folder and the help book: the File menu's
// pages, the Help menu, F1 and the frame's help for every context.

#include "app/CommandIds.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "platform/StringTable.h"
#include "platform/ui/Help.h"

namespace {

// The keywords of the keyword help: Getting Started, the other product, the
// search (no keyword) and the other product line.
constexpr int kGettingStartedKeyword = 3101;
constexpr int kProductKeyword = 3104;
constexpr int kSearchKeyword = 3105;
constexpr int kProductLineKeyword = 3106;

} // namespace

void CMainFrame::mRegisterHelpCommands()
{
    const auto alwaysEnabled = [](CCmdUI& ui) { ui.mEnable(true); };
    const struct {
        int m_id;
        const char* m_page;
        bool m_alwaysEnabled;
    } pages[] = {
        {NCmd::ShopOnline, "weborder.html", false},      {NCmd::VisitWebPage, "tolvane.html", false},
        {NCmd::PrintOrderForm, "orderform.html", false}, {NCmd::ViewAdditionalProducts, "qelproducts.html", true},
        {NCmd::ReleaseNotes, "release.html", false},     {NCmd::PlayAtOnlineService, "online.html", true},
    };
    for (const auto& page : pages)
        mCommand(page.m_id, [this, name = page.m_page] { mOpenPage(name); },
                 page.m_alwaysEnabled ? std::function<void(CCmdUI&)>(alwaysEnabled) : nullptr);

    mCommand(NCmd::HelpContents, [this] { mShowHelp({{EHelpShow::Contents, 0}}); }, nullptr);
    mCommand(NCmd::HelpIndex, [this] { mShowHelp({{EHelpShow::Index, 0}}); }, nullptr);
    const std::pair<int, int> topics[] = {{NCmd::BiddingConventionsHelp, NDravHelp::kBiddingConventions},
                                          {NCmd::WhatIsTolvane, NDravHelp::kWhatIsTolvane},
                                          {NCmd::WhatIsMirelle, NDravHelp::kWhatIsMirelle}};
    for (const auto& [id, topic] : topics)
        mCommand(id, [this, topic = topic] { mShowHelp({{EHelpShow::Topic, topic}}); }, nullptr);
    const std::pair<int, int> keywords[] = {{NCmd::GettingStarted, kGettingStartedKeyword},
                                            {NCmd::ProductHelp, kProductKeyword},
                                            {NCmd::HelpSearch, kSearchKeyword},
                                            {NCmd::ProductLineHelp, kProductLineKeyword}};
    for (const auto& [id, keyword] : keywords)
        mCommand(id, [this, keyword = keyword] { mKeywordHelp(keyword); }, nullptr);
    // F1 outside a dialog: the frame's own context. Shift+F1 (context help)
    // has no handler and does nothing.
    mCommand(NCmd::Help, [this] { WinHelp(NDravHelp::kFrameContext); }, nullptr);
    mCommand(NCmd::ContextHelp, nullptr, [](CCmdUI& ui) { ui.mEnable(false); });
}

void CMainFrame::WinHelp(unsigned context)
{
    mShowHelp(NDravHelp::mCallsFor(context, mDoc().m_pGameSettings->m_mode, mDoc().mIsOnlineConnected()));
}

void CMainFrame::mKeywordHelp(int keywordId)
{
    // The keyword goes to the frame's help as help data that names no
    // context: the contents on the opening screen, the table otherwise.
    (void)CUt::mLoadString(keywordId);
    WinHelp(NDravHelp::kKeyword);
}

void CMainFrame::mShowHelp(const std::vector<THelpCall>& calls)
{
    CHelp::mShow(mDoc().m_pGuiSettings->m_programDirectory / NDravHelp::kBook, calls, this);
}

void CMainFrame::mOpenPage(const char* page)
{
    // The program folder is where the program runs from, never the folder
    // the settings remember.
    CHelp::mOpenPage(mDoc().m_pGuiSettings->m_programDirectory / "html" / page);
}
