/*
 * Shows and edits the card led from each listed holding and the signal choices of a profile,
 * either as a sheet of three pages or as one window. Both forms draw the holdings through
 * CLeadRows, which records where each character was painted; clicks are looked up in those boxes,
 * so a table answers only after it has been painted. In the sheet, the lead pages work on the
 * profile held by the third page, which they find when they become active, and the caller's
 * profile changes only on OK. The window edits copies of its own, filled by mLoadFrom.
 */
#include "settings/editors/SignalsPages.h"

#include "display/WindowPrinting.h"
#include "platform/StringTable.h"

namespace {

constexpr int kSignalsCaptionId = 3108;     // "Signals"
constexpr int kFirstSuitHoldingId = 2700;   // " x x " ...
constexpr int kFirstNotrumpHoldingId = 2624;
constexpr const char* kFontFace = "Arial";
constexpr int kBold = 700;

// Indexes into the profile's m_signals: the lead pages keep their radio choice there, beside the
// topics of the general page.
constexpr int kSuitTopic = 1;
constexpr int kNotrumpTopic = 0;

// The pages draw their holdings from the top left; the radios and preset
// boxes stand in a column at the right, clear of them.
constexpr int kPageWidth = 340;
constexpr int kPageHeight = 220;
constexpr int kControlsLeft = 232;

// Radio buttons and boxes take the room their text needs, in dialog units.
int TextWidth(const char* text)
{
    // A fixed 12 units for the button itself and 4 for each character: "Yes" takes 12 + 3 * 4 =
    // 24.
    return 12 + static_cast<int>(std::string_view(text).size()) * 4;
}

// Builds the right-hand column of a lead page: a box of radios, then the preset check boxes below
// it. The box grows with its radios, so two of them give a height of 14 + 24 = 38 and the presets
// start at 7 + 38 + 8 = 53.
CDialogTemplate LeadsTemplate(int id, const char* caption, const char* group,
                              std::initializer_list<std::pair<int, const char*>> radios,
                              std::initializer_list<std::pair<int, const char*>> presets)
{
    CDialogTemplate t(id, caption, TSize{kPageWidth, kPageHeight});
    constexpr int kWidth = kPageWidth - kControlsLeft - 7;
    const int groupHeight = 14 + 12 * static_cast<int>(radios.size());
    t.mBeginGroup(group).m_rect = TRect::mFromSize(kControlsLeft, 7, kWidth, groupHeight);
    int top = 18;
    bool first = true;
    for (const auto& [radioId, text] : radios) {
        // Only the first radio carries the group style, which makes those that follow it one set
        // of exclusive choices.
        t.mRadio(radioId, text, first ? NStyle::Group : 0).m_rect =
            TRect::mFromSize(kControlsLeft + 6, top, kWidth - 12, 10);
        top += 12;
        first = false;
    }
    t.mEndGroup();
    top = 7 + groupHeight + 8;
    for (const auto& [boxId, text] : presets) {
        t.mCheckBox(boxId, text).m_rect = TRect::mFromSize(kControlsLeft, top, kWidth, 10);
        top += 13;
    }
    return t;
}

} // namespace

// ---- The rows of holdings ----

CLeadRows::CLeadRows(int firstTextId, int rows, std::vector<TColumn> columns, int top, int fontHeight)
    : m_columns(std::move(columns)), m_top(top), m_fontHeight(fontHeight)
{
    // The holdings are consecutive entries of the string table, so row i of the table is string
    // firstTextId + i.
    for (int i = 0; i < rows; ++i)
        m_texts.push_back(CUt::mLoadString(firstTextId + i));
    // One list of boxes per row, empty until the first paint; mCardAt then finds nothing instead
    // of running out of range.
    m_boxes.resize(m_texts.size());
}

// In a holding's text the cards stand at the odd positions and the even ones are gaps. The gaps
// are blanked, then the two around the chosen card become brackets: for " x x " entry 1 opens at 2
// and closes at 4, giving " x[x]". A negative entry, or one past the last card, leaves the row
// unmarked.
std::string CLeadRows::mMarkedText(int row, int entry) const
{
    std::string text = mText(row);
    for (std::size_t i = 0; i < text.size(); i += 2)
        text[i] = ' ';
    const std::size_t open = 2 * static_cast<std::size_t>(entry);
    if (entry >= 0 && open + 2 < text.size()) {
        text[open] = '[';
        text[open + 2] = ']';
    }
    return text;
}

