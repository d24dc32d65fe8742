/*
 * Shows a partnership's working profile as a convention card and lets the user switch profiles,
 * move the thinking level or go on to other dialogs. The text functions turn the convention slots
 * into one string per field, mCardTexts gathers these in a fixed order and mFillTexts puts them
 * into the controls by index. What the card shows comes from the working profile in m_editing: the
 * handlers change that first and then show it again, so that texts, slider and data agree. Levels
 * are stored from 0 but shown from 1, and m_levelsChanged records that the user changed them here.
 */
#include "settings/editors/ConventionCardDlg.h"

#include "bidding/ConventionSettings.h"
#include "display/LevelSettingsDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/editors/SignalsPages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kCardTitleId = 7962;      // "Convention Card"
// The two partnerships' cards are captioned alike: "NS Convention Card" and
// "EW Convention Card".
constexpr int kNorthSouthTitleId = 9542;
constexpr int kEastWestTitleId = 7963;
constexpr int kOneSecondId = 7842;     // "1 sec"
constexpr int kSecondsId = 7843;       // " sec"
constexpr int kOneMinuteId = 7844;     // "1 m"
constexpr int kTwoMinutesId = 7845;    // "2 m"
// The ids are consecutive, so adding a strain's number gives its letter: 8058 + 3 = 8061, which is
// "S".
constexpr int kFirstStrainLetterId = 8058; // "C", "D", "H", "S", "NT"
constexpr int kSecondsPerLevel = 3;

// The game kinds and the table phase in which the list may switch profiles.
constexpr int kSetUpMode = 0;
constexpr int kPlayingMode = 1;
constexpr int kFreeGameKind = 2;
constexpr int kReadyForAnyDeal = 1;

// Stands on the card in place of a bidding system or 1NT range that has no text here, so that an
// odd slot value shows up and the rest of the card is still built.
constexpr const char* kError = "Error!";

// Appends the text of the first entry whose value the slot holds.
struct TPiece {
    int m_value;
    const char* m_text;
};

// The pieces bring their own leading ", ", so the text must already hold something when this is
// called. A value that no piece names appends nothing, which is how a convention that is not
// played stays off the card.
void AddFirst(std::string& text, int held, std::initializer_list<TPiece> pieces)
{
    for (const TPiece& piece : pieces)
        if (piece.m_value == held) {
            text += piece.m_text;
            return;
        }
}

// A list whose pieces are joined by ", " and nothing before the first.
class CJoined {
public:
    void mAdd(bool on, const std::string& piece)
    {
        if (!on)
            return;
        if (!m_text.empty())
            m_text += ", ";
        m_text += piece;
    }
    // Does the work of AddFirst for a list that may still be empty: the pieces carry no comma, and
    // mAdd puts one in only when something stands before.
    void mAddFirst(int held, std::initializer_list<TPiece> pieces)
    {
        for (const TPiece& piece : pieces)
            if (piece.m_value == held) {
                mAdd(true, piece.m_text);
                return;
            }
    }
    std::string m_text;
};

std::string SystemText(int system)
{
    switch (system) {
    case STANDARD_AMERICAN: return "Standard American 5-Card Majors";
    case TWO_OVER_ONE: return "Two-Over-One Game Force";
    case ACOL: return "Standard English/Acol";
    case LA_MAJEURE: return "La Majeure Cinquième";
    case PRECISION: return "Precision";
    case SAYC: return "Standard American Yellow Card";
    case FORUM_D: return "Forum D";
    default: return kError;
    }
}

