/*
 * Collects the choices for printing a set of hands and keeps them in public members for the opener
 * to read after OK. The starting number comes filled in with a random draw, made once per dialog
 * object.
 */
#include "display/PrintSetOfHandsDlg.h"

#include "settings/NextRandom.h"

CPrintSetOfHandsDlg::CPrintSetOfHandsDlg(CWindowBase* parent, std::uint32_t& randomState)
    : CDialogBase(mMakeTemplate(), parent), m_startingDealNumber(CUt::mNextRandom(randomState))
{
}

CDialogTemplate CPrintSetOfHandsDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Print Set of Hands");
    t.mBeginGroup("Seat");
    t.mRadio(IDC_NORTH, "North", NStyle::Group);
    t.mRadio(IDC_EAST, "East");
    t.mRadio(IDC_SOUTH, "South");
    t.mRadio(IDC_WEST, "West");
    t.mEndGroup();
    t.mStatic(IDC_STATIC, "Starting Deal Number", NStyle::NewColumn);
    t.mEdit(IDC_STARTING_DEAL);
    t.mStatic(IDC_STATIC, "Number of Deals (1-63)");
    t.mEdit(IDC_NUMBER_OF_DEALS);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

void CPrintSetOfHandsDlg::DoDataExchange(CDataExchange& dx)
{
    // The index counts from the group's first button in template order: 0 North, 1 East, 2 South,
    // 3 West.
    dx.mRadio(IDC_NORTH, m_seat);
    dx.mText(IDC_STARTING_DEAL, m_startingDealNumber);
    dx.mText(IDC_NUMBER_OF_DEALS, m_numberOfDeals);
    dx.mMinMaxInt(m_numberOfDeals, 1, MaxDeals);
}
