// The lesson-book page format and the rich-text markup on arbitrary text:
// the input is read as a whole book in both 1NT ranges, as a question part
// and a table part, and as the markup of a text page. Nothing may crash or
// hang, and what the pages hold must stay within their meaning: calls that
// are calls, cards that are cards.

#include "fuzz/FuzzSupport.h"
#include "lessonbook/QELDoc.h"
#include "lessonbook/RichTextRenderer.h"
#include "model/Call.h"

#include <bit>
#include <cstdint>
#include <string_view>

namespace {

using fuzz::Require;

bool IsPageCall(TCall call)
{
    if (call == NO_CALL || call == QUESTION_MARK_CALL || call == PASS || call == DOUBLE || call == REDOUBLE)
        return true;
    return IsBid(call);
}

void CheckDeal(const CDeal& deal)
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const CHand& hand = deal.mHand(seat);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            Require(hand.m_holdings[suit] >= 0 && hand.m_holdings[suit] <= WHOLE_SUIT);
            Require(hand.m_lengths[suit] == std::popcount(static_cast<unsigned>(hand.m_holdings[suit])));
        }
    }
}

void CheckPage(const CSnapshot& page)
{
    CheckDeal(page.m_deal);
    CheckDeal(page.m_markedDeal);
    Require(page.m_dealer >= NORTH && page.m_dealer <= NOBODY);
    Require(page.m_vulnerability >= 0 && page.m_vulnerability <= VULNERABILITY_NOT_GIVEN);
    for (int i = 0; i < MAX_CALLS; ++i) {
        Require(IsPageCall(page.m_auction[i]));
        Require(page.m_markedCalls[i] == NO_CALL || page.m_markedCalls[i] == page.m_auction[i]);
    }
    CTextRunList runs;
    CRichTextRenderer::mRender(page.m_text, CTextStyle(), runs, ALIGN_LEFT, 16);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int minimum : {15, 16})
        for (const CSnapshot& page : CQELDoc::mParseBook(text, minimum))
            CheckPage(page);

    CSnapshot parts;
    CQELDoc::mParseInputPage(text, parts);
    CQELDoc::mParseTablePage(text, parts, 15);
    CheckPage(parts);

    CTextRunList runs;
    CRichTextRenderer::mRender(text, CTextStyle(), runs, ALIGN_CENTER, 15);
    for (const CTextRun& run : runs)
        Require(!run.m_text.empty() || text.find('&') != std::string_view::npos);
    return 0;
}