// The range, or the error text, heads the string, so each later piece can start with a comma.
// Slots with several choices go through AddFirst, and slots that are simply on or off through the
// lambda below.
std::string OneNotrumpText(const CConventionSettings& s)
{
    // Indexed by the distance from ONE_NT_10_12, so the seven range constants must be consecutive
    // and in this order. The check on both ends keeps any other slot value from indexing outside
    // the table.
    static const std::array<std::string, 7> kRanges = {"10-12", "11-13", "12-14", "13-15",
                                                       "14-16", "15-17", "16-18"};
    const int range = s.mGetSlot(ONE_NT_OPENING_RANGE);
    std::string text = range >= ONE_NT_10_12 && range <= ONE_NT_16_18
                           ? kRanges[static_cast<std::size_t>(range - ONE_NT_10_12)]
                           : std::string(kError);
    // Only IS_ON counts as on; any other value in the slot leaves the piece out.
    auto on = [&s](int slot) { return s.mGetSlot(slot) == IS_ON; };
    AddFirst(text, s.mGetSlot(RESPONSE_OF_2C_TO_1NT),
             {{EXTENDED_STAYMAN, ", Extended Stayman"}, {STAYMAN_CONVENTION, ", Stayman"}});
    if (on(SMOLEN))
        text += ", Smolen";
    if (on(JACOBY_TRANSFERS))
        text += ", Jacoby Transf.";
    if (on(TEXAS_TRANSFERS))
        text += ", Texas";
    AddFirst(text, s.mGetSlot(ONE_NT_MINOR_RESPONSES),
             {{MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE, ", Minor-Suit Transf. With Super Accept."},
              {MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE, ", Minor-Suit Transf. With No Super Accept."},
              {MINOR_SUIT_STAYMAN_CONVENTION, ", Minor-Suit Stayman"},
              {TWO_SPADES_RELAY_TO_3C, ", 1NT-2S relay to 3C for minor signoff"}});
    if (on(SYSTEMS_AFTER_1NT_OVERCALL))
        text += ", Systems on after 1NT overcall";
    if (on(LEBENSOHL_RESPONSES_TO_1NT))
        text += ", Lebensohl";
    AddFirst(text, s.mGetSlot(DEFENSE_TO_1NT),
             {{DONT, ", D.O.N.T."}, {CAPPELLETTI, ", Cappelletti"}, {ASTRO, ", Astro"}, {BROZEL, ", Brozel"},
              {LANDY, ", Landy"}, {HELLO, ", Hello"}, {ROBINSON, ", Robinson"}});
    if (on(ALLOW_FIVE_FOUR_TWO_TWO_NT))
        text += ", Allow 5-4-2-2 1NT";
    if (on(ALLOW_FIVE_CARD_MAJOR_1NT))
        text += ", Allow 5-card Major 1NT";
    if (on(NT_DEFENSE_IN_BALANCING_SEAT))
        text += ", NT Defense On in Balancing Seat";
    AddFirst(text, s.mGetSlot(NOTRUMP_RUNOUTS),
             {{HELVIC_RUNOUTS, ", Helvic 1NT Runouts"}, {DONT_RUNOUTS, ", DONT 1NT Runouts"},
              {EXIT_TRANSFERS, ", Exit Transfer 1NT Runouts"},
              {REDOUBLE_MINOR_RUNOUTS, ", 1NT-Dbl Systems On with Rdbl for Minors"}});
    return text;
}

// The 2NT and jump-shift pieces are added in either state, because both states are agreements the
// opponents should read. This text is therefore never empty, even with the other settings off.
std::string MinorsText(const CConventionSettings& s)
{
    CJoined j;
    j.mAdd(s.mIsShortClub(), "Short Club Openings");
    j.mAdd(s.mIsInvertedRaises(), "Inverted Minor Raises");
    j.mAdd(s.mIsWalshOn(), "Walsh");
    j.mAdd(true, s.mIsInvitationalJumpTo2NT() ? "One Minor - 2NT Invitational" : "One Minor - 2 Notrump Forcing");
    j.mAddFirst(s.mGetSlot(AFTER_1X_1M_1NT),
                {{CHECKBACK_STAYMAN, "Checkback Stayman"}, {NEW_MINOR_FORCING_CONVENTION, "New Minor Forcing"},
                 {GERMAN_2C_RELAYS, "German 2C Relays"}, {CROWHURST, "Crowhurst"}});
    j.mAdd(true, s.mIsWeakJumpShifts() ? "Weak Jump-Shift Responses" : "Strong Jump-Shift Responses");
    j.mAddFirst(s.mGetSlot(FOURTH_SUIT_FORCING), {{FOURTH_SUIT_FORCING_GAME, "4th Suit Forcing to Game"},
                                                  {FOURTH_SUIT_FORCING_ONE_ROUND, "4th Suit Forcing for One Round"}});
    return j.m_text;
}

