// The view's commands and the card play from the keyboard on the desktop
// back-end, as a player uses them:
//
//   wx_playkeys_smoke <pictures folder> <program folder>
//
// A deal at the table with East declaring four hearts and South on lead.
// View > Card Faces goes Regular (faces_regular.png), Newspaper
// (faces_newspaper.png), French (faces_french.png) and back to Regular;
// "Color of Table Top" and "Color of Card Backs" are answered in the
// colour dialog (colours.png). Then South picks the heart queen with the
// key Q (key_pick.png), plays it with Enter, and the trick is completed by
// the other seats (trick_by_keys.png); the first key after it ends the
// pause. The pictures are of the table's window itself: a picture of the
// main window taken from the screen kept showing the first one taken.
// Exits with 1 when a step did not come or a picture was not saved.

#include "app/CommandIds.h"
#include "platform/ui/Ids.h"
#include "tests/wx/DravAtTable.h"

#include "tests/wx/WaitFor.h"

#include <dlfcn.h>

#include <iterator>
#include <vector>

namespace {

constexpr const char* kSmoke = "wx play keys smoke";
// South: K52 KQ3 AJT2 Q74.
constexpr const char* kDeal = "N:AQJ9.A82.7.KJ653 T876.JT5.KQ95.A9 K52.KQ3.AJT2.Q74 43.9764.8643.T82";
constexpr TColor kTableTop = mRGB(0, 96, 64);
constexpr TColor kCardBack = mRGB(160, 32, 32);

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The system's colour dialog is the toolkit's own (GTK's colour selection
// dialog, run by gtk_dialog_run, outside the toolkit's list of windows): it is
// found among GTK's windows, the colour set in it and OK pressed through
// GTK's functions, looked up in the running program.
struct TGdkRgba {
    double m_red, m_green, m_blue, m_alpha;
};
struct TGList {
    void* m_data;
    TGList* m_next;
    TGList* m_prev;
};
constexpr int kGtkResponseOk = -5;

template <class TFunction>
TFunction Gtk(const char* name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_DEFAULT, name));
}

// The colour dialog up, if any.
void* OpenColourChooser()
{
    auto toplevels = Gtk<TGList* (*)()>("gtk_window_list_toplevels");
    auto dialogType = Gtk<unsigned long (*)()>("gtk_color_selection_dialog_get_type");
    auto isA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    auto visible = Gtk<int (*)(void*)>("gtk_widget_get_visible");
    auto freeList = Gtk<void (*)(TGList*)>("g_list_free");
    if (!toplevels || !dialogType || !isA || !visible || !freeList)
        return nullptr;
    TGList* windows = toplevels();
    void* chooser = nullptr;
    for (TGList* node = windows; node != nullptr; node = node->m_next)
        if (isA(node->m_data, dialogType()) != 0 && visible(node->m_data) != 0)
            chooser = node->m_data;
    freeList(windows);
    return chooser;
}

// The GTK window is viewable on the screen (mapped by the X server).
bool GtkOnScreen(void* window)
{
    auto nativeWindow = Gtk<void* (*)(void*)>("gtk_widget_get_window");
    auto viewable = Gtk<int (*)(void*)>("gdk_window_is_viewable");
    void* native = nativeWindow != nullptr ? nativeWindow(window) : nullptr;
    return native != nullptr && viewable != nullptr && viewable(native) != 0;
}

// The colour dialog up, once it shows on the screen, is closed with OK on
// the colour given, as a user choosing it would.
void AnswerColourDialog(TColor colour, int waited = 0)
{
    if (void* chooser = OpenColourChooser(); chooser != nullptr && GtkOnScreen(chooser)) {
        auto selection = Gtk<void* (*)(void*)>("gtk_color_selection_dialog_get_color_selection");
        auto setRgba = Gtk<void (*)(void*, const TGdkRgba*)>("gtk_color_selection_set_current_rgba");
        auto respond = Gtk<void (*)(void*, int)>("gtk_dialog_response");
        if (!selection || !setRgba || !respond) {
            Fail("the colour dialog could not be answered");
            return;
        }
        const TGdkRgba rgba{mRedOf(colour) / 255.0, mGreenOf(colour) / 255.0, mBlueOf(colour) / 255.0, 1.0};
        setRgba(selection(chooser), &rgba);
        respond(chooser, kGtkResponseOk);
        return;
    }
    if (waited > smoke::kPatienceMs) {
        Fail(std::string("waited for the colour dialog on the screen, saw ") +
             (OpenColourChooser() != nullptr ? "it up but not yet on the screen" : "no colour dialog"));
        return;
    }
    CWx::mRunLater(smoke::kPollMs, [colour, waited] { AnswerColourDialog(colour, waited + smoke::kPollMs); });
}

