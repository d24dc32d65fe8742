// The pair-profile editors on the desktop back-end, reached as the user
// reaches them: Options > NS Pair Profile... shows the convention card
// (profile_card.png) and its Leads and Signals... the carding in one
// window (profile_signals.png); Edit Profile... opens the wizard, each of
// whose pages is saved (profile_wizard_<n>.png); Play Signals on its first
// page opens the carding pages, each saved too (profile_signals_<n>.png,
// the lead pages 0 and 1). No control of a page covers another, and on the
// Competitive page the text under the last cuebid's caption goes on under
// that caption's text. Everything is cancelled on the way back.
//
//   wx_profiles_smoke <pictures folder> <program folder>
//
// Exits with 1 when a window did not open or a picture is missing.

#include "app/CommandIds.h"
#include "settings/editors/ConventionCardDlg.h"
#include "settings/editors/PairProfPages.h"
#include "settings/editors/SignalsPages.h"
#include "tests/support/ControlLayout.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <functional>

namespace {

constexpr const char* kSmoke = "wx profile smoke";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

void Save(CWindowBase& window, const std::filesystem::path& file)
{
    if (!CWx::mSaveWindowImage(window, file.string()))
        Fail("no picture " + file.string());
}

// The open window among the owner's children with the caption.
template <class TWindow>
TWindow* Find(CWindowBase& owner, const std::string& caption)
{
    for (CWindowBase* child : owner.mChildren())
        if (auto* window = dynamic_cast<TWindow*>(child); window != nullptr && window->mHasWindow() &&
                                                          window->mWindowText() == caption)
            return window;
    return nullptr;
}

// Once the window (found anew each time) shows on the screen, the step on
// it; else a failure saying what was waited for and what was seen, and
// step(nullptr).
template <class TWindow>
void WhenShown(std::function<TWindow*()> find, const std::string& what, std::function<void(TWindow*)> step)
{
    smoke::WhenReadyLater([find] { return smoke::IsOnScreen(find()); }, [find, what, step](bool shown) {
        if (!shown) {
            Fail("waited for " + what + " on the screen, saw " + smoke::ScreenText(find()));
            step(nullptr);
            return;
        }
        step(find());
    });
}

// Shows the sheet's pages one after the other from the index on, saving
// each as <prefix><index>.png once it shows, then goes on. No control of a
// page covers another.
void SavePages(CPropertySheetBase* sheet, int index, const std::filesystem::path& prefix,
               std::function<void()> then)
{
    if (index >= sheet->mPageCount()) {
        then();
        return;
    }
    sheet->mSetActivePage(index);
    const std::string picture = prefix.string() + std::to_string(index) + ".png";
    WhenShown<CWindowBase>([sheet, index] { return sheet->mActiveIndex() == index ? &sheet->mPage(index) : nullptr; },
                           "page " + std::to_string(index) + " of " + sheet->mWindowText(),
                           [sheet, index, prefix, picture, then](CWindowBase*) {
                               Save(*sheet, picture);
                               for (const std::string& pair : test::CoveredControls(sheet->mPage(index)))
                                   Fail("on " + picture + " the controls " + pair + " cover each other");
                               SavePages(sheet, index + 1, prefix, then);
                           });
}

// On the Competitive page the text under the last cuebid's caption is that
// caption's second line, under its text, not a line of its own.
void CheckCaptionGoesOn(CPropertySheetBase& sheet)
{
    for (int index = 0; index < sheet.mPageCount(); ++index) {
        auto* page = dynamic_cast<CPairProfPage6*>(&sheet.mPage(index));
        if (page == nullptr)
            continue;
        const std::optional<TRect> oneLine = page->mControlRect(2078);
        const std::optional<TRect> twoLines = page->mControlRect(2079);
        if (!oneLine || !twoLines || twoLines->mHeight() * 2 < oneLine->mHeight() * 3)
            Fail("\"Limit-Raise or Better in Support\" does not go on with \"of Partner's Major\"");
        return;
    }
    Fail("no Competitive page");
}

// The steps, each once the window it works on shows on the screen.
class CProfiles {
public:
    CProfiles(CMainFrame& frame, CWxBackend& backend, std::filesystem::path folder)
        : m_frame(frame), m_backend(backend), m_folder(std::move(folder))
    {
    }