// Draws each row and rebuilds its boxes for mCardAt. The boxes include the origin, so a click must
// be given in the same coordinates as the painting.
void CLeadRows::mPaint(CCanvas& canvas, TPoint origin, const std::function<int(int)>& entry)
{
    canvas.mSetFont(TFont{kFontFace, m_fontHeight, kBold});
    canvas.mSetTextColor(mRGB(0, 0, 0));
    canvas.mSetTextBackground(std::nullopt);
    const int step = canvas.mTextMetrics().m_height * 5 / 4;
    for (int row = 0; row < mRowCount(); ++row) {
        // Takes the last column that starts at or before this row, which needs the columns in
        // rising order of first row. With starts 0, 12 and 24, row 13 falls in the second column,
        // one step below its top.
        std::size_t column = 0;
        while (column + 1 < m_columns.size() && m_columns[column + 1].m_firstRow <= row)
            ++column;
        int x = origin.x + m_columns[column].m_x;
        const int y = origin.y + m_top + (row - m_columns[column].m_firstRow) * step;
        const std::string text = mMarkedText(row, entry(row));
        std::vector<TRect>& boxes = m_boxes[static_cast<std::size_t>(row)];
        boxes.clear();
        // Characters are drawn and measured one at a time to give each its own box. A bracket need
        // not be as wide as a blank, so moving the mark can shift the cards, and the boxes hold
        // only until the mark changes and the row is painted again.
        for (char c : text) {
            const std::string_view one(&c, 1);
            const TSize size = canvas.mTextExtent(one);
            canvas.mTextOut({x, y}, one);
            boxes.push_back(TRect::mFromSize(x, y, size.cx, size.cy));
            x += size.cx;
        }
    }
}

// Looks only at the odd positions, where the cards are, and turns position j into card (j - 1) /
// 2, so position 3 is card 1. A '+' or a blank in a card position cannot be chosen. The unmarked
// text serves here because marking changes even positions only.
std::optional<std::pair<int, int>> CLeadRows::mCardAt(TPoint point) const
{
    for (int row = 0; row < mRowCount(); ++row) {
        const std::vector<TRect>& boxes = m_boxes[static_cast<std::size_t>(row)];
        const std::string& text = mText(row);
        for (std::size_t j = 1; j < boxes.size() && j < text.size(); j += 2)
            if (boxes[j].mContains(point) && text[j] != '+' && text[j] != ' ')
                return std::pair{row, static_cast<int>(j - 1) / 2};
    }
    return std::nullopt;
}

// ---- The lead pages ----

CLeadsPage::CLeadsPage(CDialogTemplate dialogTemplate, bool vsSuit, std::vector<int> radioIds, int topic,
                       std::vector<TPreset> presets)
    : CPropertyPageBase(std::move(dialogTemplate)), m_vsSuit(vsSuit), m_radioIds(std::move(radioIds)),
      m_topic(topic), m_presets(std::move(presets)),
      m_rows(vsSuit ? kFirstSuitHoldingId : kFirstNotrumpHoldingId,
             vsSuit ? CLeadsAndSignals::kSuitLeadHoldings : CLeadsAndSignals::kNotrumpLeadHoldings,
             {{0, 10}, {12, 150}, {24, 300}}, 10, 20)
{
    for (int id : m_radioIds)
        mOnCommand(id, [this, id] { OnRadio(id); });
    // The preset is captured by value, so the handler does not depend on the loop variable.
    for (const TPreset& preset : m_presets)
        mOnCommand(preset.m_id, [this, preset] { OnPreset(preset); });
}

// The lead pages hold no profile of their own: both reach into the general page, so what one page
// changes the others see at once. Valid only after OnSetActive has found that page.
CPairProfile& CLeadsPage::mProfile()
{
    return m_generalPage->m_profile;
}

// Returned by reference so that a click can write the chosen card straight into the table for this
// page's kind of contract.
int& CLeadsPage::mEntry(int row)
{
    return m_vsSuit ? mProfile().m_leadsVsSuit[row] : mProfile().m_leadsVsNotrump[row];
}

bool CLeadsPage::OnSetActive()
{
    CPropertySheetBase* sheet = mSheet();
    // The general page must be the third one added to the sheet. If it is not there, or is of
    // another type, the pointer stays null and the page refuses to become active; the handlers
    // below test the same pointer.
    m_generalPage = sheet != nullptr && sheet->mPageCount() > 2 ? dynamic_cast<CSignalsPage3*>(&sheet->mPage(2))
                                                                : nullptr;
    if (m_generalPage == nullptr)
        return false;
    mShowRadios();
    mShowPresets();
    mInvalidate();
    return CPropertyPageBase::OnSetActive();
}

