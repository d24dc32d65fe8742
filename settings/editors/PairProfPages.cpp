/*
 * Builds the pages of the profile wizard and runs them over one working profile. A convention page
 * is a table of rows, each tying one slot of the conventions to its controls; the same table makes
 * the dialog template, fills the controls and turns a click back into a slot value. A click is
 * read into m_values, set in the profile and then shown again from the profile, so the profile and
 * not the controls holds the truth. The first page is laid out by hand, and also stores the name
 * and decides whether the Precision page is in the sheet. The pages share the wizard's state,
 * which has to be in place before a page is shown.
 */
#include "settings/editors/PairProfPages.h"

#include "bidding/ConventionSettings.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/PairProfileFiles.h"
#include "settings/editors/ProfileNameDlg.h"
#include "settings/editors/SignalsPages.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kCardTitleId = 7962;      // "Convention Card"
constexpr int kNewProfileNameId = 7991; // "New Profile Name"
constexpr int kReplaceProfileId = 9540; // A profile named "%s" already exists ...

// The labels and texts of a row have ids of their own, out of the way of
// the controls' numbers.
constexpr int kFirstRowTextId = 40000;
// Ids set aside for each row. Labels count up from the first, and the text under a row takes the
// last, so a row with such a text has room for seven labels: row 2 owns 40016 to 40023, and 40023
// is its under-text.
constexpr int kRowTextIds = 8;
// Radio buttons with short texts stand beside each other, a few to a line.
constexpr std::size_t kShortText = 14;
// Counts the button that opens the line as well.
constexpr int kButtonsPerLine = 4;

using TRow = TProfileRow;
using TButton = TProfileRow::TButton;

// The position of a button in the list is what m_values holds for the row, so the order here is
// the order on the page and need not follow the ids.
TRow Radios(int slot, std::vector<const char*> labels, std::vector<TButton> buttons, bool newColumn = false)
{
    TRow row{slot, TRow::Radio, std::move(labels), std::move(buttons)};
    row.m_newColumn = newColumn;
    return row;
}

// Ticked stands for IS_ON and unticked for IS_OFF. A slot that holds other values needs both
// replaced before the row is handed on, as the Forum D row does.
TRow Check(int slot, std::vector<const char*> labels, int id, const char* text, bool newColumn = false)
{
    TRow row{slot, TRow::Check, std::move(labels), {{id, text, IS_ON}}};
    row.m_offValue = IS_OFF;
    row.m_newColumn = newColumn;
    return row;
}

// Lays the rows out from top to bottom: labels first, then the controls, then the text under them.
// The ids given to the texts must be worked out just as in mRowControls, or hiding a row would
// leave its texts behind.
CDialogTemplate PageTemplate(int id, const char* caption, const std::vector<TRow>& rows)
{
    CDialogTemplate t(id, caption);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TRow& row = rows[r];
        const int textId = kFirstRowTextId + static_cast<int>(r) * kRowTextIds;
        // A row that does not apply to the system is hidden; those below
        // close up, so no page opens on a blank half.
        unsigned column = row.m_newColumn ? NStyle::NewColumn : 0;
        constexpr unsigned kRow = NStyle::Collapses;
        // The column break belongs to the first control made for the row, whichever that is. A
        // label uses it up; a row without labels passes it on to its combo box, check box or first
        // radio button.
        for (std::size_t l = 0; l < row.m_labels.size(); ++l) {
            t.mStatic(textId + static_cast<int>(l), row.m_labels[l], column | kRow);
            column = 0;
        }
        // A combo row has one button entry, which lends its id and the value of the first item;
        // the button's text is not used.
        if (row.m_kind == TRow::Combo) {
            t.mComboBox(row.m_buttons.front().m_id, row.m_items, column | kRow);
            continue;
        }
        if (row.m_kind == TRow::Check) {
            t.mCheckBox(row.m_buttons.front().m_id, row.m_buttons.front().m_text, column | kRow);
            continue;
        }
        // Example: the seven 1NT ranges are all short, so "10-12" opens a line, the next three
        // join it, "14-16" finds onLine at 4 and opens a second line, and the last two join that
        // one.
        int onLine = 0;
        const char* before = nullptr;
        for (std::size_t b = 0; b < row.m_buttons.size(); ++b) {
            const TButton& button = row.m_buttons[b];
            // Group goes on the first button only, so that the buttons after it belong to the same
            // choice and the next radio row starts a choice of its own.
            unsigned style = (b == 0 ? NStyle::Group | column : 0) | kRow;
            const bool beside = before != nullptr && std::strlen(before) < kShortText &&
                                std::strlen(button.m_text) < kShortText && onLine < kButtonsPerLine;
            if (beside) {
                style |= NStyle::SameRow;
                ++onLine;
            } else {
                onLine = 1;
            }
            // The button is still made, so that it keeps its place in the group and the positions
            // of the others match m_buttons.
            if (button.m_alwaysHidden)
                style |= NStyle::Hidden;
            t.mRadio(button.m_id, button.m_text, style);
            before = button.m_text;
        }
        // Only radio rows get this far, as combo and check rows have already gone on to the next
        // row. An m_under on one of those would get no control, though mRowControls would still
        // list its id.
        if (row.m_under != nullptr)
            t.mStatic(textId + kRowTextIds - 1, row.m_under, kRow | NStyle::UnderCaption);
    }
    return t;
}

} // namespace

// ---- What every page shares ----

