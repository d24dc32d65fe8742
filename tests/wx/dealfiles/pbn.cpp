// A club's PBN file of played boards browsed in the Deals List on the
// desktop back-end, under a window manager, with the keys a player uses:
//
//   wx_dealfiles_pbn_smoke <pictures folder> <program folder>
//
// File > Open Deal File, the file's path typed into the file dialog, opens
// the Deals List on club-pairs.pbn (four boards: two played to the end,
// one passed out, one conceded after twelve tricks). End, Home, Page Down,
// Page Up, the down arrow and a mouse click on a row go through the X
// server to the list; each puts the board it reaches on the table, its
// hands as dealt, thirteen cards each, beside the information column
// (pbn_end.png, pbn_home.png, pbn_down.png in build/artefacts/openbox/).
// A board highlighted without a key is the one OK plays, from its first
// call (pbn_played.png). Exits with 1 when a step did not come.

#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "deals/PPLDeal.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/Ids.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"

#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx deal files PBN smoke";
constexpr int kSettleMs = 700;
const std::filesystem::path kPbnFile =
    std::filesystem::path(KELVARY_SOURCE_DIR) / "tests" / "wx" / "dealfiles" / "club-pairs.pbn";

using smoke::OpenWindow;
using List = CDealsListDlg;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

struct TKey {
    int m_key;
    int m_row;
    const char* m_picture;
};
constexpr TKey kKeys[] = {
    {WXK_END, 3, "pbn_end.png"}, // twelve tricks played, the last conceded
    {WXK_HOME, 0, "pbn_home.png"}, // thirteen tricks played
    {WXK_PAGEDOWN, 3, nullptr},
    {WXK_PAGEUP, 0, nullptr},
    {WXK_DOWN, 1, "pbn_down.png"},
    {0, 2, nullptr}, // a click with the mouse on the third row
};

// The list's native control, under the dialog's window.
wxListCtrl* NativeList(wxWindow* window)
{
    if (auto* list = dynamic_cast<wxListCtrl*>(window))
        return list;
    for (wxWindow* child : window->GetChildren())
        if (wxListCtrl* list = NativeList(child))
            return list;
    return nullptr;
}

class CPbnBrowseSmoke : public smoke::CDravSteps {
public:
    CPbnBrowseSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        // File > Open Deal File, the file's path typed into the file
        // dialog as a user types it.
        CWx::mRunLater(2000, [] {
            wxUIActionSimulator keyboard;
            keyboard.Text(kPbnFile.string().c_str());
            wxYield();
            CWx::mRunLater(500, [] {
                wxUIActionSimulator enter;
                enter.Char(WXK_RETURN);
            });
        });
        smoke::WhenReady([this] { return OpenWindow<List>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                Fail("no Deals List");
                mStop();
                return;
            }
            CWx::mRunLater(kSettleMs, [this] {
                // The list takes the keyboard as a click on its first row
                // gives it.
                OpenWindow<List>(mFrame())->mUserClickItem(List::IDC_LIST, 0);
                CWx::mRunLater(kSettleMs, [this] { mKey(0); });
            });
        });
        if (!mFrame().mUserCommand(NCmd::OpenPplOrPbn))
            Fail("Open Deal File is not enabled");
        CWx::mRunLater(kSettleMs, [this] { mStop(); });
    }

private:
    void mKey(std::size_t step)
    {
        List& list = *OpenWindow<List>(mFrame());
        if (step == std::size(kKeys)) {
            // Highlighted by the program, not by a key: OK plays it, from
            // its first call.
            smoke::WhenReady([this] { return OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr; }, [this](bool shown) {
                const CTolvane15Doc& doc = *m_app.mDoc();
                if (!shown || doc.m_pTableSupervisor == nullptr ||
                    !(doc.m_pTableSupervisor->m_originalDeal == m_fourthBoard))
                    Fail("OK did not play the board highlighted (the fourth)");
                if (shown) {
                    mShootScreen("pbn_played.png");
                    OpenWindow<CStartBiddingDlg>(mFrame())->mUserClick(CStartBiddingDlg::IDC_BID);
                }
            });
            list.mSetCurSel(List::IDC_LIST, 3);
            list.mUserClick(IDOK);
            return;
        }
        const TKey& key = kKeys[step];
        wxUIActionSimulator user;
        if (key.m_key != 0) {
            user.Char(key.m_key);
        } else if (wxListCtrl* rows = NativeList(NWx::NativeOf(&list))) {
            wxRect row;
            rows->GetItemRect(key.m_row, row);
            user.MouseMove(rows->ClientToScreen(wxPoint(row.x + row.width / 4, row.y + row.height / 2)));
            wxYield();
            user.MouseClick();
        } else {
            Fail("no list to click");
        }
        CWx::mRunLater(kSettleMs, [this, step, key] {
            List& shown = *OpenWindow<List>(mFrame());
            const int row = shown.mGetCurSel(List::IDC_LIST);
            const std::string name = shown.mGetItemText(List::IDC_LIST, row, List::kNameColumn);
            const CTolvane15Doc& doc = *m_app.mDoc();
            std::fprintf(stderr, "%s: key %d, row %d, the table shows %s\n", kSmoke, key.m_key, row + 1,
                         doc.m_dealRecord.m_Name.c_str());
            if (row != key.m_row)
                Fail("key " + std::to_string(key.m_key) + " highlighted row " + std::to_string(row + 1));
            if (doc.m_dealRecord.m_Name != name)
                Fail("the table shows " + doc.m_dealRecord.m_Name + ", not " + name);
            mCheckInformationColumn();
            if (doc.m_dealRecord.m_Name == "Board 4")
                m_fourthBoard = doc.m_dealRecord.m_Deal;
            if (key.m_picture != nullptr)
                mShootScreen(key.m_picture);
            mKey(step + 1);
        });
    }

    // The toolkit gives its first picture of a window again: the screen is
    // read from the X server.
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        const std::optional<wxImage> image = smoke::ScreenImage();
        if (!image || !image->SaveFile((m_folder / name).string(), wxBITMAP_TYPE_PNG))
            Fail(std::string("no picture ") + name);
    }

    // The information column lies inside the table's window.
    void mCheckInformationColumn()
    {
        const CGuiSettings& gui = *m_app.mDoc()->m_pGuiSettings;
        const TRect view = m_app.mView()->mClientRect();
        const TRect column = gui.m_area2Rect;
        if (column.left < view.left || column.right > view.right)
            Fail("the information column (" + std::to_string(column.left) + " to " + std::to_string(column.right) +
                 ") is not inside the table (" + std::to_string(view.right) + " wide)");
    }

    // The fourth board, as the list put it on the table.
    CDeal m_fourthBoard;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CPbnBrowseSmoke>(argc, argv, "wx_dealfiles_pbn_smoke", kSettleMs);
}