// Each piece here depends on a setting, so the result may be empty. That is why the list is built
// with CJoined and not with pieces that bring their own comma.
std::string MajorsText(const CConventionSettings& s)
{
    CJoined j;
    j.mAddFirst(s.mGetSlot(ONE_MAJOR_THREE_MAJOR), {{LIMIT_RAISES, "Limit Major Raises"},
                                                    {BERGEN_RAISES, "Bergen Raises"},
                                                    {INVERTED_BERGEN_RAISES, "Inverted Bergen Raises"}});
    j.mAdd(s.mIsTruscott2NTOn(), "Truscott 2NT after a double");
    j.mAdd(s.mIsSplintersOn(), "Splinters");
    j.mAdd(s.mIsPreemptiveReraisesOn(), "Preemptive Reraises");
    j.mAddFirst(s.mGetSlot(ONE_MAJOR_ONE_NOTRUMP),
                {{FORCING_1NT, "Forcing 1NT"}, {SEMIFORCING_1NT, "Semi-Forcing 1NT"}});
    j.mAdd(s.mHasLongSuitGameTries(), "Long Suit Game Tries");
    j.mAdd(s.mHasShortSuitGameTries(), "Short Suit Game Tries");
    j.mAddFirst(s.mGetSlot(PASSED_HAND_RESPONSES),
                {{DRURY_CONVENTION, "Drury"}, {REVERSE_DRURY_CONVENTION, "Reverse Drury"}});
    j.mAdd(s.mIsJacoby2NTOn(), "Jacoby 2NT");
    return j.m_text;
}

// Weak twos are asked about before Benjamin, and strong two-bids are what remains when neither is
// set. One of the three always heads the text, as the comma-led pieces after it need.
std::string TwoLevelText(const CConventionSettings& s)
{
    std::string text = s.mIsWeakTwos() ? "Weak Two-Bids" : s.mIsBenjamin() ? "Benjamin" : "Strong Two Bids";
    AddFirst(text, s.mGetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS),
             {{FLANNERY_CONVENTION, ", Flannery"}, {MULTI, ", Multi-2D"}, {MULTI_ROMAN, ", MultiRoman"},
              {MINI_MULTI, ", MiniMulti"}, {MINI_ROMAN, ", Mini-Roman"}});
    AddFirst(text, s.mGetSlot(RESPONSE_TO_STRONG_TWO_CLUBS),
             {{TWO_DIAMONDS_WAITING, ", Resp. to Strong 2C: 2D Waiting"},
              {DOUBLE_NEGATIVE_CONVENTION, ", Resp. to Strong 2C: 2H Double Negative"},
              {CONTROL_RESPONSES, ", Resp. to Strong 2C: Control Resp."},
              {STEP_RESPONSES, ", Resp. to Strong 2C: Step Resp."}});
    // Ogust takes the place of the feature ask, so the card never names both meanings of 2NT.
    // Without Ogust the feature ask is named only beside weak twos or Benjamin; with strong
    // two-bids nothing is added.
    if (s.mIsOgust())
        text += ", Ogust";
    else if (s.mIsWeakTwos() || s.mIsBenjamin())
        text += ", Feature asking 2NT";
    if (s.mIsLebensohlResponsesToWeakTwoDoubledOn())
        text += ", Lebensohl Over Opponent's Weak Two Bids";
    return text;
}

std::string HigherNotrumpText(const CConventionSettings& s)
{
    static constexpr TPiece kRanges[] = {{TWO_NT_19_20, "19-20"}, {TWO_NT_19_21, "19-21"}, {TWO_NT_20_21, "20-21"},
                                         {TWO_NT_20_22, "20-22"}, {TWO_NT_21_22, "21-22"}, {TWO_NT_21_23, "21-23"},
                                         {TWO_NT_22_23, "22-23"}, {TWO_NT_22_24, "22-24"}};
    // This range has no entry in the table above: it is the text that stays when no entry matches
    // the slot.
    std::string range = "23-24";
    for (const TPiece& piece : kRanges)
        if (piece.m_value == s.mGetSlot(TWO_NT_OPENING_RANGE))
            range = piece.m_text;
    // The strain letters come from the string table, the digits from here: with the 20-21 range
    // and Stayman the line reads "2NT: 20-21, Stayman".
    std::string text = "2" + CUt::mLoadString(kFirstStrainLetterId + NOTRUMP) + ": " + range;
    AddFirst(text, s.mGetSlot(RESPONSE_OF_3C_TO_2NT),
             {{PUPPET_STAYMAN, ", Puppet Stayman"}, {STAYMAN_CONVENTION, ", Stayman"}});
    // The line break puts 3NT on a line of its own, which works because mMakeTemplate gives the
    // box's static the MultiLine style.
    text += s.mIsGambling3NT() ? "\nGambling Three Notrump" : "\n3NT: 25+ HCP";
    return text;
}