void CProfileWizardPage::mSetSlot(int slot, int value)
{
    // The conventions may refuse a value by throwing. The exception ends here, and the handlers
    // that call this go on to mRefresh, which puts the held value back into the controls.
    try {
        mWorking().m_conventions.mSetSlot(slot, value, false);
    } catch (const CConventionSettingsError& refused) {
        // The slot keeps its value; the page shows it again.
        CUi::mAppMessageBox(refused.what(), MB_OK | MB_ICONEXCLAMATION, this);
    }
}

// Returning true lets the wizard finish. Only a new profile whose name already has a file leads to
// a question; an existing profile is meant to be saved under its own name.
bool CProfileWizardPage::OnWizardFinish()
{
    if (m_state == nullptr || !m_state->m_newProfile || m_state->m_files == nullptr)
        return true;
    // The first page has put the name here by way of mStoreName, on Next or on Finish, so it is
    // the cleaned name that is looked up.
    const std::string& name = *m_state->m_workingName;
    const auto path = m_state->m_files->mProfilePath(name);
    std::error_code error;
    // Without a path there is no file to ask about. The form of exists that takes an error code
    // does not throw, and a failed lookup counts as no file.
    if (!path || !std::filesystem::exists(*path, error))
        return true;
    const std::string question = CUt::mFormatText(CUt::mLoadString(kReplaceProfileId), {name});
    // Yes replaces the profile saved under that name: No is the default.
    if (CUi::mAppMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, this) == IDYES)
        return true;
    // Back to the name, to choose another.
    if (mSheet() != nullptr)
        mSheet()->mSetActivePage(0);
    // False keeps the wizard open, now on the page where the name is typed.
    return false;
}

// ---- The pages of conventions ----

CPairProfPageBase::CPairProfPageBase(int id, const char* caption, std::vector<TProfileRow> rows, EPlace place)
    : CProfileWizardPage(PageTemplate(id, caption, rows)), m_values(rows.size(), -1), m_rows(std::move(rows)),
      m_place(place)
{
    // The template and m_values are made from rows before it is moved into m_rows. Members are
    // initialised in the order in which the class declares them, so m_values has to stay declared
    // ahead of m_rows, or it would be sized from an emptied list.
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const TRow& row = m_rows[r];
        // A check box is either 0 or 1; the -1 the other rows start with means that nothing is
        // chosen.
        if (row.m_kind == TRow::Check)
            m_values[r] = 0;
        // Every button of a row leads to the same handler, which gets the row's index and finds
        // out from the controls what was chosen. The handlers hold this page's address, so a page
        // must stay where it was constructed.
        for (const TButton& button : row.m_buttons)
            mOnCommand(button.m_id, [this, r] { OnRow(r); },
                       row.m_kind == TRow::Combo ? NNotify::SelChange : NNotify::Clicked);
    }
}

// Runs each time the page comes to the front. The refresh is needed then because a choice on
// another page, above all the bidding system, can have changed which rows apply and what they
// hold.
bool CPairProfPageBase::OnSetActive()
{
    if (CPropertySheetBase* sheet = mSheet()) {
        using namespace NWizardButton;
        // Example for the competitive page, counting from 0: it has index 7, so with the Precision
        // page in the sheet 8 < 9 gives Next, and without it 8 < 8 fails and only Back is set.
        switch (m_place) {
        case kMiddle: sheet->mSetWizardButtons(Back | Next); break;
        case kCompetitive:
            // Next only while the Precision page follows.
            sheet->mSetWizardButtons(sheet->mPageIndex(*this) + 1 < sheet->mPageCount() ? Back | Next : Back);
            break;
        case kLast: sheet->mSetWizardButtons(Back | Finish); break;
        }
    }
    mRefresh();
    return CPropertyPageBase::OnSetActive();
}

// The ids that are shown and hidden together with row r. Buttons marked always hidden are left
// out, since showing the row would otherwise bring them up too.
std::vector<int> CPairProfPageBase::mRowControls(std::size_t r) const
{
    const TRow& row = m_rows[r];
    // The same sum as in PageTemplate: the texts of row 3 start at 40024.
    const int textId = kFirstRowTextId + static_cast<int>(r) * kRowTextIds;
    std::vector<int> ids;
    for (std::size_t l = 0; l < row.m_labels.size(); ++l)
        ids.push_back(textId + static_cast<int>(l));
    for (const TButton& button : row.m_buttons)
        if (!button.m_alwaysHidden)
            ids.push_back(button.m_id);
    if (row.m_under != nullptr)
        ids.push_back(textId + kRowTextIds - 1);
    return ids;
}