// The stored value is the position in m_radioIds, not the control id; a value outside the list
// leaves every radio unchecked.
void CLeadsPage::mShowRadios()
{
    const int held = mProfile().m_signals[m_topic];
    for (std::size_t i = 0; i < m_radioIds.size(); ++i)
        mCheckDlgButton(m_radioIds[i], static_cast<int>(i) == held ? 1 : 0);
}

// A preset box shows whether the present leads match it. While they do, it is checked and greyed,
// so it cannot be unticked; choosing another card that breaks the match frees it again. Read-only
// greys the presets and the radios alike.
void CLeadsPage::mShowPresets()
{
    const bool readOnly = m_generalPage->m_readOnly;
    for (const TPreset& preset : m_presets) {
        const bool matches = (mProfile().*preset.m_is)();
        mCheckDlgButton(preset.m_id, matches ? 1 : 0);
        mEnableControl(preset.m_id, !matches && !readOnly);
    }
    for (int id : m_radioIds)
        mEnableControl(id, !readOnly);
}

void CLeadsPage::OnPaint(CCanvas& canvas)
{
    if (m_generalPage == nullptr)
        return;
    m_rows.mPaint(canvas, {0, 0}, [this](int row) { return mEntry(row); });
    // Refreshing the presets with each paint lets OnRadio get by with an invalidate alone.
    mShowPresets();
}

void CLeadsPage::OnLButtonDown(TPoint point, unsigned /*modifiers*/)
{
    if (m_generalPage == nullptr)
        return;
    if (!m_generalPage->m_readOnly)
        if (const auto card = m_rows.mCardAt(point)) {
            // The entry changes first, because the preset check compares against the leads now
            // stored. The repaint then moves the brackets and the click boxes.
            mEntry(card->first) = card->second;
            mShowPresets();
        }
    mInvalidate();
}

void CLeadsPage::OnRadio(int id)
{
    if (m_generalPage == nullptr || m_generalPage->m_readOnly)
        return;
    for (std::size_t i = 0; i < m_radioIds.size(); ++i)
        if (m_radioIds[i] == id)
            mProfile().m_signals[m_topic] = static_cast<int>(i);
    mInvalidate();
}

void CLeadsPage::OnPreset(const TPreset& preset)
{
    // Acts only when the box ends up ticked: clearing one has no leads to put in place of the
    // present ones.
    if (m_generalPage == nullptr || !mIsDlgButtonChecked(preset.m_id))
        return;
    (mProfile().*preset.m_set)();
    // A Journalist preset sets the page's topic too.
    mShowRadios();
    mShowPresets();
    mInvalidate();
}

CSignalsPage1::CSignalsPage1()
    : CLeadsPage(LeadsTemplate(IDD, "Leads Against a Suit", "Against suit", {{1837, "third/fifth"}, {1838, "fourth"}},
                               {{2492, "Rusinow"}, {2489, "Journalist"}, {2491, "Zero or two higher"}, {2490, "MUD"}}),
                 true, {1837, 1838}, kSuitTopic,
                 {{2492, &CPairProfile::mIsRusinowLeadsAgainstSuit, &CPairProfile::mSetRusinowLeadsAgainstSuit},
                  {2489, &CPairProfile::mIsJournalistLeadsAgainstSuit, &CPairProfile::mSetJournalistLeadsAgainstSuit},
                  {2491, &CPairProfile::mIsZeroOrTwoHigherLeadsAgainstSuit,
                   &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstSuit},
                  {2490, &CPairProfile::mIsMUDLeadsAgainstSuit, &CPairProfile::mSetMUDLeadsAgainstSuit}})
{
}

// Id 1833 is "lowest" here and "Encourages" on the general page. The two are separate dialogs, so
// the number does not clash.
CSignalsPage2::CSignalsPage2()
    : CLeadsPage(LeadsTemplate(IDD, "Leads Against NT", "Against NT",
                               {{1831, "third/fifth"}, {1832, "fourth"}, {1833, "lowest"}},
                               {{2486, "Journalist"}, {2488, "Zero or two higher"}, {2487, "MUD"}}),
                 false, {1831, 1832, 1833}, kNotrumpTopic,
                 {{2486, &CPairProfile::mIsJournalistLeadsAgainstNT, &CPairProfile::mSetJournalistLeadsAgainstNT},
                  {2488, &CPairProfile::mIsZeroOrTwoHigherLeadsAgainstNT,
                   &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstNT},
                  {2487, &CPairProfile::mIsMUDLeadsAgainstNT, &CPairProfile::mSetMUDLeadsAgainstNT}})
{
}