// Plain Blackwood is the text when neither key-card form is set, so there is an ace-asking method
// at the head for the comma-led pieces to follow.
std::string SlamText(const CConventionSettings& s)
{
    std::string text = s.mIsRkcBlackwood() ? "RKC Blackwood" : s.mIsRkc1430Blackwood() ? "1430 RKC Blackwood"
                                                                                      : "Blackwood";
    AddFirst(text, s.mGetSlot(KING_ASK),
             {{STANDARD_KING_ASK, ", Standard King-Ask"}, {SPECIFIC_KING_ASK, ", Specific King-Ask"}});
    // The order of this table is the order on the card; a new on/off slam convention needs only a
    // row here.
    const std::pair<bool, const char*> pieces[] = {
        {s.mIsDopiOn(), ", DOPI"},
        {s.mIsVoluntaryOn(), ", Voluntary 5-Major Bids"},
        {s.mIsMatheOn(), ", Mathe Asking Bids"},
        {s.mIsGsfOn(), ", Grand Slam Force"},
        {s.mIsCuebidsOn(), ", Control-Showing Cuebids"},
        {s.mIsCabOn(), ", Control-Asking Bids"}};
    for (const auto& [on, piece] : pieces)
        if (on)
            text += piece;
    return text;
}

std::string OtherText(const CConventionSettings& s)
{
    CJoined j;
    j.mAdd(s.mIsUnusualNotrumpOn(), "Unusual Notrump");
    j.mAdd(s.mIsMichaelsOn(), "Michaels");
    j.mAddFirst(s.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION),
                {{GHESTEM_TWO_SUITERS, "Ghestem"}, {LA_MAJEURE_TWO_SUITERS, "La Majeure 2-Suiters"},
                 {JACK_GHESTEM_TWO_SUITERS, "Jack's Ghestem"}});
    j.mAdd(s.mIsForumDTwoSuiters(), "Forum D 2-Suiters");
    j.mAdd(s.mIsWesternCuebids(), "Western Cuebids");
    j.mAdd(s.mIsEasternCuebids(), "Eastern Cuebids");
    // A call is held as level * 16 + strain: 51 is 3 * 16 + 3 and gives "Negative Doubles Through
    // 3S". Values below 16 have no level, so nothing is added for them.
    const TCall limit = s.mGetNegativeDoubleLimitCall();
    if (limit >= 16)
        j.mAdd(true, "Negative Doubles Through " + std::to_string(limit / 16) +
                         CUt::mLoadString(kFirstStrainLetterId + limit % 16));
    j.mAdd(s.mIsUnusualOverUnusual(), "Unusual Over Unusual");
    j.mAdd(s.mIsInvisibleCuebids(), "Invisible Cuebids");
    j.mAdd(s.mIsWeakJumpOvercallsOn(), "Weak Jump Overcalls");
    j.mAdd(s.mIsSandwichNotrumpOn(), "Sandwich Notrump");
    j.mAdd(s.mIsResponsiveDoublesOn(), "Responsive Doubles");
    j.mAdd(s.mIsSupportDoublesOn(), "Support Doubles");
    j.mAdd(s.mIsMaximalOvercallDoublesOn(), "Maximal Overcall Doubles");
    j.mAdd(s.mIsLimitRaisePlusCuebid(), "Limit-Plus Cue-Bids");
    return j.m_text;
}

std::string PrecisionText(const CConventionSettings& s)
{
    CJoined j;
    j.mAdd(s.mIsGammaTrumpAskOn(), "Gamma Trump Asks");
    j.mAdd(s.mIsEpsilonControlAskOn(), "Epsilon Control Asks");
    // The impossible negative is asked about first and hides the unusual positive, so at most one
    // of the two is on the card.
    if (s.mIsImpossibleNegative4441())
        j.mAdd(true, "Impossible Negative 2NT");
    else
        j.mAdd(s.mIsUnusualPositive4441(), "Unusual Positive Bids");
    j.mAdd(s.mIsTransferStaymanOn(), "Transfer Stayman");
    j.mAdd(s.mIsPrecisionTwoOverOneOn(), "Precision Two-Over-One");
    j.mAdd(s.mIsTolvaneOn(), "Tolvane");
    return j.m_text;
}

