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
#include "tests/wx/WaitFor.h"

#include <wx/button.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx wizard smoke";
// The part of the help of each page of the wizard of the default system,
// in the order of the pages (the first page's is the top of the help).
const std::vector<std::string> kParts = {"",        "notrump", "majors", "minors",
                                         "twolevel", "highnt",  "slam",   "competitive"};

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// Where the help stands: the page, the part and how far it is scrolled,
// against where the part is.
struct THelpAt {
    std::string m_page;
    std::string m_opened;
    int m_top = 0;
    int m_part = 0;
    int m_wanted = 0;
    int m_unit = 1;

    bool mShowsPart(const std::string& part) const
    {
        return m_page.rfind("wizard.html", 0) == 0 && m_opened == part && std::abs(m_top - m_wanted) <= 2 * m_unit;
    }
};

// The help window's, on the screen; nothing while there is none.
std::optional<THelpAt> HelpAt(const std::string& part)
{
    wxHtmlHelpFrame* help = smoke::OpenHelp();
    wxHtmlWindow* html = help != nullptr ? help->GetHelpWindow()->GetHtmlWindow() : nullptr;
    if (html == nullptr || !smoke::OnScreen(help))
        return std::nullopt;
    THelpAt at;
    at.m_opened = html->GetOpenedAnchor().utf8_string();
    at.m_page = html->GetOpenedPage().AfterLast(':').utf8_string();
    int unitX = 0;
    int unitY = 1;
    html->GetScrollPixelsPerUnit(&unitX, &unitY);
    at.m_unit = std::max(1, unitY);
    at.m_top = html->GetViewStart().y * at.m_unit;
    if (!part.empty())
        if (const wxString anchor = wxString::FromUTF8(part); html->GetInternalRepresentation() != nullptr)
            for (const wxHtmlCell* cell = html->GetInternalRepresentation()->Find(wxHTML_COND_ISANCHOR, &anchor);
                 cell != nullptr; cell = cell->GetParent())
                at.m_part += cell->GetPosY();
    const int lowest = std::max(0, html->GetVirtualSize().y - html->GetClientSize().y);
    at.m_wanted = std::min(at.m_part, lowest);
    return at;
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
    if (!smoke::OnScreen(help))
        Fail("the help for the part \"" + part + "\" is not on the screen");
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
        smoke::WhenOnScreen(kSmoke, [this] { return &mFrame(); }, "DRAV's window", [this](bool shown) {
            if (!shown) {
                Fail("DRAV's window never showed");
                mStop();
                return;
            }
            mOpenCard();
        });
    }

private:
    CPropertySheetBase* mWizard() { return smoke::OpenWindow<CPropertySheetBase>(mFrame()); }

    // The keys typed now go to the wizard, on the page: the window manager
    // has given it the focus.
    bool mWizardTakesKeys(int page)
    {
        CPropertySheetBase* wizard = mWizard();
        return smoke::IsPlaced(wizard) && wizard->mActiveIndex() == page && smoke::HasInputFocus(NWx::NativeOf(wizard));
    }
    std::string mWizardSeen()
    {
        CPropertySheetBase* wizard = mWizard();
        if (wizard == nullptr)
            return "no wizard";
        return smoke::ScreenText(wizard) + " on page " + std::to_string(wizard->mActiveIndex()) +
               (smoke::HasInputFocus(NWx::NativeOf(wizard)) ? ", the keys going to it"
                                                           : ", the keys going elsewhere") +
               (smoke::OpenHelp() != nullptr ? ", the help up" : "");
    }

    void mOpenCard()
    {
        mOpenByCommand(NCmd::ConventionCard, "Options > NS Pair Profile...",
                       [this] { return smoke::IsOnScreen(smoke::OpenWindow<CConventionCardDlg>(mFrame())); },
                       "waited for the convention card on the screen, saw none", [this] {
                           smoke::WhenReadyLater([this] { return mWizardTakesKeys(0); }, [this](bool open) {
                               if (!open) {
                                   Fail("waited for the wizard on the screen with the keys, saw " + mWizardSeen());
                                   mEnd();
                                   return;
                               }
                               smoke::CheckCentred(kSmoke, mWizard()->mWindowRect(), mFrame().mWindowRect(),
                                                   "the wizard");
                               mShoot(*mWizard(), "wizard_placed.png");
                               mHelpOnPage(0);
                           });
                           smoke::OpenWindow<CConventionCardDlg>(mFrame())->mUserClick(
                               CConventionCardDlg::IDC_EDIT_PROFILE);
                       });
    }

    // The wizard cancelled; once it has gone, the card too; once that has
    // gone, the end.
    void mEnd()
    {
        if (CPropertySheetBase* wizard = mWizard())
            wizard->mUserCancel();
        // From the event loop the wizard's own returns to.
        CWx::mRunLater(0, [this] {
            smoke::WhenReady([this] { return mWizard() == nullptr; }, [this](bool gone) {
                if (!gone)
                    Fail("waited for the wizard to close, saw " + mWizardSeen());
                if (auto* card = smoke::OpenWindow<CConventionCardDlg>(mFrame()))
                    card->mUserClick(IDCANCEL);
                CWx::mRunLater(0, [this] {
                    smoke::WhenReady([this] { return smoke::OpenWindow<CConventionCardDlg>(mFrame()) == nullptr; },
                                     [this](bool closed) {
                                         if (!closed)
                                             Fail("waited for the convention card to close, saw it up");
                                         mStop();
                                     });
                });
            });
        });
    }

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
            mEnd();
            return;
        }
        // F1 typed; once the help shows the page's part at its top (or the
        // patience is spent: the check says what it shows), its picture.
        const std::string part = kParts[index];
        smoke::WhenReadyLater(
            [part] {
                const std::optional<THelpAt> at = HelpAt(part);
                return at && at->mShowsPart(part);
            },
            [this, index](bool) {
                CheckHelp(kParts[index], m_folder / ("help_wizard_" + std::to_string(index) + ".png"), m_backend,
                          m_app.mDoc()->m_pGuiSettings->m_programDirectory / "drav.htb");
                // The help gone from the screen, the click on Next (which
                // the help would catch); then the next page, once it has
                // the keys.
                smoke::WhenReadyLater([] { return smoke::OpenHelp() == nullptr; }, [this, index](bool closed) {
                    if (!closed)
                        Fail("waited for the help to close, saw it up");
                    if (index + 1 < kParts.size())
                        mClick("&Next >");
                    const int next = static_cast<int>(index + 1 < kParts.size() ? index + 1 : index);
                    smoke::WhenReadyLater([this, next] { return mWizardTakesKeys(next); }, [this, index, next](bool ready) {
                        if (!ready) {
                            Fail("waited for the wizard on page " + std::to_string(next) + " with the keys, saw " +
                                 mWizardSeen());
                            mEnd();
                            return;
                        }
                        mHelpOnPage(index + 1);
                    });
                });
            });
        wxUIActionSimulator keys;
        keys.Char(WXK_F1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CWizardSmoke>(argc, argv, kSmoke);
}
