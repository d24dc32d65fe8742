// Saved deals on the desktop back-end, as a player browses and edits them:
//
//   wx_dealfiles_smoke <pictures folder> <program folder>
//
// Three deals are saved in a file beside the pictures (each bid at the
// table first), and the Deals List opens on the file with the table behind
// it: the down arrow in the list puts the second deal on the table
// (deals_list.png), and OK keeps it. PPL Main then opens over the table
// with a description typed in (ppl_main.png); Enter Bidding puts the PPL
// Enter window beside the table with the bidding box (ppl_enter.png and
// the table as ppl_enter_table.png), and
// its button leads back to PPL Main, which is cancelled. Exits with 1 when a
// step did not come or a picture was not saved.

#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "app/PPLMainDlg.h"
#include "deals/PPLDeal.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/Ids.h"
#include "tests/support/Notation.h"
#include "tests/wx/DravAtTable.h"

namespace {

constexpr const char* kSmoke = "wx deal files smoke";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenMessageBox;
using smoke::OpenWindow;
using test::AuctionFromText;
using test::DealFromPbn;

struct TSavedDeal {
    const char* m_deal;
    const char* m_auction;
    const char* m_name;
    const char* m_description;
};
constexpr TSavedDeal kDeals[] = {
    {"N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654", "1NT P 2D P 2H P 4H P P P", "Transfer",
     "A transfer to hearts raised to game"},
    {"N:AK32.KQ4.A65.K32 QJ9.T98.QJ9.QJT9 T87.AJ32.K32.A54 654.765.T874.876", "2NT P 3C P 3H P 4H P P P", "Stayman",
     "Stayman over 2NT finds the 4-4 fit"},
    {"N:T987.654.32.AKQJ AKQJ.32.654.T987 32.AKQJ.T987.654 654.T987.AKQJ.32", "P 1S P 2S P P P", "Part score",
     "A quiet raise"},
};

class CDealFilesSmoke {
public:
    CDealFilesSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_app(app), m_backend(backend), m_folder(std::move(folder)), m_file(m_folder / "smoke_deals.ppl")
    {
    }

    void mStart()
    {
        if (!mWriteFile()) {
            Fail("the deals could not be saved");
            mStop();
            return;
        }
        CTolvane15Doc& doc = *m_app.mDoc();
        doc.m_pGuiSettings->m_dealFileMode = 4;
        doc.m_pGameSettings->m_mode = 2;
        doc.m_pGameSettings->m_dealSourceType = 0;
        smoke::WhenReady([this] { return OpenWindow<CDealsListDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                Fail("no Deals List");
                mStop();
                return;
            }
            smoke::WhenSettled(kSmoke, "the Deals List", [this] { mBrowse(); });
        });
        CDealsListDlg list(doc, m_file.string(), &mFrame());
        if (list.mDoModal() != IDOK)
            Fail("the Deals List did not end with OK");
        else if (doc.m_dealRecord.m_Name != kDeals[1].m_name)
            Fail("the second deal is not in the record");
        mOpenPplMain();
    }

private:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    void mStop() { smoke::StopOnceUnwound(m_backend); }
    void mShoot(CWindowBase& window, const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        if (!CWx::mSaveWindowImage(window, (m_folder / name).string()))
            Fail(std::string("no picture ") + name);
    }