// Serves only to compare names when sorting; it works byte by byte. The cast to unsigned char is
// needed because std::tolower is undefined for negative values other than EOF, and a plain char
// above 127 may be negative.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Edit and New do nothing themselves: they close the card with their own button id as the result,
// by which the caller can tell them from OK and Cancel. The other handlers work while the card
// stays open.
CConventionCardDlg::CConventionCardDlg(int partnership, CWindowBase* parent, TProfileEditing editing)
    : CDialogBase(mMakeTemplate(), parent), m_partnership(partnership), m_editing(editing)
{
    mOnCommand(IDC_PROFILE, [this] { OnSelchangeProfile(); }, NNotify::SelChange);
    mOnCommand(IDC_LEVEL, [this] { OnHScroll(); }, NNotify::Scroll);
    mOnCommand(IDC_EDIT_PROFILE, [this] { mEndDialog(IDC_EDIT_PROFILE); });
    mOnCommand(IDC_NEW_PROFILE, [this] { mEndDialog(IDC_NEW_PROFILE); });
    mOnCommand(IDC_THINKING_TIMES, [this] { OnThinkingTimes(); });
    mOnCommand(IDC_LEADS_AND_SIGNALS, [this] { OnLeadsAndSignals(); });
}

// Called for the base class's argument, before the base and the members are constructed, so it
// must not depend on the dialog's state. The level texts given here are those of position 1 and
// are replaced by mShowLevel when the dialog opens.
CDialogTemplate CConventionCardDlg::mMakeTemplate()
{
    // Two columns of boxes, each box holding one text of the card, under
    // the profile's name and system; the thinking time and the buttons at
    // the foot. Narrow enough for a screen 800 pixels wide.
    CDialogTemplate t(IDD, CUt::mLoadString(kCardTitleId), TSize{412, 246});
    t.mStatic(IDC_STATIC, "Profile Name:").m_rect = TRect::mFromSize(7, 10, 48, 9);
    t.mComboBox(IDC_PROFILE).m_rect = TRect::mFromSize(56, 7, 120, 14);
    t.mStatic(IDC_STATIC, "Bidding System:").m_rect = TRect::mFromSize(184, 10, 54, 9);
    t.mStatic(IDC_SYSTEM, "Standard American").m_rect = TRect::mFromSize(240, 10, 165, 9);
    struct TBox {
        const char* m_title;
        int m_id;
        int m_left, m_top, m_height;
    };
    constexpr int kColumnWidth = 198;
    // Each column leaves 2 units between its boxes and ends at 202 (166 + 36 on the left, 168 + 34
    // on the right), just above the slider at 206. A box made taller must push down those below it
    // or take height from them. The text inside loses 12 units of width and 14 of height to the
    // frame and title: a box 50 high has 36 for its text.
    const TBox boxes[] = {{"One Notrump", IDC_ONE_NOTRUMP, 7, 26, 50},
                          {"Minor Suit Openings", IDC_MINORS, 7, 78, 42},
                          {"Major Suit Openings", IDC_MAJORS, 7, 122, 42},
                          {"Two-Level Openings", IDC_TWO_LEVEL, 7, 166, 36},
                          {"Two and Three Notrump", IDC_HIGHER_NOTRUMP, 208, 26, 30},
                          {"Slam Bidding", IDC_SLAM, 208, 58, 36},
                          {"Other Conventions", IDC_OTHER, 208, 96, 70},
                          {"Precision Conventions", IDC_PRECISION, 208, 168, 34}};
    for (const TBox& box : boxes) {
        t.mBeginGroup(box.m_title).m_rect = TRect::mFromSize(box.m_left, box.m_top, kColumnWidth, box.m_height);
        t.mStatic(box.m_id, "", NStyle::MultiLine).m_rect =
            TRect::mFromSize(box.m_left + 6, box.m_top + 11, kColumnWidth - 12, box.m_height - 14);
        t.mEndGroup();
    }
    // The level and the thinking time it gives, each under its own name.
    t.mStatic(IDC_STATIC, "Level:").m_rect = TRect::mFromSize(7, 209, 48, 9);
    t.mSlider(IDC_LEVEL).m_rect = TRect::mFromSize(56, 206, 120, 15);
    t.mStatic(IDC_LEVEL_NUMBER, " 1", NStyle::RightText).m_rect = TRect::mFromSize(178, 209, 12, 9);
    t.mStatic(IDC_STATIC, "Thinking time:").m_rect = TRect::mFromSize(204, 209, 48, 9);
    t.mStatic(IDC_LEVEL_TIME, "1 sec").m_rect = TRect::mFromSize(254, 209, 60, 9);
    constexpr int kButtonTop = 226;
    t.mButton(IDC_EDIT_PROFILE, "Edit Profile...", 0).m_rect = TRect::mFromSize(7, kButtonTop, 58, 14);
    t.mButton(IDC_NEW_PROFILE, "New Profile...", 0).m_rect = TRect::mFromSize(69, kButtonTop, 58, 14);
    t.mButton(IDC_THINKING_TIMES, "Thinking Times...", 0).m_rect = TRect::mFromSize(131, kButtonTop, 66, 14);
    t.mButton(IDC_LEADS_AND_SIGNALS, "Leads and Signals...", 0).m_rect =
        TRect::mFromSize(201, kButtonTop, 76, 14);
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(301, kButtonTop, 50, 14);
    t.mButton(IDCANCEL, "Cancel", 0).m_rect = TRect::mFromSize(355, kButtonTop, 50, 14);
    return t;
}