// Fills the page from the working profile: which rows are seen, what each holds and what can be
// chosen. It changes nothing in the profile, so it can be called after any change or refusal.
void CPairProfPageBase::mRefresh()
{
    const CConventionSettings& system = mWorking().m_conventions;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const TRow& row = m_rows[r];
        const int held = system.mGetSlot(row.m_slot);
        // A slot the system has no use for hides its row, unless the row is marked to stay.
        const bool shown = held != NOT_APPLICABLE || row.m_neverHidden;
        for (int id : mRowControls(r))
            mShowControl(id, shown);
        // A hidden row keeps its old entry in m_values. That entry is still written to the hidden
        // controls below, but is not set in the profile unless the row's own handler runs.
        if (!shown)
            continue;
        switch (row.m_kind) {
        case TRow::Radio:
            // Stays -1, with no button marked, when the held value belongs to none of the visible
            // buttons.
            m_values[r] = -1;
            for (std::size_t b = 0; b < row.m_buttons.size(); ++b) {
                const TButton& button = row.m_buttons[b];
                if (button.m_alwaysHidden)
                    continue;
                if (button.m_value == held)
                    m_values[r] = static_cast<int>(b);
                // Radio buttons are enabled one by one, so a row can offer some of its values and
                // grey out others; a check box or combo box is locked or free as a whole.
                mEnableControl(button.m_id, system.mIsSelectable(row.m_slot, button.m_value));
            }
            break;
        case TRow::Check:
            // Any held value other than the ticked one shows as unticked, not just m_offValue.
            m_values[r] = held == row.m_buttons.front().m_value ? 1 : 0;
            mEnableControl(row.m_buttons.front().m_id, !system.mIsSlotLocked(row.m_slot));
            break;
        case TRow::Combo:
            // The items must stand for consecutive values beginning with the button's. For the
            // negative double limit, a held value of NEGATIVE_DOUBLE_LIMIT_2S + 3 gives index 3,
            // the item "3S".
            m_values[r] = held - row.m_buttons.front().m_value;
            mEnableControl(row.m_buttons.front().m_id, !system.mIsSlotLocked(row.m_slot));
            break;
        }
    }
    // One transfer for the whole page, once every row has its new value.
    mUpdateData(false);
}

// Carries m_values to the controls or back, as mUpdateData asks. A row is known by the id of its
// first button, and a radio value is the position in the row, not a distance between ids: the game
// tries go from 1894 straight to 1911.
void CPairProfPageBase::DoDataExchange(CDataExchange& dx)
{
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const TRow& row = m_rows[r];
        const int id = row.m_buttons.front().m_id;
        switch (row.m_kind) {
        case TRow::Radio: dx.mRadio(id, m_values[r]); break;
        case TRow::Check: dx.mCheck(id, m_values[r]); break;
        case TRow::Combo: dx.mComboIndex(id, m_values[r]); break;
        }
    }
}

// The way back from the controls to the profile. The whole page is read, but only row r is set;
// the refresh then shows what the profile really holds, which is the old value if the new one was
// refused.
void CPairProfPageBase::OnRow(std::size_t r)
{
    mUpdateData(true);
    const TRow& row = m_rows[r];
    const int member = m_values[r];
    int value = 0;
    switch (row.m_kind) {
    case TRow::Radio:
        // With no button marked there is nothing to set, and -1 must not be used as an index.
        if (member < 0 || member >= static_cast<int>(row.m_buttons.size()))
            return;
        value = row.m_buttons[static_cast<std::size_t>(member)].m_value;
        break;
    case TRow::Check: value = member != 0 ? row.m_buttons.front().m_value : row.m_offValue; break;
    case TRow::Combo:
        if (member < 0)
            return;
        // The reverse of the sum in mRefresh: choosing index 3 of the negative double limit sets
        // NEGATIVE_DOUBLE_LIMIT_2S + 3.
        value = member + row.m_buttons.front().m_value;
        break;
    }
    mSetSlot(row.m_slot, value);
    mRefresh();
}

// The rows are put together in a function called on the spot, because one of them needs a field
// changed after it is made, which a plain list of rows has no room for.
CPairProfPage1::CPairProfPage1()
    : CPairProfPageBase(
          IDD, "1NT Openings",
          [] {
              std::vector<TRow> rows;
              TRow range = Radios(ONE_NT_OPENING_RANGE, {"One Notrump Range:"},
                                  {{2204, "10-12", ONE_NT_10_12},
                                   {2205, "11-13", ONE_NT_11_13},
                                   {2206, "12-14", ONE_NT_12_14},
                                   {2207, "13-15", ONE_NT_13_15},
                                   {2208, "14-16", ONE_NT_14_16},
                                   {2209, "15-17", ONE_NT_15_17},
                                   {2210, "16-18", ONE_NT_16_18}});
              // Keeps the range on the page even when the slot reads NOT_APPLICABLE. It has to be
              // set before the push_back, which stores a copy.
              range.m_neverHidden = true;
              rows.push_back(range);
              rows.push_back(Check(ALLOW_FIVE_FOUR_TWO_TWO_NT, {}, 2220, "Allow 5-4-2-2 1NT"));
              rows.push_back(Check(ALLOW_FIVE_CARD_MAJOR_1NT, {}, 2221, "Allow 5-card Major 1NT"));
              // Two labels, one above the other. As row 3 of the page, it gives them the ids 40024
              // and 40025.
              rows.push_back(Radios(RESPONSE_OF_2C_TO_1NT, {"Responses to 1NT Openings:", "2C:"},
                                    {{1870, "Natural", NATURAL_MEANING},
                                     {1871, "Stayman", STAYMAN_CONVENTION},
                                     {1872, "Extended Stayman", EXTENDED_STAYMAN}}));
              rows.push_back(Check(SMOLEN, {}, 1873, "Smolen"));
              rows.push_back(Check(JACOBY_TRANSFERS, {"Transfer Bids:"}, 1874, "Jacoby Transfers"));
              rows.push_back(Check(TEXAS_TRANSFERS, {}, 1875, "Texas Transfers"));
              rows.push_back(Radios(
                  ONE_NT_MINOR_RESPONSES, {"Conventional Minor Suit Bids:"},
                  {{1876, "None", NO_CONVENTION},
                   {1877, "Minor-Suit Transfers (with super acceptance, 2NT to diamonds)",
                    MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE},
                   {1878, "Minor-Suit Transfers (no super acceptance, 3C to diamonds)",
                    MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE},
                   {1879, "Minor-Suit Stayman", MINOR_SUIT_STAYMAN_CONVENTION},
                   {1880, "1NT-2S Relay to 3C for Minor Signoff", TWO_SPADES_RELAY_TO_3C}}));
              // The second column of the page starts with this row.
              rows.push_back(Check(SYSTEMS_AFTER_1NT_OVERCALL, {}, 1881, "Systems On after 1NT Overcall", true));
              rows.push_back(Check(LEBENSOHL_RESPONSES_TO_1NT, {}, 1882, "Lebensohl"));
              rows.push_back(Check(NT_DEFENSE_IN_BALANCING_SEAT, {}, 1891, "NT Defense Played in Balancing Seat"));
              rows.push_back(Radios(DEFENSE_TO_1NT, {"Defense", "Against 1NT:"},
                                    {{1883, "Natural", NATURAL_MEANING},
                                     {1884, "Cappelletti", CAPPELLETTI},
                                     {1885, "D.O.N.T.", DONT},
                                     {1886, "Astro", ASTRO},
                                     {1887, "Brozel", BROZEL},
                                     {1888, "Landy", LANDY},
                                     {1889, "Hello", HELLO},
                                     {1890, "Robinson", ROBINSON}}));
              rows.push_back(Radios(NOTRUMP_RUNOUTS, {"Runout bids after penalty", "Double of 1 NT:"},
                                    {{2452, "Natural", NATURAL_MEANING},
                                     {2453, "D.O.N.T. (for runouts)", DONT_RUNOUTS},
                                     {2454, "Redouble for minors (full systems on)", REDOUBLE_MINOR_RUNOUTS},
                                     {2455, "Helvic", HELVIC_RUNOUTS},
                                     {2456, "Exit Tran.", EXIT_TRANSFERS}}));
              return rows;
          }())
{
}