    void mStart()
    {
        WhenShown<CWindowBase>([this] { return &m_frame; }, "DRAV's window", [this](CWindowBase* shown) {
            if (shown == nullptr) {
                m_backend.mQuit(1);
                return;
            }
            // The card is modal: what follows runs while it shows.
            WhenShown<CConventionCardDlg>([this] { return mCard(); }, "the convention card",
                                          [this](CConventionCardDlg* card) { mOnCard(card); });
            m_frame.mUserCommand(NCmd::ConventionCard);
            // The card has closed: the end.
            if (!m_seen.m_card)
                Fail("the convention card did not open");
            smoke::StopOnceUnwound(m_backend);
        });
    }

private:
    CConventionCardDlg* mCard() { return Find<CConventionCardDlg>(m_frame, "NS Convention Card"); }
    CPropertySheetBase* mWizard() { return Find<CPropertySheetBase>(m_frame, "Convention Card"); }

    void mOnCard(CConventionCardDlg* card)
    {
        if (card == nullptr) {
            if (CConventionCardDlg* open = mCard())
                open->mUserClick(IDCANCEL);
            return;
        }
        m_seen.m_card = true;
        Save(*card, m_folder / "profile_card.png");
        // Leads and Signals... shows the carding read-only.
        WhenShown<CSignals>([card] { return Find<CSignals>(*card, "Leads and Signals"); }, "the leads and signals",
                            [this](CSignals* signals) {
                                if (signals == nullptr)
                                    return;
                                m_seen.m_signals = true;
                                Save(*signals, m_folder / "profile_signals.png");
                                signals->mUserClick(IDOK);
                            });
        card->mUserClick(CConventionCardDlg::IDC_LEADS_AND_SIGNALS);
        if (!m_seen.m_signals)
            Fail("the leads and signals did not open");
        // The wizard, once it shows (given up on: the card is cancelled).
        WhenShown<CPropertySheetBase>([this] { return mWizard(); }, "the wizard", [this](CPropertySheetBase* sheet) {
            if (sheet == nullptr) {
                if (CConventionCardDlg* open = mCard())
                    open->mUserClick(IDCANCEL);
                return;
            }
            SavePages(sheet, 0, m_folder / "profile_wizard_", [this, sheet] { mOnWizardSaved(sheet); });
        });
        card->mUserClick(CConventionCardDlg::IDC_EDIT_PROFILE);
    }

    void mOnWizardSaved(CPropertySheetBase* sheet)
    {
        CheckCaptionGoesOn(*sheet);
        sheet->mSetActivePage(0);
        CWindowBase& first = sheet->mPage(0);
        WhenShown<CPropertySheetBase>([&first] { return Find<CPropertySheetBase>(first, "Signals"); },
                                      "the carding pages", [this, sheet, &first](CPropertySheetBase* signals) {
                                          if (signals == nullptr)
                                              return mCloseWizard(sheet, first);
                                          SavePages(signals, 0, m_folder / "profile_signals_",
                                                    [this, signals, sheet, &first] {
                                                        signals->mUserCancel();
                                                        mCloseWizard(sheet, first);
                                                    });
                                      });
        sheet->mPage(0).mUserClick(CPairProfPage0::IDC_PLAY_SIGNALS);
    }

    // Once the carding pages have gone, the wizard is cancelled; once it
    // has gone and the card shows again, the card is cancelled.
    void mCloseWizard(CPropertySheetBase* sheet, CWindowBase& first)
    {
        smoke::WhenReadyLater([&first] { return Find<CPropertySheetBase>(first, "Signals") == nullptr; },
                              [this, sheet](bool gone) {
                                  if (!gone)
                                      Fail("waited for the carding pages to close, saw them up");
                                  sheet->mUserCancel();
                                  WhenShown<CConventionCardDlg>(
                                      [this]() -> CConventionCardDlg* { return mWizard() == nullptr ? mCard() : nullptr; },
                                      "the card again after the wizard", [this](CConventionCardDlg* again) {
                                          if (again != nullptr)
                                              again->mUserClick(IDCANCEL);
                                          else if (CConventionCardDlg* open = mCard())
                                              open->mUserClick(IDCANCEL);
                                      });
                              });
    }

    CMainFrame& m_frame;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
    // The windows that have shown.
    struct {
        bool m_card = false;
        bool m_signals = false;
    } m_seen;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CProfiles> profiles;
    return smoke::RunDravSmoke(
        argc, argv, "wx_profiles_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            profiles = std::make_unique<CProfiles>(*app.mFrame(), backend, folder);
            profiles->mStart();
            return true;
        },
        [&] { profiles.reset(); });
}