// mFillTexts pairs these by index with kTextIds, so the order here and the order there must change
// together.
std::array<std::string, 9> CConventionCardDlg::mCardTexts(const CConventionSettings& s)
{
    return {SystemText(s.mGetSlot(BIDDING_SYSTEM)), OneNotrumpText(s), MinorsText(s), MajorsText(s),
            TwoLevelText(s), HigherNotrumpText(s), SlamText(s), OtherText(s), PrecisionText(s)};
}

// The leading blank keeps one-digit numbers as long as two-digit ones: " 7" and "12".
std::string CConventionCardDlg::mLevelNumberText(int position)
{
    return (position < 10 ? " " : "") + std::to_string(position);
}

// Each position after the first adds three seconds: position 5 gives 3 * 4 = 12, "12 sec".
// Position 1 would give 0 and is shown as one second instead. Position 21 is exactly a minute, and
// position 22 gives 63 seconds, shown as the minute text, two blanks and "3 sec". Position 41 is
// two minutes; beyond it the position number itself is returned.
std::string CConventionCardDlg::mLevelTimeText(int position)
{
    const int seconds = kSecondsPerLevel * (position - 1);
    if (position == 1)
        return CUt::mLoadString(kOneSecondId);
    if (seconds < 60)
        return std::to_string(seconds) + CUt::mLoadString(kSecondsId);
    if (seconds == 60)
        return CUt::mLoadString(kOneMinuteId);
    if (seconds < 120)
        return CUt::mLoadString(kOneMinuteId) + "  " + std::to_string(seconds - 60) + CUt::mLoadString(kSecondsId);
    if (seconds == 120)
        return CUt::mLoadString(kTwoMinutesId);
    return mLevelNumberText(position);
}

// Lists the profiles in the folder, without the working one, which OnInitDialog puts first by
// itself. The calls that take an error code report a failure there instead of throwing, so a
// missing folder gives an empty list.
std::vector<std::string> CConventionCardDlg::mProfileNames(const CPairProfileFiles& files,
                                                           const std::string& workingName)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(files.mFolder(), error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string file = path.filename().string();
        // Keeps only regular files with the extension in exactly this lower-case form, which also
        // leaves out the ".tql" level files beside the profiles. Names that start with a dot are
        // skipped.
        if (path.extension() != ".tqp" || file.front() == '.' || !it->is_regular_file(error))
            continue;
        const std::string title = path.stem().string();
        if (title != workingName)
            names.push_back(title);
    }
    // Sorts without regard to case. Names that differ only in case are then ordered by their
    // bytes, so that the order does not depend on how the folder lists them: "Acol" comes before
    // "acol".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// Switching is allowed during set-up, in a free game being played, and in a match game only while
// the table is in the phase kReadyForAnyDeal. In any other state the list still shows the
// profile's name but is disabled.
bool CConventionCardDlg::mProfileListEnabled() const
{
    const CGameSettings& game = m_editing.m_game;
    return game.m_mode == kSetUpMode || (game.m_mode == kPlayingMode && game.m_gameKind == kFreeGameKind) ||
           (game.mIsMatchGame() && m_editing.m_phase == kReadyForAnyDeal);
}