// ---- General signals ----

namespace {

// One line of the general page. The order of the radios gives the stored value, not their ids: in
// topic 3 "Odd/Even" is the third choice although 1851 does not follow 1846.
struct TTopic {
    int m_topic;
    const char* m_label;
    const char* m_group;
    int m_groupId;
    std::initializer_list<std::pair<int, const char*>> m_radios;
};

// Topics 2..12 as the page shows them; topics 0 and 1 are the lead pages'.
const TTopic kTopics[] = {
    {2, "Any signal to", "partner's lead", IDC_STATIC, {{1843, "Yes"}, {1844, "No"}}},
    {3, "Primary signal to", "partner's lead", IDC_STATIC, {{1845, "Count"}, {1846, "Attitude"}, {1851, "Odd/Even"}}},
    {4, "First discard", "is relevant", IDC_STATIC, {{1847, "Yes"}, {1848, "No"}}},
    {5, "First discard", "is generally", IDC_STATIC,
     {{1849, "Attitude"}, {1850, "Count"}, {1852, "Odd/Even"}, {1853, "Lavinthal"}, {1854, "Revolving"}}},
    {6, "Attitude signal", "high card", IDC_STATIC, {{1833, "Encourages"}, {1834, "Discourages"}}},
    {7, "Count signal", "high-low shows", IDC_STATIC, {{1839, "Even"}, {1840, "Odd"}}},
    {8, nullptr, "Trump Signal", IDC_STATIC, {{1835, "Vinje"}, {1836, "None"}, {1855, "High-low with 3+"}}},
    {9, "Count signal to", " opponent's lead", IDC_STATIC, {{1841, "Yes"}, {1842, "No"}}},
    {10, "Smith signals by", "leader's partner", IDC_STATIC,
     {{2480, "None"}, {2481, "High-low for shift"}, {2482, "Low-high for shift"}}},
    {11, "Smith signals by", "leader", IDC_STATIC,
     {{2483, "None"}, {2484, "High-low for shift"}, {2485, "Low-high for shift"}}},
    {12, nullptr, "signals", 2499, {{1856, "Yes"}, {1857, "No"}}},
};
constexpr int kDeceptiveLabelId = 2500;
constexpr int kAttwoodId = 2462;
constexpr int kFirstColumnTopics = 6;

// One line per topic: its label, then its radios across in a box.
CDialogTemplate GeneralTemplate()
{
    CDialogTemplate t(CSignalsPage3::IDD, "General Signals", TSize{kPageWidth, kPageHeight});
    constexpr int kLabelWidth = 62;
    constexpr int kBoxLeft = 7 + kLabelWidth + 2;
    constexpr int kLineHeight = 20;
    int top = 4;
    for (const TTopic& topic : kTopics) {
        // The deceptive signals are kept but not shown: they stand last,
        // where the page ends.
        const int labelId = topic.m_topic == 12 ? kDeceptiveLabelId : IDC_STATIC;
        t.mStatic(labelId, topic.m_topic == 12 ? "Allow deceptive" : topic.m_label != nullptr ? topic.m_label : "")
            .m_rect = TRect::mFromSize(7, top + 8, kLabelWidth, 9);
        t.mBeginGroup(topic.m_group, topic.m_groupId).m_rect =
            TRect::mFromSize(kBoxLeft, top, kPageWidth - kBoxLeft - 4, kLineHeight - 1);
        int left = kBoxLeft + 5;
        bool first = true;
        for (const auto& [id, text] : topic.m_radios) {
            t.mRadio(id, text, first ? NStyle::Group : 0).m_rect =
                TRect::mFromSize(left, top + 8, TextWidth(text), 10);
            left += TextWidth(text) + 2;
            first = false;
        }
        if (topic.m_topic == 5)
            t.mStatic(kAttwoodId, "(Attwood)").m_rect = TRect::mFromSize(left, top + 9, TextWidth("(Attwood)"), 9);
        t.mEndGroup();
        // Topic 11 does not move down, so the hidden topic 12 lies on the same line, at 4 + 9 * 20
        // = 184. One line lower it would run from 204 to 223, past the page height of 220. Showing
        // it would need room of its own.
        if (topic.m_topic != 11)
            top += kLineHeight;
    }
    return t;
}

} // namespace

