/*
 * Draws the bridge table with plain rectangles and text and answers which button or card lies
 * under a point. mLayout turns the view's size into the rectangles of the hands, trick, header,
 * information column and opening buttons; drawing and hit tests read them, so it has to run first
 * and again after a resize. The table's state is passed to the drawing methods as a snapshot.
 * mDrawHands also records where it put each card, both in the settings and in the list
 * mHitTestCard searches, so a card hit test reflects the last drawing of the hands.
 */
#include "display/TableDisplayStandIn.h"

#include "model/Call.h"
#include "model/Hand.h"
#include "settings/GuiSettings.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kInfoWidth = 190;
constexpr int kHandWidth = 210;
constexpr int kLineHeight = 22;
// Five lines, the seat's name and four suits, plus 8 pixels: 118 in all. The suits start 4 pixels
// below the name line, which leaves 4 pixels under the last one.
constexpr int kHandHeight = kLineHeight * 5 + 8;

// Indexed by seat, so the order has to match the seat numbering from NORTH to WEST.
const std::array<const char*, 4> kSeatNames = {"North", "East", "South", "West"};
// Suits from spades down, as hands are shown.
constexpr std::array<int, 4> kSuitsShown = {3, 2, 1, 0};
// Indexed by suit or strain, clubs 0 up to spades 3, with no-trump as 4. Cards use the first four
// entries, bids all five.
const std::array<const char*, 5> kSuitSymbols = {"\u2663", "\u2666", "\u2665", "\u2660", "NT"};

const TColor kWhite = mRGB(255, 255, 255);
const TColor kRed = mRGB(200, 0, 0);
const TColor kBlack = mRGB(0, 0, 0);
const TColor kPanel = mRGB(250, 248, 235);
const TColor kButton = mRGB(255, 252, 235);
const TColor kButtonEdge = mRGB(120, 90, 20);

TColor SuitColour(int suit)
{
    // Diamonds (1) and hearts (2) are red, clubs and spades black.
    return suit == 1 || suit == 2 ? kRed : kBlack;
}

std::string CardText(const TCard& card)
{
    return std::string(kSuitSymbols[static_cast<std::size_t>(card.suit)]) + card.mRankText();
}

std::string SeatName(TPlayer seat)
{
    // A seat outside NORTH to WEST gives an empty string, which also keeps the index inside the
    // array.
    return seat >= NORTH && seat <= WEST ? kSeatNames[static_cast<std::size_t>(seat)] : "";
}

std::string ContractText(const TTableSnapshot& t)
{
    // An empty result means there is no contract to show in this state; mDrawInfoPanel then prints
    // a dash.
    if (t.m_state < 6 || t.m_state == 9 || t.m_state == 10)
        return {};
    // Bids start at 16 (level x 16 + strain, so one club is 16); a smaller value holds no bid, and
    // BID_LEVEL and BID_STRAIN are not asked about it.
    if (t.m_contractBid < 16)
        return "Passed out";
    std::string text = std::to_string(BID_LEVEL(t.m_contractBid)) +
                       kSuitSymbols[static_cast<std::size_t>(BID_STRAIN(t.m_contractBid))];
    text += t.m_doubled == 1 ? " X" : t.m_doubled == 2 ? " XX" : "";
    return text + " by " + SeatName(t.m_declarer);
}

std::string VulnerabilityText(const TTableSnapshot& t)
{
    // Index 0 is North/South and 1 is East/West, as with the tricks won in mDrawInfoPanel.
    const bool ns = t.m_vulnerable[0];
    const bool ew = t.m_vulnerable[1];
    return ns && ew ? "Both" : ns ? "North/South" : ew ? "East/West" : "None";
}

} // namespace

