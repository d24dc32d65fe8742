// The information column at the right of the table, with its "Read about
// Conventions" box, and the deal header at the top left.

#include "display/TableDisplay.h"

#include "display/DisplayUt.h"
#include "platform/StringTable.h"
#include "settings/GuiSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDealNumberId = 2617;   // "Deal Number #:"
constexpr int kPplDealId = 2581;      // "PPL Deal"
constexpr int kNotKnownId = 2620;     // "n/a"
constexpr int kDealerId = 7229;       // "Dealer: %s"
constexpr int kVulnerableId = 7230;   // "Vul: %s"
constexpr int kTricksNSId = 7232;     // "Tricks NS: %d"
constexpr int kTricksEWId = 7234;     // "Tricks EW: %d"
constexpr int kRotatedId = 2533;      // "Hands are rotated", then the three turns
constexpr int kVulnerabilityId = 8041; // "None", "East/West", "North/South", "Both"
constexpr int kWaitingForId = 9740;   // "Waiting for"
constexpr int kTournamentGame = 6;
// The room kept between the column's texts and its edges, and the smallest
// font a text too long for the column is drawn in.
constexpr int kColumnMargin = 4;
constexpr int kSmallestFont = 9;
constexpr int kFirstLineTop = 40;

// The tops of the column's lines of the height: from y 40, 1.25 lines
// apart. Where they would reach below the end given (a low window, the
// chat bar of an online table under it) they close up to a line apart, an
// empty line to half of one, and begin as much higher as they must.
std::vector<int> LineTops(const std::vector<std::string>& lines, int height, int end)
{
    auto place = [&](int first, bool closed) {
        std::vector<int> tops;
        int y = first;
        for (const std::string& text : lines) {
            tops.push_back(y);
            y = static_cast<int>(y + (!closed ? 1.25 * height : text.empty() ? height / 2.0 : height));
        }
        return tops;
    };
    auto below = [&](const std::vector<int>& tops) { return tops.empty() ? 0 : tops.back() + height - end; };
    std::vector<int> tops = place(kFirstLineTop, false);
    if (below(tops) > 0)
        tops = place(kFirstLineTop, true);
    if (below(tops) > 0)
        tops = place(std::max(kColumnMargin, kFirstLineTop - below(tops)), true);
    return tops;
}

