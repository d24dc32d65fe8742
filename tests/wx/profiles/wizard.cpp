// The profile wizard under a window manager (openbox), as its user meets
// it: Options > NS Pair Profile..., Edit Profile... on the card, and on each
// page of the wizard F1 pressed on the keyboard, the later pages reached by
// a mouse click on "Next >" (which keeps the focus on that button). The
// help must show the page's own part of the wizard's help at the top of its
// window (help_wizard_<n>.png). The wizard opens centred on DRAV's window,
// not over its menu bar (wizard_placed.png).
//
//   wx_wizard_smoke <pictures folder> <program folder>
//
// Exits with 1 when a window opened elsewhere or the help showed another
// part.

#include "app/CommandIds.h"
#include "settings/editors/ConventionCardDlg.h"
#include "platform/wx/WxSupport.h"
#include "settings/editors/PairProfPages.h"
#include "tests/wx/DravAtTable.h"

#include <wx/button.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kSmoke = "wx wizard smoke";
constexpr int kSettleMs = 800;
constexpr int kHelpMs = 1500;
// The part of the help of each page of the wizard of the default system,
// in the order of the pages (the first page's is the top of the help).
const std::vector<std::string> kParts = {"",        "notrump", "majors", "minors",
                                         "twolevel", "highnt",  "slam",   "competitive"};

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The help shows the part at the top of its page: the part's heading
// starts the window, or the page is scrolled as far as it goes.
void CheckHelp(const std::string& part, const std::filesystem::path& picture, CWxBackend& backend,
               const std::filesystem::path& book)
{
    wxHtmlHelpFrame* help = smoke::OpenHelp();
    wxHtmlWindow* html = help != nullptr ? help->GetHelpWindow()->GetHtmlWindow() : nullptr;
    if (html == nullptr) {
        Fail("F1 opened no help for the part \"" + part + "\"");
        return;
    }
    const std::string opened = html->GetOpenedAnchor().utf8_string();
    const std::string page = html->GetOpenedPage().AfterLast(':').utf8_string();
    int unitX = 0;
    int unitY = 1;
    html->GetScrollPixelsPerUnit(&unitX, &unitY);
    const int top = html->GetViewStart().y * std::max(1, unitY);
    int y = 0;
    if (!part.empty())
        if (const wxString anchor = wxString::FromUTF8(part); html->GetInternalRepresentation() != nullptr)
            for (const wxHtmlCell* cell = html->GetInternalRepresentation()->Find(wxHTML_COND_ISANCHOR, &anchor);
                 cell != nullptr; cell = cell->GetParent())
                y += cell->GetPosY();
    const int lowest = std::max(0, html->GetVirtualSize().y - html->GetClientSize().y);
    const int wanted = std::min(y, lowest);
    std::fprintf(stderr, "%s: F1 shows %s#%s scrolled to %d, the part \"%s\" at %d\n", kSmoke, page.c_str(),
                 opened.c_str(), top, part.c_str(), y);
    if (page.rfind("wizard.html", 0) != 0 || opened != part)
        Fail("F1 shows " + page + "#" + opened + " instead of wizard.html#" + part);
    else if (std::abs(top - wanted) > 2 * std::max(1, unitY))
        Fail("the help is at " + std::to_string(top) + " instead of the part \"" + part + "\" at " +
             std::to_string(wanted));
    if (const auto shot = backend.mCaptureHelp(book); !shot ||
        !CWx::mSavePaintedImage(shot->mSize(), [&](CCanvas& canvas) { canvas.mDrawBitmap(*shot, {0, 0}); },
                                picture.string()))
        Fail("no picture " + picture.string());
    help->Close();
}

class CWizardSmoke : public smoke::CDravSteps {
public:
    CWizardSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        mOpenByCommand(NCmd::ConventionCard, "Options > NS Pair Profile...",
                       [this] { return smoke::OpenWindow<CConventionCardDlg>(mFrame()) != nullptr; },
                       "the convention card did not open", kSettleMs, [this] {
                           smoke::WhenReady([this] { return mWizard() != nullptr; }, [this](bool open) {
                               if (!open) {
                                   Fail("the wizard did not open");
                                   mStop();
                                   return;
                               }
                               CWx::mRunLater(kSettleMs, [this] {
                                   smoke::CheckCentred(kSmoke, mWizard()->mWindowRect(), mFrame().mWindowRect(),
                                                       "the wizard");
                                   mShoot(*mWizard(), "wizard_placed.png");
                                   mHelpOnPage(0);
                               });
                           });
                           smoke::OpenWindow<CConventionCardDlg>(mFrame())->mUserClick(
                               CConventionCardDlg::IDC_EDIT_PROFILE);
                       });
    }

private:
    CPropertySheetBase* mWizard() { return smoke::OpenWindow<CPropertySheetBase>(mFrame()); }

    // The user's own mouse click on the wizard's button.
    void mClick(const wxString& label)
    {
        wxWindow* native = NWx::NativeOf(mWizard());
        wxButton* button = nullptr;
        for (wxWindow* child : native->GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(child); b != nullptr && b->GetLabel() == label)
                button = b;
        if (button == nullptr) {
            Fail("no button " + label.utf8_string());
            return;
        }
        const wxRect rect = button->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        mouse.MouseClick();
    }

    void mHelpOnPage(std::size_t index)
    {
        if (index >= kParts.size()) {
            mWizard()->mUserCancel();
            CWx::mRunLater(kSettleMs, [this] {
                if (auto* card = smoke::OpenWindow<CConventionCardDlg>(mFrame()))
                    card->mUserClick(IDCANCEL);
                CWx::mRunLater(kSettleMs, [this] { mStop(); });
            });
            return;
        }
        if (mWizard()->mActiveIndex() != static_cast<int>(index))
            Fail("the wizard is on page " + std::to_string(mWizard()->mActiveIndex()) + ", not " +
                 std::to_string(index));
        CWx::mRunLater(kHelpMs, [this, index] {
            CheckHelp(kParts[index], m_folder / ("help_wizard_" + std::to_string(index) + ".png"), m_backend,
                      m_app.mDoc()->m_pGuiSettings->m_programDirectory / "drav.htb");
            CWx::mRunLater(kSettleMs, [this, index] {
                if (index + 1 < kParts.size())
                    mClick("&Next >");
                CWx::mRunLater(kSettleMs, [this, index] { mHelpOnPage(index + 1); });
            });
        });
        wxUIActionSimulator keys;
        keys.Char(WXK_F1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CWizardSmoke>(argc, argv, kSmoke, kSettleMs);
}