CSignalsPage3::CSignalsPage3() : CPropertyPageBase(GeneralTemplate()) {}

// Binds each topic through the first radio of its group. The hidden topic 12 is exchanged too,
// while topics 0 and 1 are left to the lead pages, which write them into this same profile.
void CSignalsPage3::DoDataExchange(CDataExchange& dx)
{
    for (const TTopic& topic : kTopics)
        dx.mRadio(topic.m_radios.begin()->first, m_profile.m_signals[topic.m_topic]);
}

bool CSignalsPage3::OnSetActive()
{
    if (m_readOnly)
        for (const TTopic& topic : kTopics)
            for (const auto& [id, text] : topic.m_radios)
                mEnableControl(id, false);
    // Hides the whole deceptive group: its box, its label and both radios, which would otherwise
    // cover topic 11.
    for (int id : {2499, kDeceptiveLabelId, 1856, 1857})
        mShowControl(id, false);
    return CPropertyPageBase::OnSetActive();
}

bool mRunSignalsSheet(CPairProfile& profile, CWindowBase* parent)
{
    CPropertySheetBase sheet(CUt::mLoadString(kSignalsCaptionId), parent);
    CSignalsPage1 suit;
    CSignalsPage2 notrump;
    CSignalsPage3 general;
    // The pages edit this copy, so Cancel needs no undoing. It must be filled before the sheet
    // runs.
    general.m_profile = profile;
    sheet.mAddPage(suit);
    sheet.mAddPage(notrump);
    // The general page has to come third, since the lead pages look for it at index 2.
    sheet.mAddPage(general);
    if (sheet.mDoModal() != IDOK)
        return false;
    // Only the leads and signals go back; the rest of the caller's profile is left as it was.
    profile.m_leadsVsSuit = general.m_profile.m_leadsVsSuit;
    profile.m_leadsVsNotrump = general.m_profile.m_leadsVsNotrump;
    profile.m_signals = general.m_profile.m_signals;
    return true;
}

// ---- Both tables in one window ----

namespace {

// The two tables of the one-window form, each a column under its heading.
constexpr int kSuitColumnX = 20;
constexpr int kNotrumpColumnX = 135;
constexpr int kHeadingTop = 4;
constexpr int kHeadingHeight = 14;
constexpr int kRowsTop = 24;
constexpr const char* kSuitHeading = "Against suits";
constexpr const char* kNotrumpHeading = "Against notrump";

// Topics 0..9 of the one-window form, by the first button of each group.
constexpr int kWindowEncouragesId = 1858;
// The position in this array is the topic number, so the order must not change. Topic 6 starts
// with an id of its own because 1833 is already taken by topic 0 in this window.
constexpr int kWindowTopicFirstIds[] = {1831, 1837, 1843, 1845, 1847, 1849, kWindowEncouragesId, 1839, 1835, 1841};

} // namespace