void CTableDisplayStandIn::mLayout(int left, int top, int right, int bottom)
{
    m_client = {left, top, right, bottom};
    // A quarter of the view's width, at most 190 pixels: a view 1000 wide gives 190, one 600 wide
    // gives 150. The inner maximum keeps a reversed rectangle from giving a negative width.
    const int infoWidth = std::min(kInfoWidth, std::max(0, (right - left) / 4));
    m_infoRect = {right - infoWidth, top, right, bottom};
    m_tableRect = {left, top, right - infoWidth, bottom};
    m_headerRect = TRect::mFromSize(left + 10, top + 8, 220, 50);

    // The hands and the trick are centred on the table's part of the view, without the information
    // column; the opening buttons below use the middle of the whole view.
    const int cx = (m_tableRect.left + m_tableRect.right) / 2;
    const int cy = (m_tableRect.top + m_tableRect.bottom) / 2;
    // Starting at 64 keeps North's hand below the deal header, which ends 58 pixels under the top.
    m_handRects[NORTH] = TRect::mFromSize(cx - kHandWidth / 2, top + 64, kHandWidth, kHandHeight);
    m_handRects[SOUTH] = TRect::mFromSize(cx - kHandWidth / 2, bottom - kHandHeight - 16, kHandWidth, kHandHeight);
    m_handRects[WEST] = TRect::mFromSize(m_tableRect.left + 16, cy - kHandHeight / 2, kHandWidth, kHandHeight);
    m_handRects[EAST] =
        TRect::mFromSize(m_tableRect.right - kHandWidth - 16, cy - kHandHeight / 2, kHandWidth, kHandHeight);
    m_trickRect = TRect::mFromSize(cx - 110, cy - 70, 220, 140);

    // A third of the view's width, held between 120 and 300. In a view 800 wide each button is 266
    // wide; with the gap of 40 around the middle at 400 they span 114 to 380 and 420 to 686.
    const int buttonWidth = std::min(300, std::max(120, (right - left) / 3));
    const int buttonHeight = 90;
    const int gap = 40;
    // The buttons' centre lies 30 pixels below the view's middle, which gives the title above them
    // more room.
    const int buttonsTop = top + (bottom - top) / 2 - buttonHeight / 2 + 30;
    const int middle = (left + right) / 2;
    m_hotSpots[kLessonProgramHotSpot] =
        TRect::mFromSize(middle - gap / 2 - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    m_hotSpots[kConventionPracticeHotSpot] = TRect::mFromSize(middle + gap / 2, buttonsTop, buttonWidth, buttonHeight);
}

TRect CTableDisplayStandIn::mHotSpotRect(int hotSpot) const
{
    // Only the two buttons have a rectangle here; any other number gives an empty one instead of
    // indexing the array.
    return hotSpot == 0 || hotSpot == 1 ? m_hotSpots[hotSpot] : TRect{};
}

void CTableDisplayStandIn::mDrawOpeningScreen(CCanvas& canvas, const CGuiSettings&) const
{
    // The title hangs from the buttons' top edge, so it moves with them on a resize. The subtitle
    // uses the same box shifted down by 62 and ends 28 pixels above the buttons.
    const TRect title{m_client.left, m_hotSpots[0].top - 170, m_client.right, m_hotSpots[0].top - 90};
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(kWhite);
    canvas.mSetFont({"Serif", 54, 700});
    canvas.mDrawText(title, "Dravell", NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
    canvas.mSetFont({"", 18, 400});
    canvas.mDrawText(title.mOffset(0, 62), "Practise the bidding conventions of contract bridge",
                     NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);

    const char* labels[2] = {"Lesson Program", "Convention Practice"};
    const char* notes[2] = {"Read the lesson books", "Bid practice deals at the table"};
    for (int spot = 0; spot < 2; ++spot) {
        const TRect r = m_hotSpots[spot];
        const bool pressed = m_pressedHotSpot == spot;
        // The shadow goes first because the button's face covers most of it. A pressed face moves
        // 2 pixels towards the shadow, so the visible edge shrinks from 4 pixels to 2.
        canvas.mFillRect(r.mOffset(4, 4), mRGB(0, 60, 0));
        canvas.mFillRect(pressed ? r.mOffset(2, 2) : r, pressed ? mRGB(235, 225, 180) : kButton);
        canvas.mFrameRect(pressed ? r.mOffset(2, 2) : r, kButtonEdge, 2);
        canvas.mSetTextColor(kBlack);
        canvas.mSetFont({"", 20, 700});
        const TRect text = pressed ? r.mOffset(2, 2) : r;
        canvas.mDrawText({text.left, text.top + 14, text.right, text.top + 48}, labels[spot],
                         NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
        canvas.mSetFont({"", 14, 400});
        canvas.mDrawText({text.left, text.top + 50, text.right, text.bottom - 10}, notes[spot],
                         NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
    }
}

int CTableDisplayStandIn::mHitTestOpeningScreen(int x, int y) const
{
    // Tests the unshifted rectangles, so the 2-pixel move of a pressed button does not change what
    // the point hits.
    for (int spot = 0; spot < 2; ++spot)
        if (m_hotSpots[spot].mContains({x, y}))
            return spot;
    return -1;
}

void CTableDisplayStandIn::mDrawHands(CCanvas& canvas, const TTableSnapshot& table, CGuiSettings& gui, int mode)
{
    // Emptied before each drawing, or mHitTestCard would still find cards at places where they are
    // no longer drawn.
    m_cardSpots.clear();
    canvas.mSetTextBackground(std::nullopt);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        gui.m_handRects[seat] = m_handRects[seat];
        // All 13 entries are reset before the check for a hidden hand, so a hidden or partly
        // played hand leaves no rectangles from an earlier drawing in the settings.
        for (int position = 0; position < 13; ++position)
            gui.m_cardRects[seat][position] = TRect{};
        const TRect r = m_handRects[seat];
        canvas.mSetFont({"", 16, 700});
        canvas.mSetTextColor(kWhite);
        canvas.mTextOut({r.left, r.top}, kSeatNames[static_cast<std::size_t>(seat)]);
        // A hidden hand shows only its seat name; its cards enter neither the hit list nor the
        // settings.
        if (!gui.m_handShown[seat])
            continue;
        // Mode 0 shows the cards as dealt, any other mode those of the current deal.
        const CHand& hand = mode == 0 ? table.m_originalDeal.mHand(seat) : table.m_currentDeal.mHand(seat);
        canvas.mFillRect({r.left, r.top + kLineHeight, r.right, r.bottom}, kPanel);
        canvas.mSetFont({"", 17, 400});
        int position = 0;
        for (int line = 0; line < 4; ++line) {
            const int suit = kSuitsShown[static_cast<std::size_t>(line)];
            const int y = r.top + kLineHeight + 4 + line * kLineHeight;
            int x = r.left + 6;
            canvas.mSetTextColor(SuitColour(suit));
            canvas.mTextOut({x, y}, kSuitSymbols[static_cast<std::size_t>(suit)]);
            x += 22;
            const int holding = hand.m_holdings[suit];
            if (holding == 0) {
                canvas.mSetTextColor(kBlack);
                canvas.mTextOut({x, y}, "\u2014");
            }
            // A holding has one bit per rank, from 4096 for the highest down to 1 for the lowest,
            // so the cards come out high to low. A holding of 4097 draws just the top and bottom
            // ranks. The loop ends when the shift reaches 0.
            for (int rank = 4096; rank >= 1; rank >>= 1) {
                if ((holding & rank) == 0)
                    continue;
                const TCard card{suit, rank};
                const std::string text = card.mRankText();
                // Measured in the font set before the suit loop; the hit rectangle and the next
                // card's place both depend on this width.
                const TSize size = canvas.mTextExtent(text);
                const TRect spot = TRect::mFromSize(x - 2, y, size.cx + 4, kLineHeight);
                canvas.mSetTextColor(kBlack);
                canvas.mTextOut({x, y}, text);
                m_cardSpots.emplace_back(spot, card);
                // The settings hold 13 rectangles per seat, filled in drawing order: spades first,
                // high cards first.
                if (position < 13)
                    gui.m_cardRects[seat][position++] = spot;
                // The spot ends 2 pixels after the text and the next begins 5 after it, so
                // neighbouring cards in a row never overlap.
                x += size.cx + 7;
            }
        }
    }
}

bool CTableDisplayStandIn::mHitTestCard(int x, int y, TCard& card) const
{
    // Searched in drawing order, North's spades first; the first match wins, and card is left
    // untouched when nothing matches.
    for (const auto& [rect, spotCard] : m_cardSpots)
        if (rect.mContains({x, y})) {
            card = spotCard;
            return true;
        }
    return false;
}

TRect CTableDisplayStandIn::mGetHandRect(TPlayer seat) const
{
    return seat >= NORTH && seat <= WEST ? m_handRects[seat] : TRect{};
}

void CTableDisplayStandIn::mDrawInfoPanel(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings&) const
{
    const TRect r = m_infoRect;
    canvas.mFillRect(r, kPanel);
    canvas.mLine({r.left, r.top}, {r.left, r.bottom}, mRGB(90, 90, 90));
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(kBlack);
    int y = r.top + 12;
    // Writes one line and moves y down, so the order of the calls is the layout of the column.
    // Extra spacing is added to y directly.
    auto line = [&](const std::string& text, int weight = 400) {
        canvas.mSetFont({"", 15, weight});
        canvas.mTextOut({r.left + 10, y}, text);
        y += kLineHeight;
    };
    line("Contract", 700);
    const std::string contract = ContractText(table);
    line(contract.empty() ? "-" : contract);
    y += 8;
    line("Tricks", 700);
    line("North/South: " + std::to_string(table.m_tricksWon[0]));
    line("East/West: " + std::to_string(table.m_tricksWon[1]));
    y += 8;
    line("Auction", 700);
    // The calls carry no seat: the first belongs to the dealer and each later one to the next
    // seat, wrapping from West to North.
    TPlayer caller = table.m_dealer;
    for (TCall call : table.m_calls) {
        // Above the three special calls, a bid splits into level and strain: 50 is 3 x 16 + 2,
        // three hearts. Checking the remainder keeps the index within the five symbols; what fits
        // nowhere shows as a question mark.
        std::string text = call == 0   ? "Pass"
                           : call == 1 ? "Dbl"
                           : call == 2 ? "Rdbl"
                           : call >= 16 && call < 133 && call % 16 <= 4
                               ? std::to_string(call / 16) + kSuitSymbols[static_cast<std::size_t>(call % 16)]
                               : "?";
        line(SeatName(caller) + ": " + text);
        caller = (caller + 1) % 4;
        // Stops once another line would run past the bottom of the column.
        if (y > r.bottom - kLineHeight)
            break;
    }
}

void CTableDisplayStandIn::mDrawDealHeader(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings&) const
{
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(kWhite);
    canvas.mSetFont({"", 15, 700});
    // Number 0 prints no deal line; the dealer and vulnerability keep their place 20 pixels down
    // either way.
    if (table.m_oldDealNumber != 0)
        canvas.mTextOut({m_headerRect.left, m_headerRect.top}, "Deal " + std::to_string(table.m_oldDealNumber));
    canvas.mSetFont({"", 14, 400});
    canvas.mTextOut({m_headerRect.left, m_headerRect.top + 20},
                    "Dealer: " + SeatName(table.m_dealer) + "   Vul: " + VulnerabilityText(table));
}

void CTableDisplayStandIn::mDrawTrick(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings&) const
{
    // Between tricks, when the current one has no cards, the last trick stays on show with its own
    // leader.
    const bool current = !table.m_trick.empty();
    const std::vector<TCard>& cards = current ? table.m_trick : table.m_lastTrick;
    const TPlayer leader = current ? table.m_trickLeader : table.m_lastTrickLeader;
    if (cards.empty() || leader < NORTH || leader > WEST)
        return;
    const TRect r = m_trickRect;
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // Indexed by seat, so each card lies on the side of the player who played it: top, right,
    // bottom, left.
    const TPoint places[4] = {{cx - 24, r.top + 6}, {r.right - 58, cy - 12}, {cx - 24, r.bottom - 34}, {r.left + 10, cy - 12}};
    canvas.mSetFont({"", 18, 700});
    canvas.mSetTextBackground(std::nullopt);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Cards are stored in playing order from the leader. With East (1) leading, the third card
        // gives (1 + 2) % 4 = 3, West.
        const TPlayer seat = (leader + static_cast<int>(i)) % 4;
        const TPoint p = places[seat];
        canvas.mFillRect(TRect::mFromSize(p.x - 4, p.y - 2, 52, 28), kWhite);
        canvas.mFrameRect(TRect::mFromSize(p.x - 4, p.y - 2, 52, 28), mRGB(90, 90, 90));
        canvas.mSetTextColor(SuitColour(cards[i].suit));
        canvas.mTextOut(p, CardText(cards[i]));
    }
}

void CTableDisplayStandIn::mDrawTurnIndicator(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings&) const
{
    const TPlayer seat = table.m_seatToAct;
    if (seat < NORTH || seat > WEST)
        return;
    const TRect r = m_handRects[seat];
    // Has to be the font mDrawHands uses for the seat names: the measured width puts the marker 8
    // pixels after the name.
    canvas.mSetFont({"", 16, 700});
    const TSize name = canvas.mTextExtent(kSeatNames[static_cast<std::size_t>(seat)]);
    canvas.mSetTextColor(mRGB(255, 230, 0));
    canvas.mTextOut({r.left + name.cx + 8, r.top}, "\u25C0 to play");
}