// The working profile's name is added before the names from the folder, so index 0 is the working
// profile and can be selected without a search. It is listed even when no file of that name
// exists.
bool CConventionCardDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetWindowText(CUt::mLoadString(m_partnership != 0 ? kEastWestTitleId : kNorthSouthTitleId));
    mResetContent(IDC_PROFILE);
    mAddString(IDC_PROFILE, m_editing.m_workingName);
    for (const std::string& name : mProfileNames(m_editing.m_game.mProfileFiles(), m_editing.m_workingName))
        mAddString(IDC_PROFILE, name);
    mSetCurSel(IDC_PROFILE, 0);
    mFillTexts();
    mEnableControl(IDC_PROFILE, mProfileListEnabled());
    mSetSliderRange(IDC_LEVEL, 1, kMaxLevelPosition);
    mSetSliderSteps(IDC_LEVEL, 1, 5, 5);
    // The stored level counts from 0 and the slider from 1, so a bidding level of 4 stands at
    // position 5. The clamp keeps a level outside the slider's range from giving a position it
    // does not have.
    mShowLevel(std::clamp(1 + m_editing.m_working.m_levels.m_biddingLevel, 1, kMaxLevelPosition));
    return true;
}

void CConventionCardDlg::mFillTexts()
{
    const auto texts = mCardTexts(m_editing.m_working.m_conventions);
    for (std::size_t i = 0; i < texts.size(); ++i)
        mSetDlgItemText(kTextIds[i], texts[i]);
    mInvalidate();
}

// Makes the chosen profile the working one, for this partnership only. Name and profile are
// replaced together and only after a good read, so the name never stands for another profile's
// contents.
void CConventionCardDlg::OnSelchangeProfile()
{
    const int chosen = mGetCurSel(IDC_PROFILE);
    if (chosen < 0)
        return;
    const std::string name = mItemText(IDC_PROFILE, chosen);
    // The file is read into a copy: a profile that does not read whole
    // leaves the working profile and its name as they were.
    CPairProfile read = m_editing.m_working;
    const TProfileFileResult result = m_editing.m_game.mReadPairProfile(name, m_partnership, read);
    if (result.m_ok) {
        m_editing.m_working = read;
        m_editing.m_workingName = name;
    } else {
        CUi::mAppMessageBox(result.m_message, MB_OK | MB_ICONEXCLAMATION, this);
        // The list already shows the name that failed to read, so the selection is put back to the
        // profile still in use.
        mSetCurSel(IDC_PROFILE, mFindStringExact(IDC_PROFILE, m_editing.m_workingName));
    }
    mFillTexts();
    mShowLevel(std::clamp(1 + m_editing.m_working.m_levels.m_biddingLevel, 1, kMaxLevelPosition));
}

// The one place that sets the slider, the number and the time, so that the three cannot drift
// apart. It takes a position counted from 1, not a stored level.
void CConventionCardDlg::mShowLevel(int position)
{
    mSetSliderPos(IDC_LEVEL, position);
    mSetDlgItemText(IDC_LEVEL_NUMBER, mLevelNumberText(position));
    mSetDlgItemText(IDC_LEVEL_TIME, mLevelTimeText(position));
}

// Moving the slider gives every level the same value, so levels set one by one under Thinking
// Times are overwritten. Position 5 stores level 4.
void CConventionCardDlg::OnHScroll()
{
    const int position = mSliderPos(IDC_LEVEL);
    m_editing.m_working.m_levels.mSetAllLevels(position - 1);
    mShowLevel(position);
    m_levelsChanged = true;
}

// The level dialog works on the working profile itself, so there is nothing to copy back here. The
// slider has room for one level only and follows the bidding level; it is set again whichever way
// the dialog was closed.
void CConventionCardDlg::OnThinkingTimes()
{
    CPairProfile& working = m_editing.m_working;
    CLevelSettingsDlg levels(working, working.m_levels.m_biddingLevel, this);
    if (levels.mDoModal() == IDOK)
        m_levelsChanged = true;
    mShowLevel(std::clamp(1 + working.m_levels.m_biddingLevel, 1, kMaxLevelPosition));
}

// Lets the user look at the carding without changing it: the pages are filled from the working
// profile and marked read-only before they are shown. The dialog's result is ignored and nothing
// is taken back from it.
void CConventionCardDlg::OnLeadsAndSignals()
{
    CSignals signals(m_partnership, this);
    signals.mLoadFrom(m_editing.m_working);
    signals.m_readOnly = true;
    signals.mDoModal();
}
