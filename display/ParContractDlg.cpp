/*
 * Lays out the results of a finished par analysis and fills them in from the dialog's own copy,
 * m_par. mMakeTemplate creates the value controls empty, with ids computed from group, seat and
 * strain, and OnInitDialog computes the same ids again to set their texts, so the two must be
 * changed together. What is worked out here is the wording and the trick count of a group; the
 * rest is taken from the result as it stands.
 */
#include "display/ParContractDlg.h"

#include "display/DisplayUt.h"
#include "display/WindowPrinting.h"
#include "model/Call.h"
#include "platform/StringTable.h"

namespace {

constexpr int kSeatNameId = 8037; // "North" .. "West", "None"

// A seat outside North to West is turned into NOBODY, so the id stays within the run of names and
// the text reads "None".
std::string SeatText(TPlayer seat)
{
    return CUt::mLoadString(kSeatNameId + (seat >= NORTH && seat <= WEST ? seat : NOBODY));
}

// Pairs a title with a pointer to the member it describes, so that the layout and the filling walk
// the same table and a group cannot end up under another's title.
struct TGroupBox {
    const char* m_title;
    TParGroup CParResult::*m_group;
};
// The groups below the par, in the order of their texts' ids.
constexpr TGroupBox kGroups[] = {
    {"Highest Making Contract", &CParResult::m_highestMaking},
    {"Best Scoring Contract", &CParResult::m_bestScoring},
    {"NS Highest Making Contract", &CParResult::m_nsHighestMaking},
    {"NS Best Scoring Contract", &CParResult::m_nsBestScoring},
    {"EW Highest Making Contract", &CParResult::m_ewHighestMaking},
    {"EW Best Scoring Contract", &CParResult::m_ewBestScoring},
};

const char* const kStrainHeads[] = {"\u2663", "\u2666", "\u2665", "\u2660", "NT"};

// A label and its value on one line of a group.
void Field(CDialogTemplate& t, const char* label, int id, int x, int y, int labelWidth, int valueWidth)
{
    // The value starts two units after the label: with x 13 and a label width of 34 it begins at
    // 49.
    t.mStatic(IDC_STATIC, label).m_rect = TRect{x, y, x + labelWidth, y + 8};
    t.mStatic(id, "").m_rect = TRect{x + labelWidth + 2, y, x + labelWidth + 2 + valueWidth, y + 8};
}

} // namespace

// The result is copied into m_par, so the caller's object need not outlive the dialog.
CParContractDlg::CParContractDlg(const CParResult& par, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_par(par)
{
    mOnCommand(IDC_PRINT, [this] { OnPrint(); });
}

CDialogTemplate CParContractDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Par Contract", TSize{298, 306});
    // The par across the top.
    t.mBeginGroup("Par Contract").m_rect = TRect{7, 4, 291, 40};
    Field(t, "Contract:", IDC_PAR_CONTRACT, 13, 15, 34, 50);
    Field(t, "Score:", IDC_PAR_SCORE, 105, 15, 24, 40);
    Field(t, "Tricks:", IDC_PAR_TRICKS, 200, 15, 28, 30);
    Field(t, "Declarer:", IDC_PAR_DECLARER, 13, 27, 34, 50);
    Field(t, "Alternative Declarer:", IDC_PAR_ALTERNATIVE, 105, 27, 76, 50);
    t.mEndGroup();
    // Two groups a row.
    for (int g = 0; g < 6; ++g) {
        // Even groups go left and odd ones right, 40 units down for each pair: group 3 stands at x
        // 151 and y 44 + 40 = 84.
        const int x = g % 2 == 0 ? 7 : 151;
        const int y = 44 + (g / 2) * 40;
        // Four ids per group, so group 5 uses 2488 to 2491.
        const int id = IDC_FIRST_GROUP + 4 * g;
        t.mBeginGroup(kGroups[g].m_title).m_rect = TRect{x, y, x + 140, y + 36};
        Field(t, "Contract:", id, x + 6, y + 11, 34, 30);
        Field(t, "Score:", id + 1, x + 76, y + 11, 24, 32);
        Field(t, "Tricks:", id + 2, x + 6, y + 23, 34, 14);
        Field(t, "Declarer:", id + 3, x + 58, y + 23, 34, 44);
        t.mEndGroup();
    }
    // The trick table.
    t.mStatic(IDC_STATIC, "Tricks if").m_rect = TRect{20, 172, 90, 180};
    t.mStatic(IDC_STATIC, "Declarer is:").m_rect = TRect{20, 181, 90, 189};
    t.mStatic(IDC_STATIC, "And Trump Suit is:", NStyle::CenterText).m_rect = TRect{100, 172, 270, 180};
    for (int strain = 0; strain < 5; ++strain) {
        const int x = 110 + 32 * strain;
        // The id is offset by strain, which lets OnInitDialog find the red suits by DIAMONDS and
        // HEARTS.
        t.mStatic(IDC_FIRST_STRAIN_HEAD + strain, kStrainHeads[strain], NStyle::RightText).m_rect =
            TRect{x, 183, x + 24, 193};
    }
    for (int seat = 0; seat < 4; ++seat) {
        const int y = 197 + 14 * seat;
        t.mStatic(IDC_STATIC, SeatText(seat)).m_rect = TRect{30, y, 90, y + 8};
        for (int strain = 0; strain < 5; ++strain) {
            const int x = 110 + 32 * strain;
            // Rows of five ids: West (3) in notrump (4) is 2313 + 15 + 4 = 2332.
            t.mStatic(IDC_FIRST_TRICKS + 5 * seat + strain, "", NStyle::RightText).m_rect = TRect{x, y, x + 24, y + 8};
        }
    }
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect{176, 285, 226, 299};
    t.mButton(IDC_PRINT, "&Print", 0).m_rect = TRect{234, 285, 284, 299};
    return t;
}

