// The deal generator of DRAV on the desktop back-end, as a player uses it:
//
//   wx_generator_smoke <pictures folder> <program folder>
//
// File > Deal Generator...: North 15-17 high-card points, dealer North, the
// auction 1NT P P P entered in the specified-auction dialog, the North-South
// convention card opened over the generator and closed, three deals to
// find, Run; the generator with its deals (generator.png). Play puts the
// first deal found at the table (generator_table.png). Exits with 1 when a
// step did not come or a picture was not saved.

#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "app/SpecifiedAuctionDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/Ids.h"
#include "settings/editors/ConventionCardDlg.h"
#include "tests/wx/DravAtTable.h"

#include <vector>

namespace {

constexpr const char* kSmoke = "wx generator smoke";
// Typed into the generator as the number to find, then used to check the result: with 3, the list
// must show three rows, and once Play has taken one deal to the table, two must be left waiting.
constexpr int kDeals = 3;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenWindow;
using Dlg = CDealGeneratorDlg;

// Each step sets up a wait for its result, acts on a dialog, and returns; the wait's callback
// starts the next step. Dialogs can close between callbacks, so every step looks them up again
// instead of keeping a pointer in the class.
class CGeneratorSmoke : public smoke::CDravSteps {
public:
    CGeneratorSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        CConventionSettings& system = m_app.mDoc()->m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions;
        // North-South's 1NT range has to agree with the 15 to 17 points typed for North in
        // mDescribe, as the auction entered later has North open 1NT.
        system.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
        mOpenByCommand(
            NCmd::GeneratedDeals, "File > Deal Generator...", [this] { return mGenerator() != nullptr; },
            "no Deal Generator", [this] { mDescribe(); });
    }

private:
    // Null while no generator is open.
    Dlg* mGenerator() { return OpenWindow<Dlg>(mFrame()); }
    // Ends the run: the generator closes, the program goes back to its
    // opening screen and stops.
    void mGiveUp(const std::string& what)
    {
        Fail(what);
        // The generator may already be gone, as when mRun finds it closed along with the card.
        if (Dlg* generator = mGenerator())
            generator->mUserEscape();
        mStop();
    }

    // North 15-17, dealer North, and the auction.
    void mDescribe()
    {
        Dlg& generator = *mGenerator();
        // The seat is added to the first control's id to reach that seat's own field.
        generator.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "15");
        generator.mUserType(Dlg::IDC_MAX_HIGH_CARD + NORTH, "17");
        generator.mUserSelect(Dlg::IDC_DEALER, NORTH);
        generator.mUserType(Dlg::IDC_DEALS_TO_FIND, std::to_string(kDeals));
        // The wait is set up before the click below, because a click that opens a modal dialog
        // returns only after that dialog has ended.
        smoke::WhenReady([this] { return OpenWindow<CSpecifiedAuctionDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                mGiveUp("Set Auction opened nothing");
                return;
            }
            mWhenSettled("Set Auction", [this] { mEnterAuction(); });
        });
        generator.mUserClick(Dlg::IDC_SET_AUCTION);
    }

    void mEnterAuction()
    {
        CSpecifiedAuctionDlg& auction = *OpenWindow<CSpecifiedAuctionDlg>(mFrame());
        const int oneNotrump = CAuctionDlg::mBidButtonId(1, 4);
        // Three passes after 1NT complete the auction, which gives the four calls that the next
        // wait counts.
        for (int id : {oneNotrump, CAuctionDlg::kPassId, CAuctionDlg::kPassId, CAuctionDlg::kPassId})
            if (!auction.mUserClick(id))
                Fail("call button " + std::to_string(id) + " is not enabled");
        auction.mEndDialog(IDOK);
        // Both conditions are needed: the dialog being gone does not by itself show that the
        // generator has taken over the calls.
        mWhenSettled("the auction closed and given to the generator", [this] {
            return OpenWindow<CSpecifiedAuctionDlg>(mFrame()) == nullptr && mGenerator() != nullptr &&
                   mGenerator()->mAuction().size() == 4;
        }, [this] { mOpenCard(); });
    }

    // The card opens over the open generator, which stays.
    void mOpenCard()
    {
        Dlg* generator = mGenerator();
        if (generator == nullptr || generator->mAuction().size() != 4) {
            mGiveUp("the auction did not reach the generator");
            return;
        }
        smoke::WhenReady([this] { return OpenWindow<CConventionCardDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                mGiveUp("NS Pair Profile opened no convention card");
                return;
            }
            mWhenSettled("the convention card", [this] {
                OpenWindow<CConventionCardDlg>(mFrame())->mUserEscape();
                mWhenSettled("the convention card closed", [this] {
                    return OpenWindow<CConventionCardDlg>(mFrame()) == nullptr;
                }, [this] { mRun(); });
            });
        });
        generator->mUserClick(Dlg::IDC_NS_PROFILE);
    }

    void mRun()
    {
        Dlg* generator = mGenerator();
        if (generator == nullptr) {
            mGiveUp("the generator closed with the card");
            return;
        }
        generator->mUserClick(Dlg::IDC_RUN);
        smoke::WhenReady(
            [this] {
                Dlg* open = mGenerator();
                // A stopped run is not enough, since it may have ended short: with two rows in the
                // list this stays false and the run is given up.
                return open != nullptr && !open->mIsRunning() && open->mItemCount(Dlg::IDC_DEAL_LIST) == kDeals;
            },
            [this](bool found) {
                if (!found) {
                    mGiveUp("the run found no " + std::to_string(kDeals) + " deals");
                    return;
                }
                mWhenSettled("the generator with its deals", [this] { mSaveAndPlay(); });
            });
    }

    void mSaveAndPlay()
    {
        Dlg& generator = *mGenerator();
        mShoot(generator, "generator.png");
        // Read before Play is clicked, while the list is still there to read. std::stoi takes the
        // leading digits of the row and throws when there are none, so the row's text must begin
        // with the deal number.
        m_first = std::stoi(generator.mItemText(Dlg::IDC_DEAL_LIST, 0));
        smoke::WhenReady(
            [this] { return OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr || mFrame().m_pAuctionDlg; },
            [this](bool atTable) {
                if (!atTable) {
                    mGiveUp("Play put no deal at the table");
                    return;
                }
                mWhenSettled("the deal at the table", [this] { mAtTable(); });
            });
        generator.mUserClick(Dlg::IDC_PLAY);
    }

    void mAtTable()
    {
        const CTolvane15Doc& doc = *m_app.mDoc();
        // The supervisor is tested first, so a table that was never set up counts as a failure
        // instead of a null dereference.
        if (!doc.m_pTableSupervisor || doc.m_pTableSupervisor->m_oldDealNumber != m_first)
            Fail("the first deal found is not at the table");
        if (doc.m_practiceDeals.size() != kDeals - 1)
            Fail("the other deals are not waiting");
        mShoot(mFrame(), "generator_table.png");
        if (CStartBiddingDlg* start = OpenWindow<CStartBiddingDlg>(mFrame()))
            start->mEndDialog(IDCANCEL);
        // Holds at once when no start dialog was open; otherwise the program is stopped only after
        // that dialog has gone.
        mWhenSettled("the start of the bidding closed", [this] {
            return OpenWindow<CStartBiddingDlg>(mFrame()) == nullptr;
        }, [this] { mStop(); });
    }

    // Number of the first deal listed, kept from mSaveAndPlay so that mAtTable can compare it with
    // the deal at the table.
    int m_first = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CGeneratorSmoke>(argc, argv, "wx_generator_smoke");
}