    // Each deal bid at the table and its record saved.
    bool mWriteFile()
    {
        std::error_code error;
        std::filesystem::remove(m_file, error);
        CTolvane15Doc& doc = *m_app.mDoc();
        doc.m_pGameSettings->m_mode = 3;
        if (!doc.mCreateTableSupervisor())
            return false;
        for (const TSavedDeal& saved : kDeals) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(true);
            doc.m_command.m_deal = DealFromPbn(saved.m_deal);
            doc.m_command.m_seat = NORTH;
            doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
            doc.mRunCommand(true);
            for (TCall call : AuctionFromText(saved.m_auction)) {
                const CTableSupervisor& table = *doc.m_pTableSupervisor;
                doc.m_command.m_verb = table.m_humanNow[table.m_seatToAct] ? CV_CALL : CV_FORCE_CALL;
                doc.m_command.m_call = call;
                doc.mRunCommand(true);
            }
            CPPLDeal record = doc.m_dealRecord;
            record.m_Name = saved.m_name;
            record.m_Description = saved.m_description;
            if (record.mAppendToPPL(m_file) != CPPLDeal::kDone)
                return false;
        }
        doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        doc.mRunCommand(true);
        return true;
    }

    // The down arrow in the list: the second deal on the table.
    void mBrowse()
    {
        CDealsListDlg& list = *OpenWindow<CDealsListDlg>(mFrame());
        if (list.mItemCount(CDealsListDlg::IDC_LIST) != 3)
            Fail("the list does not show the three deals");
        list.mUserListKey(CDealsListDlg::IDC_LIST, NKey::Down);
        smoke::WhenSettled(kSmoke, "the second deal chosen in the list", [this] {
            return OpenWindow<CDealsListDlg>(mFrame())->mGetCurSel(CDealsListDlg::IDC_LIST) == 1;
        }, [this] {
            CDealsListDlg& shown = *OpenWindow<CDealsListDlg>(mFrame());
            mShoot(shown, "deals_list.png");
            shown.mUserClick(IDOK);
        });
    }

    void mOpenPplMain()
    {
        smoke::WhenReady([this] { return OpenWindow<CPPLMainDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                Fail("no PPL Main");
                mStop();
                return;
            }
            CPPLMainDlg& main = *OpenWindow<CPPLMainDlg>(mFrame());
            main.mUserType(CPPLMainDlg::IDC_DESCRIPTION, "Stayman over 2NT, checked");
            smoke::WhenSettled(kSmoke, "PPL Main with its description typed", [this] {
                return OpenWindow<CPPLMainDlg>(mFrame())->mGetDlgItemText(CPPLMainDlg::IDC_DESCRIPTION) ==
                       "Stayman over 2NT, checked";
            }, [this] {
                CPPLMainDlg& settled = *OpenWindow<CPPLMainDlg>(mFrame());
                mShoot(settled, "ppl_main.png");
                mEnterBidding();
                settled.mUserClick(CPPLMainDlg::IDC_ENTER_BIDDING);
            });
        });
        mFrame().mPostCommand(NCmd::PplMain);
    }

    // Enter Bidding, Start Bidding's "Bid for the Contract": the PPL Enter
    // window beside the table and the bidding box (ppl_enter.png,
    // ppl_enter_table.png); its
    // button leads back to PPL Main, which is cancelled.
    void mEnterBidding()
    {
        smoke::WhenReady([this] { return OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                Fail("Enter Bidding opened no Start Bidding");
                mStop();
                return;
            }
            smoke::WhenReady([this] { return OpenWindow<CPPLEnterDlg>(mFrame()) != nullptr; }, [this](bool entering) {
                if (!entering) {
                    Fail("no PPL Enter window");
                    mStop();
                    return;
                }
                smoke::WhenSettled(kSmoke, "the PPL Enter window beside the table", [this] {
                    mShoot(mFrame(), "ppl_enter_table.png");
                    mShoot(*OpenWindow<CPPLEnterDlg>(mFrame()), "ppl_enter.png");
                    smoke::WhenReady([this] { return OpenWindow<CPPLMainDlg>(mFrame()) != nullptr; },
                                     [this](bool back) {
                                         if (!back)
                                             Fail("PPL Enter did not lead back to PPL Main");
                                         else
                                             OpenWindow<CPPLMainDlg>(mFrame())->mUserClick(IDCANCEL);
                                         smoke::WhenSettled(kSmoke, "PPL Main closed", [this] {
                                             return OpenWindow<CPPLMainDlg>(mFrame()) == nullptr;
                                         }, [this] { mStop(); });
                                     });
                    OpenWindow<CPPLEnterDlg>(mFrame())->mUserClick(IDCANCEL);
                });
            });
            OpenWindow<CStartBiddingDlg>(mFrame())->mUserClick(CStartBiddingDlg::IDC_BID);
        });
    }

    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CDealFilesSmoke> smokeRun;
    return smoke::RunDravSmoke(
        argc, argv, "wx_dealfiles_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            smokeRun = std::make_unique<CDealFilesSmoke>(app, backend, folder);
            smoke::WhenSettled("wx deal files smoke", "DRAV's window", [&] { smokeRun->mStart(); });
            return true;
        },
        [&] { smokeRun.reset(); });
}
