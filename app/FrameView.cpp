// The main frame's commands on how the table looks: the card faces (the
// hands as text, or one of the card sets) and the colours of the table top,
// its text, the highlights and the card backs. The display settings keep
// them and are saved with the others.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/ui/Backend.h"

namespace {

// The card-face style of each command: 0 the hands as text, 1 the regular
// (English) cards, 2 French, 3 German, 4 Spanish, 5 small, 6 easy to read.
struct TCardFacesCommand {
    int m_command;
    int m_style;
};
constexpr TCardFacesCommand kCardFaces[] = {
    {NCmd::CardFacesNewspaper, 0}, {NCmd::CardFacesRegular, 1}, {NCmd::CardFaces2, 2},
    {NCmd::CardFaces3, 3},         {NCmd::CardFaces4, 4},       {NCmd::CardFacesSmall, 5},
    {NCmd::CardFacesEasyToRead, 6},
};

} // namespace

void CMainFrame::mRegisterViewCommands()
{
    for (const TCardFacesCommand& faces : kCardFaces) {
        const int style = faces.m_style;
        mCommand(faces.m_command, [this, style] { mSetCardFaces(style); },
                 [this, style](CCmdUI& ui) { mUpdateCardFaces(ui, style); });
    }
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    mCommand(NCmd::ColorOfTableTop, [this, &gui] { mChooseColour(gui.m_TableColor, false); }, nullptr);
    mCommand(NCmd::ColorOfTableText, [this, &gui] { mChooseColour(gui.m_TableTextColor, false); }, nullptr);
    mCommand(NCmd::ColorOfHighlights, [this, &gui] { mChooseColour(gui.m_HighlightColor, false); }, nullptr);
    mCommand(NCmd::ColorOfCardBacks, [this, &gui] { mChooseColour(gui.m_CardBackColor, true); }, nullptr);
}

void CMainFrame::mSetCardFaces(int style)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    gui.m_CardFaces = style;
    // Text needs no pictures; a card set is read at the table's next
    // layout, which its new sizes and spacings need anyway.
    if (style != 0 && m_view != nullptr) {
        m_view->m_tableDisplay.mRequestCardReload();
        m_view->mRelayout();
    }
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
}

void CMainFrame::mUpdateCardFaces(CCmdUI& ui, int style)
{
    const CTolvane15Doc& doc = mDoc();
    ui.mEnable(!doc.m_pGameSettings->mIsOnlineGame());
    ui.mSetCheck(doc.m_pGuiSettings->m_CardFaces == style);
}

void CMainFrame::mChooseColour(int& setting, bool cardBack)
{
    const std::optional<TColor> chosen = CUi::mColourDialog(static_cast<TColor>(setting), this);
    if (!chosen)
        return;
    setting = static_cast<int>(*chosen);
    if (m_view == nullptr)
        return;
    if (cardBack)
        m_view->m_tableDisplay.mSetCardBackColor(*chosen);
    m_view->mInvalidate();
}