// Button ids have to be unique within a page only, since each page registers its own handlers:
// 1890 and 1891 are used on the 1NT page as well. The second column starts at the Truscott row.
CPairProfPage2::CPairProfPage2()
    : CPairProfPageBase(IDD, "Major Suit Openings",
                        {Radios(ONE_MAJOR_THREE_MAJOR, {"Responses to Major Suit Openings:"},
                                {{1890, "Standard Raises", STANDARD_RAISES},
                                 {1891, "Bergen Raises", BERGEN_RAISES},
                                 {1892, "Limit Major Raises", LIMIT_RAISES},
                                 {1893, "Inverted Bergen Raises", INVERTED_BERGEN_RAISES}}),
                         Radios(GAME_TRIES, {"Game Tries:"},
                                {{1894, "None", NO_CONVENTION},
                                 {1911, "Long Suit", LONG_SUIT_GAME_TRIES},
                                 {1912, "Short Suit", SHORT_SUIT_GAME_TRIES},
                                 {1913, "Both Long and Short Suit", BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}}),
                         Check(JACOBY_2NT_CONVENTION, {}, 2239, "Jacoby 2NT"),
                         Check(SPLINTERS, {}, 1919, "Splinters"),
                         Check(TRUSCOTT_2NT_CONVENTION, {}, 1895, "Truscott 2NT after a Double", true),
                         Check(PREEMPTIVE_RERAISES, {}, 1896, "Preemptive Reraises"),
                         Radios(ONE_MAJOR_ONE_NOTRUMP, {"1NT:"},
                                {{1908, "Natural", NATURAL_MEANING},
                                 {1909, "Forcing", FORCING_1NT},
                                 {1910, "Semi-Forcing", SEMIFORCING_1NT}}),
                         Radios(PASSED_HAND_RESPONSES, {"Conventional Responses to Third-Seat Openers:"},
                                {{1897, "None", NO_CONVENTION},
                                 {1898, "Drury", DRURY_CONVENTION},
                                 {1899, "Reverse Drury", REVERSE_DRURY_CONVENTION}})})
{
}

// What a button sets comes from its entry and not from its text or id. "Forcing" for the jump to
// 2NT is stored as NATURAL_MEANING, and among the checkback bids 1904 stands before 1903, so
// position 2 means CHECKBACK_STAYMAN.
CPairProfPage2A::CPairProfPage2A()
    : CPairProfPageBase(IDD, "Minor Suit Openings",
                        {Radios(MINOR_SUIT_OPENINGS, {"Minor Suit Openings:"},
                                {{1914, "Best Minor", BEST_MINOR}, {1915, "Short Club", SHORT_CLUB}}),
                         Radios(ONE_MINOR_THREE_MINOR, {"Responses to Minor-Suit Openings:"},
                                {{1900, "Standard", STANDARD_RAISES}, {1901, "Inverted Minor Raises", INVERTED_RAISES}}),
                         Radios(ONE_MINOR_TWO_NOTRUMP, {"Jump to 2NT:"},
                                {{1916, "Forcing", NATURAL_MEANING},
                                 {1918, "Invitational", INVITATIONAL_JUMP_TO_2NT}}),
                         Radios(AFTER_1X_1M_1NT, {"Special Checkback Bids:"},
                                {{1902, "None", NO_CONVENTION},
                                 {1904, "New Minor Forcing", NEW_MINOR_FORCING_CONVENTION},
                                 {1903, "Checkback Stayman", CHECKBACK_STAYMAN},
                                 {1905, "German 2C Relays", GERMAN_2C_RELAYS},
                                 {1908, "Crowhurst", CROWHURST}}),
                         Radios(JUMP_SHIFTS, {"Jump Responses:"},
                                {{1906, "Strong Jump-Shifts", STRONG_JUMP_SHIFTS},
                                 {1907, "Weak Jump-Shifts", WEAK_JUMP_SHIFTS}},
                                true),
                         Radios(FOURTH_SUIT_FORCING, {"Fourth Suit Bids:"},
                                {{2458, "Natural", NATURAL_MEANING},
                                 {2459, "Forcing to game", FOURTH_SUIT_FORCING_GAME},
                                 {2460, "Forcing for one round", FOURTH_SUIT_FORCING_ONE_ROUND}}),
                         Check(WALSH, {}, 2457, "Walsh")})
{
}