// The text as lines that each fit the room in the canvas's font, broken
// at blanks; a word longer than the room stays whole on a line of its own.
std::vector<std::string> FittedLines(CCanvas& canvas, const std::string& text, int room)
{
    if (text.empty() || canvas.mTextExtent(text).cx <= room)
        return {text};
    std::vector<std::string> lines;
    std::string current;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t blank = text.find(' ', from);
        if (blank == std::string::npos)
            blank = text.size();
        const std::string word = text.substr(from, blank - from);
        from = blank + 1;
        if (word.empty())
            continue;
        const std::string longer = current.empty() ? word : current + " " + word;
        if (!current.empty() && canvas.mTextExtent(longer).cx > room) {
            lines.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

} // namespace

void CTableDisplay::mDrawInfoPanel(CCanvas& canvas, CGuiSettings& gui)
{
    const int scale = gui.m_CardScale;
    const int fontHeight = scale == 1 ? 14 : scale == 2 ? 16 : 20;
    const TRect client = gui.m_ClientRect;
    const int columnLeft = client.right - gui.m_TableTextColWidth;
    gui.m_area2Rect = {columnLeft, client.top, client.right, client.bottom};
    // The column is drawn anew on its own ground: texts of the deal before
    // ("Dealer: West") never show through shorter ones ("Dealer: n/a").
    canvas.mFillRect(gui.m_area2Rect, static_cast<TColor>(gui.m_TableColor));

    canvas.mSetFont({"Arial", fontHeight, 700});
    canvas.mSetTextColor(static_cast<TColor>(gui.m_TableTextColor));
    canvas.mSetTextBackground(std::nullopt);
    const int tmH = canvas.mTextMetrics().m_height;
    // The room for a line: the column less its margins.
    const int lineEnd = client.right - kColumnMargin;
    const int room = lineEnd - columnLeft - kColumnMargin;
    // The facts, each a line, empty ones included, drawn once all are
    // known; a name is never broken.
    struct TFact {
        std::string m_text;
        bool m_breaks = true;
    };
    std::vector<TFact> facts;
    auto line = [&facts](const std::string& text) { facts.push_back({text, true}); };

    const TTableSnapshot& table = m_scene.m_table;
    const int phase = m_scene.m_phase;
    const int fourDeal = gui.m_dealCounter;
    const bool tournament = m_scene.m_gameKind == kTournamentGame;
    const bool fromRecord = gui.m_dealFileMode != 0 && !tournament;

    TPlayer dealer = table.m_dealer;
    int vulnerability = CUt::mVulnerabilityIndex(table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
    if (fourDeal >= 1 && fourDeal <= 4) {
        // Deal 1 to 4 of a four-deal game: North deals first, and the
        // vulnerability runs none, East-West, North-South, both.
        dealer = fourDeal - 1;
        vulnerability = fourDeal - 1;
    } else if (fromRecord) {
        dealer = m_scene.m_recordDealer;
        vulnerability =
            CUt::mVulnerabilityIndex(m_scene.m_recordVulnerable[NORTH_SOUTH], m_scene.m_recordVulnerable[EAST_WEST]);
    }
    // No deal on the table (before the first, or between two while the
    // next is awaited): its number, dealer and vulnerability are not known.
    const bool dealt = dealer >= NORTH && dealer <= WEST;
    const std::string notKnown = CUt::mLoadString(kNotKnownId);

    line(CUt::mLoadString(kDealNumberId));
    std::string number;
    if (fourDeal != 0 && (phase > 3 || m_scene.m_biddingBoxOpen))
        number = std::to_string(gui.m_secondDealCounter);
    else if (tournament)
        number = m_scene.m_dealHeader[3];
    else if (gui.m_dealFileMode != 0)
        number = CUt::mLoadString(kPplDealId);
    else if (table.m_oldDealNumber > 0 && dealt)
        number = std::to_string(table.m_oldDealNumber);
    else
        number = notKnown;
    line(number);
    line({});

    line(CUt::mFormatText(CUt::mLoadString(kDealerId), {dealt ? CUt::mSeatName(dealer) : notKnown}));
    line(CUt::mFormatText(CUt::mLoadString(kVulnerableId),
                          {dealt ? CUt::mLoadString(kVulnerabilityId + vulnerability) : notKnown}));

    if (phase == 6 || phase == 7 || phase == 8 || phase == 11) {
        line({});
        const std::string contract = CUt::mContractShown(table.m_contractBid, table.m_declarer, table.m_doubled);
        line(contract);
        line({});
        line(CUt::mFormatText(CUt::mLoadString(kTricksNSId), {std::to_string(table.m_tricksWon[NORTH_SOUTH])}));
        line(CUt::mFormatText(CUt::mLoadString(kTricksEWId), {std::to_string(table.m_tricksWon[EAST_WEST])}));
        if (gui.m_rotation >= 1 && gui.m_rotation <= 3) {
            line({});
            line(CUt::mLoadString(kRotatedId));
            line(CUt::mLoadString(kRotatedId + gui.m_rotation));
        }
    }
    // An online table says whom it has waited for a while.
    if (!m_scene.m_awaited.empty()) {
        line({});
        line(CUt::mLoadString(kWaitingForId));
        // A name stays on one line, in its own direction.
        facts.push_back({m_scene.m_awaited, false});
    }

    // The box that opens the convention texts, at the bottom of the column.
    const int c = fontHeight;
    const int top = scale == 1 ? 3 : scale == 2 ? 4 : 5;
    const int gap = scale == 1 ? 2 : 3;
    m_readAboutRect = {columnLeft + 10, client.bottom - 3 * c - 2 * (gap + top + 25), client.right - 10,
                       client.bottom - 50};
    const TRect& box = m_readAboutRect;

    // A fact too long for the column ("270 degrees clockwise" at the
    // smallest scale) goes on over the next line, in the column's own font,
    // where the column has the room for the lines that takes above the box;
    // else it stays on one line in a smaller font.
    auto layOut = [&](bool breaking) {
        std::vector<std::string> laid;
        for (const TFact& fact : facts)
            for (std::string& text : breaking && fact.m_breaks ? FittedLines(canvas, fact.m_text, room)
                                                               : std::vector<std::string>{fact.m_text})
                laid.push_back(std::move(text));
        return laid;
    };
    std::vector<std::string> lines = layOut(true);
    std::vector<int> tops = LineTops(lines, tmH, box.top - kColumnMargin);
    if (!tops.empty() && tops.back() + tmH > box.top - kColumnMargin) {
        lines = layOut(false);
        tops = LineTops(lines, tmH, box.top - kColumnMargin);
    }

    // The lines start 20 pixels into the column, one under the other. When
    // the longest does not end inside the window from there (the narrowest
    // column with its longest texts, "Vul: North/South" at the smallest
    // scale) they start further left, and a line longer than the whole
    // column is drawn in a smaller font.
    if (lines != m_infoLinesDrawn) {
        m_infoLinesDrawn = lines;
        m_infoPanelChanged = true;
    }
    int widest = 0;
    for (const std::string& text : lines)
        widest = std::max(widest, std::min(room, canvas.mTextExtent(text).cx));
    const int x = std::max(columnLeft + kColumnMargin, std::min(columnLeft + 20, lineEnd - widest));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        int height = fontHeight;
        while (height > kSmallestFont && canvas.mTextExtent(text).cx > room)
            canvas.mSetFont({"Arial", --height, 700});
        if (!text.empty())
            canvas.mTextOut({x, tops[i]}, text);
        if (height != fontHeight)
            canvas.mSetFont({"Arial", fontHeight, 700});
    }

    canvas.mFillRect(box, mRGB(220, 220, 220));
    // A raised edge: light above and left, dark below and right.
    canvas.mLine({box.left, box.bottom - 1}, {box.left, box.top}, mRGB(255, 255, 255), 2);
    canvas.mLine({box.left, box.top}, {box.right - 1, box.top}, mRGB(255, 255, 255), 2);
    canvas.mLine({box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, mRGB(105, 105, 105), 2);
    canvas.mLine({box.left, box.bottom - 1}, {box.right - 1, box.bottom - 1}, mRGB(105, 105, 105), 2);
    canvas.mSetTextColor(mRGB(0, 0, 0));
    const std::size_t s = static_cast<std::size_t>(std::clamp(scale, 1, 4) - 1);
    constexpr std::array<std::array<int, 4>, 3> kIndent = {{{15, 29, 40, 58}, {20, 33, 44, 63}, {16, 31, 40, 58}}};
    const char* texts[3] = {"Click Here to", "Read about", "Conventions"};
    for (std::size_t i = 0; i < 3; ++i)
        canvas.mTextOut({box.left + kIndent[i][s], box.top + top + static_cast<int>(i) * (c + gap)}, texts[i]);
}

bool CTableDisplay::mTakeInfoPanelChanged()
{
    return std::exchange(m_infoPanelChanged, false);
}

void CTableDisplay::mDrawDealHeader(CCanvas& canvas, const CGuiSettings& gui)
{
    const int scale = gui.m_CardScale;
    canvas.mSetFont({"Arial", scale == 1 ? 12 : scale == 2 ? 14 : 16, 700});
    canvas.mSetTextColor(static_cast<TColor>(gui.m_TableTextColor));
    canvas.mSetTextBackground(std::nullopt);
    const int tmH = canvas.mTextMetrics().m_height;
    int y = 5;
    for (const std::string& text : m_scene.m_dealHeader) {
        if (!text.empty())
            canvas.mTextOut({5, y}, text);
        y = static_cast<int>(y + 1.25 * tmH);
    }
}