// Each table has a single column here, so its rows run straight down from kRowsTop without a
// break.
CSignals::CSignals(int partnership, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_partnership(partnership),
      m_suitRows(kFirstSuitHoldingId, CLeadsAndSignals::kSuitLeadHoldings, {{0, kSuitColumnX}}, kRowsTop, 14),
      m_notrumpRows(kFirstNotrumpHoldingId, CLeadsAndSignals::kNotrumpLeadHoldings, {{0, kNotrumpColumnX}}, kRowsTop,
                    14)
{
    mOnCommand(IDC_PRINT, [this] { CUt::mPrintWindowImage(*this); });
}

CDialogTemplate CSignals::mMakeTemplate()
{
    // The holdings are drawn down the left; the topics stand in two
    // columns at the right, each a box of radios one under the other.
    CDialogTemplate t(IDD, "Leads and Signals", TSize{350, 320});
    // Topic 6 shares its first button's number with the third notrump lead
    // of topic 0; in this window it has a group of its own.
    struct TGroup {
        const char* m_title;
        std::initializer_list<std::pair<int, const char*>> m_radios;
    };
    const TGroup groups[] = {
        {"Against NT", {{1831, "third/fifth"}, {1832, "fourth"}, {1833, "lowest"}}},
        {"Against suit", {{1837, "third/fifth"}, {1838, "fourth"}}},
        {"Any signal to partner's lead", {{1843, "Yes"}, {1844, "No"}}},
        {"Primary signal to partner's lead", {{1845, "Count"}, {1846, "Attitude"}, {1851, "Odd/Even"}}},
        {"First discard is relevant", {{1847, "Yes"}, {1848, "No"}}},
        {"First discard is generally",
         {{1849, "Attitude"}, {1850, "Count"}, {1852, "Odd/Even"}, {1853, "Lavinthal"}, {1854, "Revolving"}}},
        {"Attitude signal high card", {{kWindowEncouragesId, "Encourages"}, {1834, "Discourages"}}},
        {"Count signal high-low shows", {{1839, "Even"}, {1840, "Odd"}}},
        {"Trump Signal", {{1835, "Vinje"}, {1836, "None"}, {1855, "High-low with 3+"}}},
        {"Count signal to opponent's lead", {{1841, "Yes"}, {1842, "No"}}},
    };
    constexpr int kColumnWidth = 112;
    constexpr int kFirstColumn = 120;
    int index = 0;
    int top = 7;
    for (const TGroup& group : groups) {
        // The first five groups fill the left column; the sixth starts again at the top of the
        // right one, at 120 + 112 + 4 = 236. Heights follow the number of radios, 14 + 11 * 3 = 47
        // for three.
        if (index == 5)
            top = 7;
        const int left = index < 5 ? kFirstColumn : kFirstColumn + kColumnWidth + 4;
        const int height = 14 + 11 * static_cast<int>(group.m_radios.size());
        t.mBeginGroup(group.m_title).m_rect = TRect::mFromSize(left, top, kColumnWidth, height);
        int radioTop = top + 11;
        bool first = true;
        for (const auto& [id, text] : group.m_radios) {
            t.mRadio(id, text, first ? NStyle::Group : 0).m_rect =
                TRect::mFromSize(left + 6, radioTop, kColumnWidth - 12, 10);
            radioTop += 11;
            first = false;
        }
        t.mEndGroup();
        top += height + 4;
        ++index;
    }
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(232, 298, 50, 14);
    t.mButton(IDC_PRINT, "&Print", 0).m_rect = TRect::mFromSize(290, 298, 50, 14);
    return t;
}

// Copies the tables, so edits in the window do not touch the profile passed in.
void CSignals::mLoadFrom(const CPairProfile& profile)
{
    m_leadsVsSuit = profile.m_leadsVsSuit;
    m_leadsVsNotrump = profile.m_leadsVsNotrump;
    m_signals = profile.m_signals;
}

bool CSignals::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Only the radios are greyed, which leaves OK and Print usable; the tables are drawn, not
    // controls, so OnLButtonDown makes its own read-only check.
    if (m_readOnly)
        for (const CControlState& control : mControls())
            if (control.m_kind == EControl::RadioButton)
                mEnableControl(control.m_id, false);
    return true;
}

void CSignals::DoDataExchange(CDataExchange& dx)
{
    // Covers topics 0 to 9; later topics have no buttons here and keep the values that were
    // loaded.
    for (std::size_t topic = 0; topic < std::size(kWindowTopicFirstIds); ++topic)
        dx.mRadio(kWindowTopicFirstIds[topic], m_signals[static_cast<int>(topic)]);
}

void CSignals::OnPaint(CCanvas& canvas)
{
    // Each table under its heading.
    canvas.mSetFont(TFont{kFontFace, kHeadingHeight, kBold});
    canvas.mSetTextColor(mRGB(0, 0, 0));
    canvas.mSetTextBackground(std::nullopt);
    canvas.mTextOut({kSuitColumnX, kHeadingTop}, kSuitHeading);
    canvas.mTextOut({kNotrumpColumnX, kHeadingTop}, kNotrumpHeading);
    // Painting a table also records its click boxes, so both must be drawn before OnLButtonDown
    // can find a card in either.
    m_suitRows.mPaint(canvas, {0, 0}, [this](int row) { return m_leadsVsSuit[row]; });
    m_notrumpRows.mPaint(canvas, {0, 0}, [this](int row) { return m_leadsVsNotrump[row]; });
}

void CSignals::OnLButtonDown(TPoint point, unsigned /*modifiers*/)
{
    if (m_readOnly)
        return;
    // The notrump table is searched only when the click hit no card of the suit table, so one
    // click changes one entry at most.
    if (const auto card = m_suitRows.mCardAt(point))
        m_leadsVsSuit[card->first] = card->second;
    else if (const auto nt = m_notrumpRows.mCardAt(point))
        m_leadsVsNotrump[nt->first] = nt->second;
    mInvalidate();
}