// The first row fills one line with four buttons and puts two on the next. In the second row "Step
// Responses" is exactly 14 characters long, which no longer counts as short, so it gets a line to
// itself.
CPairProfPage3::CPairProfPage3()
    : CPairProfPageBase(IDD, "Two-Level Openings",
                        {Radios(ARTIFICIAL_TWO_LEVEL_OPENINGS, {"Conventional Two-Level Openings:"},
                                {{1920, "None", NO_CONVENTION},
                                 {1921, "Flannery", FLANNERY_CONVENTION},
                                 {1922, "Multi", MULTI},
                                 {1923, "Mini-Multi", MINI_MULTI},
                                 {1924, "Multi-Roman", MULTI_ROMAN},
                                 {1925, "Mini-Roman", MINI_ROMAN}}),
                         Radios(RESPONSE_TO_STRONG_TWO_CLUBS, {"Response to Strong 2C Opening:"},
                                {{1929, "2D Waiting", TWO_DIAMONDS_WAITING},
                                 {1930, "2H Double Negative", DOUBLE_NEGATIVE_CONVENTION},
                                 {1931, "Control Responses", CONTROL_RESPONSES},
                                 {1932, "Step Responses", STEP_RESPONSES}}),
                         Radios(WEAK_TWO_TWO_NOTRUMPS, {"Conventional Responses to Weak-Two Openings:"},
                                {{1926, "Feature-Asking 2NT", WEAK_TWO_FEATURE_ASK}, {1927, "Ogust", OGUST}}),
                         Check(LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, {"Defense Against Weak-Two Opening Bids:"},
                               1928, "Lebensohl Over Weak-Two Bids")})
{
}

// The ranges overlap, as in 19-20 and 19-21, so each is a value of its own and not a pair of
// limits. The nine buttons fall into lines of four, four and one.
CPairProfPage4::CPairProfPage4()
    : CPairProfPageBase(IDD, "Higher NT Openings",
                        {Radios(TWO_NT_OPENING_RANGE, {"Two Notrump Opening:"},
                                {{2211, "19-20", TWO_NT_19_20},
                                 {2212, "19-21", TWO_NT_19_21},
                                 {2213, "20-21", TWO_NT_20_21},
                                 {2214, "20-22", TWO_NT_20_22},
                                 {2215, "21-22", TWO_NT_21_22},
                                 {2216, "21-23", TWO_NT_21_23},
                                 {2217, "22-23", TWO_NT_22_23},
                                 {2218, "22-24", TWO_NT_22_24},
                                 {2219, "23-24", TWO_NT_23_24}}),
                         Radios(RESPONSE_OF_3C_TO_2NT, {"Responses to 2NT Openings:", "3C:"},
                                {{2126, "Natural", NATURAL_MEANING},
                                 {2127, "Stayman", STAYMAN_CONVENTION},
                                 {2128, "Puppet Stayman", PUPPET_STAYMAN}}),
                         Radios(THREE_NT_OPENING, {"Three Notrump Opening:"},
                                {{2139, "25+ HCP balanced", BALANCED_25_PLUS_HCP},
                                 {2140, "Gambling Three Notrump", GAMBLING_3NT_CONVENTION}})})
{
}

// The heading "Other Slam Conventions:" is a label of the DOPI row, though it reads as the title
// of all the check boxes below it; it is shown and hidden with that row alone.
CPairProfPage5::CPairProfPage5()
    : CPairProfPageBase(IDD, "Slam Bidding",
                        {Radios(BLACKWOOD_TYPE, {"Ace-Asking Bids:"},
                                {{2045, "Blackwood", STANDARD_BLACKWOOD},
                                 {2046, "Roman Keycard Blackwood", RKC_BLACKWOOD},
                                 {2047, "RKC 1430", RKC1430_BLACKWOOD}}),
                         Radios(KING_ASK, {"King-Asking 5NT Bids Following Blackwood:"},
                                {{2048, "Standard", STANDARD_KING_ASK}, {2049, "Specific Kings", SPECIFIC_KING_ASK}}),
                         Check(DOPI_CONVENTION, {"Other Slam Conventions:"}, 2054, "DOPI"),
                         Check(VOLUNTARY_CONVENTION, {}, 2055, "Voluntary 5-Major Bids"),
                         Check(MATHE_CONVENTION, {}, 2056, "Mathe Asking Bids "),
                         Check(GSF_CONVENTION, {}, 2057, "Grand Slam Force"),
                         Check(CUEBIDS_CONVENTION, {}, 2058, "Control-Showing Cuebids"),
                         Check(CAB_CONVENTION, {}, 2059, "Control-Asking Bids ")})
{
}

