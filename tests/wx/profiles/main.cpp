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

#include <functional>

namespace {

constexpr const char* kSmoke = "wx profile smoke";
constexpr int kSettleMs = 700;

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

// Shows the sheet's pages one after the other from the index on, saving
// each as <prefix><index>.png, then goes on. No control of a page covers
// another.
void SavePages(CPropertySheetBase* sheet, int index, const std::filesystem::path& prefix,
               std::function<void()> then)
{
    if (index >= sheet->mPageCount()) {
        then();
        return;
    }
    sheet->mSetActivePage(index);
    CWx::mRunLater(kSettleMs, [sheet, index, prefix, then] {
        const std::string picture = prefix.string() + std::to_string(index) + ".png";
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

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmoke(
        argc, argv, "wx_profiles_smoke",
        [](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            CMainFrame* frame = app.mFrame();
            CWxBackend* wx = &backend;
            CWx::mRunLater(kSettleMs, [frame, wx, folder] {
                // The card is modal: what follows runs while it shows.
                CWx::mRunLater(kSettleMs, [frame, wx, folder] {
                    auto* card = Find<CConventionCardDlg>(*frame, "NS Convention Card");
                    if (card == nullptr) {
                        Fail("the convention card did not open");
                        wx->mQuit(1);
                        return;
                    }
                    Save(*card, folder / "profile_card.png");
                    // Leads and Signals... shows the carding read-only.
                    CWx::mRunLater(kSettleMs, [card, folder] {
                        if (auto* signals = Find<CSignals>(*card, "Leads and Signals")) {
                            Save(*signals, folder / "profile_signals.png");
                            signals->mUserClick(IDOK);
                        } else {
                            Fail("the leads and signals did not open");
                        }
                    });
                    card->mUserClick(CConventionCardDlg::IDC_LEADS_AND_SIGNALS);
                    CWx::mRunLater(kSettleMs, [frame, wx, folder] {
                        auto* sheet = Find<CPropertySheetBase>(*frame, "Convention Card");
                        if (sheet == nullptr) {
                            Fail("the wizard did not open");
                            wx->mQuit(1);
                            return;
                        }
                        SavePages(sheet, 0, folder / "profile_wizard_", [frame, sheet, wx, folder] {
                            CheckCaptionGoesOn(*sheet);
                            sheet->mSetActivePage(0);
                            CWx::mRunLater(kSettleMs, [frame, sheet, wx, folder] {
                                CWindowBase& first = sheet->mPage(0);
                                auto* signals = Find<CPropertySheetBase>(first, "Signals");
                                if (signals == nullptr) {
                                    Fail("the carding pages did not open");
                                    signals = nullptr;
                                }
                                auto close = [frame, sheet, wx, signals] {
                                    if (signals != nullptr)
                                        signals->mUserCancel();
                                    CWx::mRunLater(kSettleMs, [frame, sheet, wx] {
                                        // The card shows again once the wizard is cancelled.
                                        CWx::mRunLater(kSettleMs, [frame, wx] {
                                            if (auto* again = Find<CConventionCardDlg>(*frame, "NS Convention Card"))
                                                again->mUserClick(IDCANCEL);
                                            else
                                                Fail("the card did not come back after the wizard");
                                            CWx::mRunLater(kSettleMs, [wx] { wx->mQuit(0); });
                                        });
                                        sheet->mUserCancel();
                                    });
                                };
                                if (signals != nullptr)
                                    SavePages(signals, 0, folder / "profile_signals_", close);
                                else
                                    close();
                            });
                            sheet->mPage(0).mUserClick(CPairProfPage0::IDC_PLAY_SIGNALS);
                        });
                    });
                    card->mUserClick(CConventionCardDlg::IDC_EDIT_PROFILE);
                });
                frame->mUserCommand(NCmd::ConventionCard);
            });
            return true;
        });
}
