// The lesson-book page format and the rich-text markup on arbitrary text:
// the input is checked as a decoded book (and again with a later reader's
// tags put in), read as a whole book in both 1NT ranges, as a question part
// and a table part, and as the markup of a text page, which is then laid
// out in a narrow and a wide area. Nothing may crash or hang, and what the
// pages hold must stay within their meaning: calls that are calls, cards
// that are cards, pieces of text that are not empty.

#include "fuzz/FuzzSupport.h"
#include "lessonbook/QELDoc.h"
#include "lessonbook/RichTextRenderer.h"
#include "model/Call.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Require;

// Every character as wide as its font's point size, every font 12 high.
class CFixedMeasurer final : public ITextMeasurer {
public:
    void mSelectFont(const CTextStyle& style) override
    {
        m_width = style.m_pointSize >= 1 && style.m_pointSize < 100 ? static_cast<int>(style.m_pointSize) : 10;
    }
    void mSelectDefaultFont() override { m_width = 10; }
    TSize mTextExtent(std::string_view text) override
    {
        int characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return {m_width * characters, 12};
    }
    int mAscent() override { return 10; }

private:
    int m_width = 10;
};

void CheckLayout(const CTextRunList& runs)
{
    for (const TRect area : {TRect{0, 0, 60, 400}, TRect{10, 20, 800, 600}}) {
        CTextRunList input = runs;
        CTextRunList output;
        std::vector<std::size_t> links;
        CFixedMeasurer measurer;
        const int margin = CRichTextRenderer::mLayout(measurer, input, output, area, &links);
        CRichTextRenderer::mAlignLines(output, 0, area.right, margin);
        for (const CTextRun& piece : output)
            Require(!piece.m_text.empty());
        for (std::size_t index : links)
            Require(index < output.size() && output[index].mIsLink());
    }
}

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
    // The check of a damaged book names a fault or passes the text. A text
    // that passes passes still with a later reader's tag at the start of
    // each text part: a tag this reader does not know is no damage.
    if (const std::optional<std::string> fault = CQELDoc::mMarkupFault(text)) {
        Require(!fault->empty());
    } else {
        constexpr std::string_view kPart = "<textpage>";
        std::string later(text);
        for (std::size_t at = later.find(kPart); at != std::string::npos; at = later.find(kPart, at + 1))
            later.insert(at + kPart.size(), "<later since=\"2\" draft>");
        Require(!CQELDoc::mMarkupFault(later));
    }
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
    CheckLayout(runs);
    return 0;
}