CPairProfPage6::CPairProfPage6()
    : CPairProfPageBase(
          IDD, "Competitive Bidding",
          [] {
              std::vector<TRow> rows;
              rows.push_back(Check(UNUSUAL_NT_CONVENTION, {"Two-Suited Bids:"}, 2060, "Unusual Notrump"));
              rows.push_back(Check(MICHAELS_CONVENTION, {}, 2061, "Michaels"));
              // The last button is made but kept out of sight. When the slot holds its value,
              // mRefresh passes over it and no button of the row is marked.
              rows.push_back(Radios(COMPREHENSIVE_TWO_SUITER_CONVENTION, {"Comprehensive Two-Suited Bids:"},
                                    {{2072, "Off", NO_CONVENTION},
                                     {2073, "Ghestem", GHESTEM_TWO_SUITERS},
                                     {2074, "La Majeure 2 Suiters", LA_MAJEURE_TWO_SUITERS},
                                     {IDC_JACKS_GHESTEM, "Jack's Ghestem", JACK_GHESTEM_TWO_SUITERS, true}}));
              // This slot holds a convention or NO_CONVENTION instead of on and off, so both
              // values that Check filled in are replaced before the row is copied into the list.
              TRow forumD = Check(DELAYED_TWO_SUITER, {"Delayed Two-Suited Bids:"}, 2220, "Forum D");
              forumD.m_buttons.front().m_value = FORUM_D_TWO_SUITERS;
              forumD.m_offValue = NO_CONVENTION;
              rows.push_back(forumD);
              TRow limit{NEGATIVE_DOUBLE_LIMIT, TRow::Combo, {"Negative Double Limit:"},
                         {{2222, "", NEGATIVE_DOUBLE_LIMIT_2S}}};
              // Must keep the order of the slot's values without gaps, since the index in this
              // list is added to NEGATIVE_DOUBLE_LIMIT_2S to get the value.
              limit.m_items = {"2S", "3D", "3H", "3S", "4D", "4H", "4S"};
              rows.push_back(limit);
              // The text of the last button runs on into m_under, which is placed beneath it as
              // part of the same row and hidden with it.
              TRow cuebids = Radios(OPPONENTS_SUIT_CUEBIDDING, {"Opponent's Suit Cuebidding:"},
                                    {{2076, "Strength Showing", STRENGTH_SHOWING},
                                     {2077, "Western Cuebids", WESTERN_CUEBIDS},
                                     {2078, "Eastern Cuebids", EASTERN_CUEBIDS},
                                     {2079, "Limit-Raise or Better in Support", LIMIT_RAISE_PLUS}});
              cuebids.m_under = "of Partner's Major";
              rows.push_back(cuebids);
              rows.push_back(Radios(TWO_SUITER_DEFENSE, {"Defense Against Two-Suited Bids:"},
                                    {{2063, "Natural", NATURAL_MEANING},
                                     {2064, "Unusual Over Unusual", UNUSUAL_OVER_UNUSUAL_CONVENTION},
                                     {2065, "Invisible Cue Bids", INVISIBLE_CUEBIDS}},
                                    true));
              rows.push_back(Check(WEAK_JUMP_OVERCALLS, {"Other Competitive Bids:"}, 2066, "Weak Jump Overcalls"));
              rows.push_back(Check(SANDWICH_NOTRUMP, {}, 2067, "Sandwich Notrump"));
              rows.push_back(Check(NEGATIVE_DOUBLES, {"Special Doubles:"}, 2068, "Negative Doubles"));
              rows.push_back(Check(RESPONSIVE_DOUBLES, {}, 2069, "Responsive Doubles"));
              rows.push_back(Check(SUPPORT_DOUBLES, {}, 2070, "Support Doubles and Reboubles"));
              rows.push_back(Check(MAXIMAL_OVERCALL_DOUBLES, {}, 2071, "Maximal Overcall Doubles"));
              return rows;
          }(),
          kCompetitive)
{
}

// In the sheet only while the system is Precision; the first page adds and removes it. Being added
// at the end, it is then the last page, hence Back and Finish.
CPairProfPage7::CPairProfPage7()
    : CPairProfPageBase(
          IDD, "Precision",
          {Check(GAMMA_TRUMP_ASK, {"Asking Bids:"}, 2080, "Gamma Trump Ask"),
           Check(EPSILON_CONTROL_ASK, {}, 2081, "Epsilon Control Ask"),
           Radios(FOUR_FOUR_FOUR_ONE, {"Bidding 4-4-4-1 hands with 8+ HCP in response to a 1C opener:"},
                  {{2082, "Standard (1D followed by a jump-shift in your short suit)", STANDARD_4441},
                   {2083, "Unusual Positive Bids (An immediate jump-shift in your short suit)", UNUSUAL_POSITIVE},
                   {2084, "Impossible Negative 2NT (2NT response, with 3C shortness ask)", IMPOSSIBLE_NEGATIVE_TWO_NT}}),
           Check(TRANSFER_STAYMAN, {"Other Conventions:"}, 2085, "1C-1NT Transfer Stayman"),
           Check(PRECISION_TWO_OVER_ONE, {}, 2086, "Two-over-One Game Forcing"),
           Check(TOLVANE, {}, 2087, "Tolvane")},
          kLast)
{
}