std::string CParContractDlg::mParContractText(const CParResult& par)
{
    // 1 is doubled and 2 redoubled; other values add nothing to the call.
    const char* doubling = par.m_parDoubled == 1 ? " X" : par.m_parDoubled == 2 ? " XX" : "";
    return CUt::mCallText(par.m_parContract) + doubling;
}

std::string CParContractDlg::mDeclarerText(const TParGroup& group)
{
    if (group.m_alternative == NOBODY)
        return SeatText(group.m_declarer);
    return CUt::mFormatText("%s/%s", {SeatText(group.m_declarer), SeatText(group.m_alternative)});
}

int CParContractDlg::mGroupTricks(const TParGroup& group)
{
    // Values below 16 are not bids and have no level to read, so they give 0. A bid of 3NT gives 3
    // + 6 = 9.
    return group.m_contract >= 16 ? BID_LEVEL(group.m_contract) + 6 : 0;
}

bool CParContractDlg::OnInitDialog()
{
    // The base class sets up the dialog first; the texts are set after it.
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    mSetDlgItemText(IDC_PAR_CONTRACT, mParContractText(m_par));
    mSetDlgItemText(IDC_PAR_SCORE, std::to_string(m_par.m_parScore));
    mSetDlgItemText(IDC_PAR_TRICKS, std::to_string(m_par.m_parTricks));
    mSetDlgItemText(IDC_PAR_DECLARER, SeatText(m_par.m_parDeclarer));
    mSetDlgItemText(IDC_PAR_ALTERNATIVE, SeatText(m_par.m_parAlternative));
    for (int g = 0; g < 6; ++g) {
        // Follows the member pointer of the table row to this group's data in m_par.
        const TParGroup& group = m_par.*(kGroups[g].m_group);
        const int id = IDC_FIRST_GROUP + 4 * g;
        mSetDlgItemText(id, CUt::mCallText(group.m_contract));
        mSetDlgItemText(id + 1, std::to_string(group.m_score));
        // Derived from the contract's level, whereas the par's tricks above come from the analysis
        // itself.
        mSetDlgItemText(id + 2, std::to_string(mGroupTricks(group)));
        mSetDlgItemText(id + 3, mDeclarerText(group));
    }
    // Seats and strains serve both as id offsets and as indexes of m_tricks, so their numbering
    // must match the layout.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            mSetDlgItemText(IDC_FIRST_TRICKS + 5 * seat + strain, std::to_string(m_par.m_tricks[seat][strain]));
    // Hearts and diamonds in red, as on the cards.
    mSetControlTextColor(IDC_FIRST_STRAIN_HEAD + DIAMONDS, mRGB(192, 0, 0));
    mSetControlTextColor(IDC_FIRST_STRAIN_HEAD + HEARTS, mRGB(192, 0, 0));
    return true;
}

void CParContractDlg::OnPrint()
{
    CUt::mPrintWindowImage(*this);
}