class CPlayKeys {
public:
    CPlayKeys(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_app(app), m_backend(backend), m_folder(std::move(folder))
    {
    }

    bool mStart()
    {
        CTolvane15Doc& doc = *m_app.mDoc();
        if (!smoke::DealAtNewTable(doc, kDeal))
            return false;
        doc.m_command.m_contract = TContract{EAST, test::CallFromText("4H"), 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        if (doc.m_lastStatus != TS_NO_ERROR || doc.m_pTableSupervisor->m_seatToAct != SOUTH)
            return false;
        m_app.mView()->mStartGameTimers();
        mCardFaces(0);
        return true;
    }

private:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CTolvaneView& mView() { return *m_app.mView(); }

    void mShoot(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        if (!CWx::mSaveWindowImage(mView(), (m_folder / name).string()))
            Fail(std::string("no picture ") + name);
    }
    void mCommand(int id, const char* menu)
    {
        if (!mFrame().mUserCommand(id))
            Fail(std::string(menu) + " is not enabled");
    }
    // Once the table is on the screen, the program idle and no colour
    // dialog up, the picture; then the next step. One that waited in vain
    // says what it saw, and the picture is still tried.
    void mShootWhenIdle(const char* name, std::function<void()> next)
    {
        const auto ready = [this] {
            return smoke::IsOnScreen(&mView()) && !mView().mIsBusy() && OpenColourChooser() == nullptr;
        };
        smoke::WhenReadyLater(ready, [this, name, next](bool idle) {
            if (!idle)
                Fail(std::string("waited for the table on the screen and idle for ") + name + ", saw " +
                     smoke::ScreenText(&mView()) + (mView().mIsBusy() ? ", the program busy" : "") +
                     (OpenColourChooser() != nullptr ? ", the colour dialog up" : ""));
            mShoot(name);
            next();
        });
    }

    // Regular, Newspaper, French, German, Spanish, Regular: a picture of
    // each but the last.
    void mCardFaces(int step)
    {
        struct TStep {
            int m_command;
            int m_style;
            const char* m_picture;
        };
        static constexpr TStep kSteps[] = {{NCmd::CardFacesRegular, 1, "faces_regular.png"},
                                           {NCmd::CardFacesNewspaper, 0, "faces_newspaper.png"},
                                           {NCmd::CardFaces2, 2, "faces_french.png"},
                                           {NCmd::CardFaces3, 3, "faces_german.png"},
                                           {NCmd::CardFaces4, 4, "faces_spanish.png"},
                                           {NCmd::CardFacesRegular, 1, nullptr}};
        if (step == static_cast<int>(std::size(kSteps))) {
            mColours();
            return;
        }
        const TStep& now = kSteps[step];
        mCommand(now.m_command, "View > Card Faces");
        if (mDoc().m_pGuiSettings->m_CardFaces != now.m_style)
            Fail("the card faces did not change to " + std::to_string(now.m_style));
        if (now.m_picture == nullptr)
            mCardFaces(step + 1);
        else
            mShootWhenIdle(now.m_picture, [this, step] { mCardFaces(step + 1); });
    }

    void mColours()
    {
        AnswerColourDialog(kTableTop);
        mCommand(NCmd::ColorOfTableTop, "View > Color of Table Top");
        AnswerColourDialog(kCardBack);
        mCommand(NCmd::ColorOfCardBacks, "View > Color of Card Backs");
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        if (gui.m_TableColor != static_cast<int>(kTableTop) || gui.m_CardBackColor != static_cast<int>(kCardBack))
            Fail("the colours chosen were not kept");
        mShootWhenIdle("colours.png", [this] { mKeys(); });
    }

    void mKeys()
    {
        CMainFrame& frame = mFrame();
        if (!frame.mUserKey('Q', 0) || frame.m_selectedSuit != HEARTS || frame.m_selectedRank != 10)
            Fail("Q did not pick the trump queen");
        mShootWhenIdle("key_pick.png", [this] {
            if (!mFrame().mUserKey(NKey::Return, 0) || mDoc().m_pTableSupervisor->m_cardsInTrick != 1)
                Fail("Enter did not play the queen");
            smoke::WhenReady([this] { return mView().m_trickPause; },
                             [this](bool paused) {
                                 if (!paused)
                                     Fail("the trick was not completed");
                                 mShoot("trick_by_keys.png");
                                 mFrame().mUserKey('K', 0);
                                 if (mView().m_trickPause)
                                     Fail("a key did not end the pause after the trick");
                                 m_backend.mQuit(smoke::g_failures == 0 ? 0 : 1);
                             });
        });
    }

    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CPlayKeys> keys;
    return smoke::RunDravSmoke(
        argc, argv, "wx_playkeys_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            keys = std::make_unique<CPlayKeys>(app, backend, folder);
            if (!keys->mStart()) {
                Fail("the deal was not set up");
                return false;
            }
            return true;
        },
        [&] { keys.reset(); });
}