// ---- The first page ----

namespace {

// Ordered from the lowest stored value to the highest; the index less kRiskinessOffset is what the
// profile keeps.
const std::vector<std::string> kRiskiness = {"Very conservative", "Conservative", "Average", "Aggressive",
                                             "Very Aggressive"};
constexpr int kFirstSystem = STANDARD_AMERICAN;
// The place of Precision in the list of systems. That list has to follow the order of the slot's
// values from STANDARD_AMERICAN on, or a choice would set another system than the one shown.
constexpr int kPrecisionIndex = PRECISION - STANDARD_AMERICAN;
constexpr int kFirstTwoLevel = STRONG_TWOS;
// Turns the stored -2 to 2 into the indexes 0 to 4, so a stored 0 shows as "Average".
constexpr int kRiskinessOffset = 2;

} // namespace

CPairProfPage0::CPairProfPage0()
    : CProfileWizardPage(mMakeTemplate()), m_profileName(CUt::mLoadString(kNewProfileNameId))
{
    mOnCommand(IDC_SYSTEM, [this] { OnSelchangeBiddingSystem(); }, NNotify::SelChange);
    // The three radio buttons have consecutive ids, in the order of the values from STRONG_TWOS to
    // BENJAMIN.
    mOnCommandRange(IDC_STRONG_TWOS, IDC_STRONG_TWOS + 2, [this](int) { OnTwoLevelOpenings(); });
    // One handler serves all three lists, since it reads each of them anyway.
    for (int id : {IDC_OPENING, IDC_OVERCALLING, IDC_PREEMPTING})
        mOnCommand(id, [this] { OnSelchangeRiskiness(); }, NNotify::SelChange);
    mOnCommand(IDC_PLAY_SIGNALS, [this] { OnPlaySignals(); });
}

// Called while the base class is being constructed, before the page's own members exist, so it
// must not depend on them.
CDialogTemplate CPairProfPage0::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Pair Profile");
    t.mStatic(IDC_STATIC, "Profile Name:");
    t.mEdit(IDC_NAME, 0, kMaxNameLength);
    t.mStatic(IDC_STATIC, "Bidding System:");
    t.mComboBox(IDC_SYSTEM, {"Standard American 5-card majors", "Two Over One", "Standard English/Acol",
                             "La Majeure 5eme", "Precision", "Standard American Yellow Card", "Forum D"});
    t.mStatic(IDC_STATIC, "Two-Level Openings:");
    t.mRadio(IDC_STRONG_TWOS, "Strong 2s", NStyle::Group);
    t.mRadio(IDC_STRONG_TWOS + 1, "Weak 2s", NStyle::SameRow);
    t.mRadio(IDC_STRONG_TWOS + 2, "Benjamin", NStyle::SameRow);
    t.mBeginGroup("Bidding Aggressiveness");
    t.mStatic(IDC_STATIC, "Opening:");
    t.mComboBox(IDC_OPENING, kRiskiness, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Overcalling:");
    t.mComboBox(IDC_OVERCALLING, kRiskiness, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Preempting:");
    t.mComboBox(IDC_PREEMPTING, kRiskiness, NStyle::SameRow);
    t.mEndGroup();
    t.mButton(IDC_PLAY_SIGNALS, "Play Signals", 0);
    return t;
}

// The length check follows the transfer of the name because it looks at the text that has just
// been read.
void CPairProfPage0::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_NAME, m_profileName);
    dx.mMaxChars(m_profileName, kMaxNameLength);
    dx.mComboIndex(IDC_SYSTEM, m_system);
    dx.mRadio(IDC_STRONG_TWOS, m_twoLevel);
    dx.mComboIndex(IDC_OPENING, m_opening);
    dx.mComboIndex(IDC_OVERCALLING, m_overcalling);
    dx.mComboIndex(IDC_PREEMPTING, m_preempting);
}

bool CPairProfPage0::OnSetActive()
{
    if (CPropertySheetBase* sheet = mSheet())
        sheet->mSetWizardButtons(NWizardButton::Next);
    // The name can be typed for a new profile only; an existing one keeps the name it is stored
    // under.
    mEnableControl(IDC_NAME, !m_isExistingProfile);
    mRefresh();
    return CPropertyPageBase::OnSetActive();
}

// Shows the working profile on this page and keeps the set of pages in step with the system. Every
// handler here that changes the profile ends with it.
void CPairProfPage0::mRefresh()
{
    const CPairProfile& working = mWorking();
    const CConventionSettings& system = working.m_conventions;
    const int value = system.mGetSlot(BIDDING_SYSTEM);
    // A value outside the known systems gives -1, an empty choice, rather than an index beyond the
    // list.
    m_system = value >= kFirstSystem && value <= FORUM_D ? value - kFirstSystem : -1;
    // The page is looked up first, so that it is neither added twice nor removed when it is not
    // there. Without a sheet or before the wizard has set m_precisionPage, this step is passed
    // over.
    if (CPropertySheetBase* sheet = mSheet(); sheet != nullptr && m_precisionPage != nullptr) {
        const bool shown = sheet->mPageIndex(*m_precisionPage) >= 0;
        if (m_system == kPrecisionIndex && !shown)
            sheet->mAddPage(*m_precisionPage);
        else if (m_system != kPrecisionIndex && shown)
            sheet->mRemovePage(*m_precisionPage);
    }
    const int twoLevel = system.mGetSlot(TWO_LEVEL_OPENINGS);
    const bool applies = twoLevel != NOT_APPLICABLE;
    for (int i = 0; i < 3; ++i) {
        mShowControl(IDC_STRONG_TWOS + i, applies);
        mEnableControl(IDC_STRONG_TWOS + i, system.mIsSelectable(TWO_LEVEL_OPENINGS, kFirstTwoLevel + i));
    }
    // When the slot does not apply, the buttons are hidden and m_twoLevel keeps its last value.
    if (applies)
        m_twoLevel = twoLevel >= kFirstTwoLevel && twoLevel <= BENJAMIN ? twoLevel - kFirstTwoLevel : -1;
    m_overcalling = working.m_overcallingRiskiness + kRiskinessOffset;
    m_preempting = working.m_preemptingRiskiness + kRiskinessOffset;
    m_opening = working.m_openingRiskiness + kRiskinessOffset;
    mUpdateData(false);
}

void CPairProfPage0::OnSelchangeBiddingSystem()
{
    // Reads the whole page, the typed name included. Without this the refresh at the end would
    // write the old m_profileName over what the user has typed.
    mUpdateData(true);
    // Choosing the system that is set keeps every convention; another one
    // starts afresh from what that system plays.
    if (m_system >= 0 && m_system + kFirstSystem != mWorking().m_conventions.mGetSlot(BIDDING_SYSTEM))
        mSetSlot(BIDDING_SYSTEM, m_system + kFirstSystem);
    mRefresh();
}

void CPairProfPage0::OnTwoLevelOpenings()
{
    mUpdateData(true);
    // With no button marked the slot is left alone.
    if (m_twoLevel >= 0)
        mSetSlot(TWO_LEVEL_OPENINGS, m_twoLevel + kFirstTwoLevel);
    mRefresh();
}

// The aggressiveness settings are plain fields of the profile and not slots, so they are written
// directly and cannot be refused. A list without a choice leaves its field as it was; index 4,
// "Very Aggressive", stores 2.
void CPairProfPage0::OnSelchangeRiskiness()
{
    mUpdateData(true);
    CPairProfile& working = mWorking();
    if (m_opening >= 0)
        working.m_openingRiskiness = m_opening - kRiskinessOffset;
    if (m_overcalling >= 0)
        working.m_overcallingRiskiness = m_overcalling - kRiskinessOffset;
    if (m_preempting >= 0)
        working.m_preemptingRiskiness = m_preempting - kRiskinessOffset;
    mRefresh();
}

void CPairProfPage0::OnPlaySignals()
{
    mRunSignalsSheet(mWorking(), this);
}

// Call it only after mUpdateData(true), as it works on the name last read. The cleaned name goes
// back into m_profileName too, so the page and the shared state agree.
void CPairProfPage0::mStoreName()
{
    m_profileName = mCleanProfileName(m_profileName);
    *m_state->m_workingName = m_profileName;
}

// -1 keeps the wizard on this page when the input is not accepted; 0 goes on to the next one.
int CPairProfPage0::OnWizardNext()
{
    if (!mUpdateData(true))
        return -1;
    mStoreName();
    return 0;
}

// Finish can be pressed here without Next ever having run, so the name is stored first; the shared
// check for an existing file reads it from the state.
bool CPairProfPage0::OnWizardFinish()
{
    if (!mUpdateData(true))
        return false;
    mStoreName();
    return CProfileWizardPage::OnWizardFinish();
}

// ---- The wizard ----

CPairProfileWizard::CPairProfileWizard(CPairProfile& working, std::string& workingName,
                                       const CPairProfileFiles& files, CWindowBase* parent)
    : m_sheet(std::make_unique<CPropertySheetBase>(CUt::mLoadString(kCardTitleId), parent))
{
    // The state only points to the caller's profile, name and files, so they must outlive the
    // wizard, and changes reach the caller's profile at once.
    m_state.m_working = &working;
    m_state.m_workingName = &workingName;
    m_state.m_files = &files;
    // The order of the pages in the sheet. The Precision page starts out in it and has to be last;
    // the first page's refresh takes it out if another system is set.
    CProfileWizardPage* pages[] = {&m_page0, &m_page1, &m_page2, &m_page2A, &m_page3,
                                   &m_page4, &m_page5, &m_page6, &m_page7};
    for (CProfileWizardPage* page : pages) {
        // Every page gets the address of the same state, so the wizard object must stay where it
        // is once constructed.
        page->m_state = &m_state;
        m_sheet->mAddPage(*page);
    }
    m_page0.m_precisionPage = &m_page7;
    m_sheet->mSetWizardMode(true);
    // The competitive page does not ask for Finish itself, even when it is the last one, so it
    // relies on this setting.
    m_sheet->mSetFinishAlwaysShown(true);
}

CPairProfileWizard::~CPairProfileWizard()
{
    // The sheet was given the page members by reference, so it goes first, while they are still
    // alive.
    m_sheet.reset();
}

// Everything the pages look at when they come up is set before the sheet runs. A new profile
// starts with the stock name and may lead to the question about replacing a file; an existing one
// shows its own name. The result is that of the modal sheet.
int CPairProfileWizard::mRun(bool existingProfile)
{
    m_state.m_newProfile = !existingProfile;
    m_page0.m_isExistingProfile = existingProfile;
    m_page0.m_profileName = existingProfile ? *m_state.m_workingName : CUt::mLoadString(kNewProfileNameId);
    return m_sheet->mDoModal();
}
