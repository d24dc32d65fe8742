// Damaged lesson books are refused: a decoded text that breaks the book's
// own markup names its fault, and a real book with bytes flipped inside
// its coded text is refused with its file and the reason, while every
// delivered book opens, and so does a book with tags this reader does not
// know.

#include "lessonbook/QELDoc.h"

#include "platform/SettingsStore.h"
#include "practice/HuffPuff.h"
#include "practice/HuffmanEncoder.h"

#include "tests/lessonbook/DeliveredBook.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A page of the delivered books' shape around the parts given.
std::string Page(const std::string& parts, const std::string& header = "name=\"one\"")
{
    // The parts and the header are pasted in unchanged, so a case can break either one. The
    // closing line break lets several pages be joined into one book by plain concatenation.
    return "<snapshot " + header + ">\r\n<col_1 = 55><col_2 = 45><row_1 = 0><row_2 = 100>\r\n" + parts
           + "\r\n</snapshot>\r\n";
}

// East's hand is given in two variants inside one hand tag. The second has twelve cards, one fewer
// than the first, and must still pass: the markup check looks at the characters of a hand, not at
// the number of cards.
const std::string kTable = "<tablepage>\r\n<dealer n>\r\n<vul both>\r\n<hand n>kq75.aj8.ak72.74</hand>\r\n"
                           "<hand e><ntminis15>j8.q95.t64.at863</ntminis15><ntminis16>j8.q95.t64.at86</ntminis16>"
                           "</hand>\r\n<hand s>!a!t!9!4.742.qj95.k9</hand>\r\n<hand w>632.kt63.83.qj52</hand>\r\n"
                           "<auction>1n p 2c! p ?</auction>\r\n</tablepage>";
// The answers are numbered 1, 2 and 4: a gap is accepted as long as the numbers rise. An answer 2
// followed by 1 is among the broken cases below.
const std::string kQuestion = "<inputpage>\r\n<q>Partner opens 1NT. What do you bid?</q>\r\n"
                              "<radio 1=Pass>Too weak a pass.</radio>\r\n<radio 2=2♣>Right.<next></radio>\r\n"
                              "<radio 4=3NT>Ask first.</radio>\r\n</inputpage>";

TEST(BookCheckTest, SoundBooksPass)
{
    // An empty text and one of white space alone count as sound although they hold no page. Other
    // text without a page is a fault, as the broken cases show.
    const std::vector<std::string> sound = {
        "",
        " \r\n",
        Page("<textpage>Plain text.</textpage>"),
        Page(kTable + "\r\n" + kQuestion + "\r\n<textpage>Both parts.</textpage>",
             "name=\"deal\" descriptionofsnapshot=\"Stayman\" practicecommandkey=\"8192\" alwaysvisible=\"false\" "
             "AdvanceOnPractice=\"next\""),
        // Every tag of the text pages, in any case, and the range's macros.
        Page("<textpage><center><font size=\"7\" face=\"Arial\" color=\"Navy\"><B>Title</b></font></center>"
             "<p align=\"right\">A <i>b</i> <em>c</em> <u>d</u> <s>e</s> <strong>f</strong><br>"
             "<a href=\"TOCDemo.qel\" anchor=\"toc\">Contents</a> <A anchor=next>on</a></p><p>"
             "<NT_RANGE> <nt_range_with_dash> <NT_MIN> <NT_MAX> <NT_MATH range=\"max\" addntvalueto=\"7\"> "
             "&lt;&amp;&gt;</textpage>"),
        // Pages without layout, and with only some of it.
        "<snapshot name=\"a\">\n<textpage>Page a</textpage>\n</snapshot>\n",
        "<snapshot>\n<col_1 = 40><row_2 = 70>\n<textpage>Text</textpage>\n</snapshot>",
    };
    // A sound text gives an empty optional; a fault would come back as its description.
    for (const std::string& text : sound)
        EXPECT_EQ(CQELDoc::mMarkupFault(text), std::nullopt) << text;
}

// A book written for a later reader: tags this reader does not know, with
// attributes of any name, alone or in pairs, in the text, between the
// parts of a page, of a question and of a table; the page reader ignores
// them, and the book opens.
TEST(BookCheckTest, TagsThisReaderDoesNotKnowPass)
{
    // Each entry must be exactly one page, because the page count at the end is compared with the
    // number of entries. Unknown tags may stay open here, as hr and note do, while a known tag
    // such as font left open is a fault in the next test.
    const std::vector<std::string> later = {
        Page("<textpage><blink>x</blink> <sup>2</sup><hr><img src=\"deal.bmp\" width=40 alt='x'><br clear=all>"
             "<NT_MID> <NT_MATH range=\"max\" times=\"2\"> <b class=\"x\">b</b> <font weight=\"bold\">w</font>"
             "<a href=\"TOCDemo.qel\" title=\"Contents\" anchor=\"toc\">c</a> <p align=\"left\" indent=2>p</p>"
             "<Later>a</later></textpage>"),
        Page("<textpage>x</textpage>\r\n<soundpage>\r\n<play file=\"1NT.wav\"> <b>Listen</b>\r\n</soundpage>\r\n<note>"),
        Page("<textpage>x</textpage>", "name=\"one\" level=\"2\" keywords=\"stayman transfers\" draft"),
        Page("<tablepage><contract 4s><hand n>kq75.aj8.ak72.74</hand><hand e><ntminis14>j8.q95.t64.at863</ntminis14>"
             "<ntminis15>j8.q95.t64.at863</ntminis15></hand><lead>the <b>spade</b> queen</lead>"
             "<auction>1n p 2c! p ?</auction><result>4S=</result></tablepage>"),
        Page("<inputpage><hint>Count your points.</hint><q>Partner opens <b>1NT</b>. <img src=x></q>"
             "<radio 1=Pass>Too <i>weak</i>.<explain>8 points</explain></radio>"
             "<radio 2=2♣>Right.<next><sound file=\"right.wav\"></radio></inputpage>"),
    };
    // The pages are checked one by one and also gathered here, so that the same text then goes
    // through the encoder, the file and the reader.
    std::string book;
    for (const std::string& text : later) {
        EXPECT_EQ(CQELDoc::mMarkupFault(text), std::nullopt) << text;
        book += text;
    }

    // The whole book opens in the reader, every page of it.
    test::CTempDir dir;
    CSettingsStore settings(dir / "QEL.ini");
    // An output stream creates a file but not its directories, so they have to exist before the
    // book is written.
    std::filesystem::create_directories(dir / "program" / "data");
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the reader opens it. Binary mode keeps the coded bytes from being changed as
    // line ends.
    std::ofstream(dir / "program" / "data" / "Later.qel", std::ios::binary) << CHuffmanEncoder::mEncode(book);
    test::CSilentHost host;
    CQELDoc doc(dir / "program", settings, host);
    EXPECT_TRUE(doc.mOpenBook("Later.qel", {}));
    // The message after the arrows is evaluated only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(host.m_messages.empty()) << host.m_messages.front();
    // A page lost or split by an unknown tag would show here, even if the book opened without a
    // message.
    EXPECT_EQ(doc.mPageCount(), static_cast<int>(later.size()));
}

TEST(BookCheckTest, BrokenMarkupIsNamed)
{
    struct TCase {
        std::string m_text;
        std::string m_fault;
    };
    // Faults are named by page, counted from 1, and quote the tag as it was read. A tag ends at
    // the first closing bracket even inside an open quotation mark, so the one with the unclosed
    // "max" is quoted up to that bracket; one that meets a new opening bracket first counts as not
    // closed. The tags of a question must be in lower case, so a capital Q is out of place,
    // whereas a capital B in running text passes.
    const std::vector<TCase> cases = {
        // What a damaged book showed as text.
        {Page("<textpage><font color=\"Navy\"><u><a anchor=\"BidStart\">1.</a></u></font>\r\n"
              "hor=\"contents\"e w-></textpage>"),
         "page 1: a \">\" stands outside a tag"},
        {Page("<textpage>Stayman</ff h>and more</textpage>"), "page 1: the tag </ff h> is not well-formed"},
        {Page("<textpage>Stayman</ff h</textpage>"), "page 1: a tag is not closed: </ff h>"},
        {Page("<textpage>x</blink></textpage>"), "page 1: the tag </blink> closes nothing"},
        {Page("<textpage><blink>x</b></textpage>"), "page 1: the tag </b> closes nothing"},
        {Page("<textpage><NT_RANGE=></textpage>"), "page 1: the tag <NT_RANGE=> is not well-formed"},
        {Page("<textpage><NT_MATH range=\"max></textpage>"), "page 1: the tag <NT_MATH range=\"max> is not well-formed"},
        {Page("<textpage><3 b></textpage>"), "page 1: the tag <3 b> is not well-formed"},
        {Page("<textpage><font color=\"red>x</font></textpage>"),
         "page 1: the tag <font color=\"red> is not well-formed"},
        {Page("<textpage><font color=\"red\"size=1>x</font></textpage>"),
         "page 1: the tag <font color=\"red\"size=1> is not well-formed"},
        {Page("<textpage><font =\"red\">x</font></textpage>"), "page 1: the tag <font =\"red\"> is not well-formed"},
        {Page("<textpage><font color=>x</font></textpage>"), "page 1: the tag <font color=> is not well-formed"},
        {Page("<textpage>a <b and < c</textpage>"), "page 1: a tag is not closed: <b and >"},
        {Page("<textpage><font color=\"red\">♥</textpage>"), "page 1: a tag of the text is not closed within its part"},
        {Page("<textpage>♥</font></textpage>"), "page 1: the tag </font> closes nothing"},
        {Page("<textpage><a anchor=\"x\"><a anchor=\"y\">y</a></a></textpage>"),
         "page 1: a link opens inside another: <a anchor=\"y\">"},
        // The page's frame.
        {Page("<textpage>x</textpage>", "name=\"one"), "page 1: the page's header <snapshot name=\"one> is not well-formed"},
        {"<snapshpt name=\"a\">\n<textpage>x</textpage>\n</snapshot>",
         "page 1: the page does not begin with its header but with <snapshpt name=\"a\">"},
        {Page("<textpage>x</textpage> stray"), "page 1: the page holds text outside its parts"},
        {Page("<textpage>x</textpage><textpage>y</textpage>"), "page 1: the page holds a second part <textpage>"},
        {Page("<textpage>x"), "page 1: the part <textpage> is not closed"},
        {"<snapshot>\n<col_1 = 5><textpage>x</textpage><row_2 = 5>\n</snapshot>",
         "page 1: the layout tag <row_2 = 5> stands behind a part"},
        {"<snapshot>\n<col_1 = 4O>\n</snapshot>", "page 1: the page holds the tag <col_1 = 4O> out of its place"},
        {Page("<textpage>x</textpage>") + "<snapshot>\n<textpagf>y</textpage>\n</snapshot>",
         "page 2: the page holds text outside its parts"},
        {Page("<textpage>x</textpage></textpagf>"), "page 1: the page holds the tag </textpagf> out of its place"},
        {Page("<later>a <b>b</later>"), "page 1: a tag of the text is not closed within its part"},
        {Page("<textpage>x</textpage>") + "trailing", "text follows its last page"},
        {"Text without any page.", "it holds no page"},
        // The table and the question.
        {Page("<tablepage><hand n>kq75.aj8.ak7z.74</hand></tablepage>"), "page 1: a hand holds a character that is no card"},
        {Page("<tablepage><auction>1n p 2c q</auction></tablepage>"), "page 1: an auction holds a character that is no call"},
        {Page("<tablepage><hand n>akq</tablepage>"), "page 1: the table part ends inside a hand or the auction"},
        {Page("<tablepage><hand x>akq</hand></tablepage>"), "page 1: the table part holds the tag <hand x> out of its place"},
        {Page("<tablepage><hanf n>akq</hand></tablepage>"), "page 1: the table part holds text outside its tags"},
        {Page("<tablepage><hand n>ak<later>q</hand></tablepage>"),
         "page 1: the table part holds the tag <later> out of its place"},
        {Page("<tablepage><auction>1n <alert>p</auction></tablepage>"),
         "page 1: the table part holds the tag <alert> out of its place"},
        {Page("<inputpage><radio 2=a>b</radio><radio 1=c>d</radio></inputpage>"),
         "page 1: the question part holds the tag <radio 1=c> out of its place"},
        {Page("<inputpage><q>Why?</q> stray <radio 1=a>b</radio></inputpage>"),
         "page 1: the question part holds text outside its question and answers"},
        {Page("<inputpage><q>Why?</inputpage>"), "page 1: the question part ends inside its question or an answer"},
        {Page("<inputpage><q>Why?</q><radio 1=a>b<q>c</q></radio></inputpage>"),
         "page 1: the question part holds the tag <q> out of its place"},
        {Page("<inputpage><Q>Why?</Q></inputpage>"), "page 1: the question part holds the tag <Q> out of its place"},
    };
    // The whole description is compared, so the wording and the page number are fixed as well as
    // the fact of a fault. A change of any message in the checker must be repeated in the table
    // above.
    for (const TCase& c : cases)
        EXPECT_EQ(CQELDoc::mMarkupFault(c.m_text), c.m_fault) << c.m_text;

    // Bytes that are no text.
    const std::string cut = Page("<textpage>caf\xC3(</textpage>");
    // The byte C3 opens a two-byte character in UTF-8, and the bracket after it cannot continue
    // one. The fault names an offset in the whole text, counted from 0, instead of a page, so the
    // header and layout that Page puts in front are included in the count.
    EXPECT_EQ(CQELDoc::mMarkupFault(cut),
              "a byte at offset " + std::to_string(cut.find('\xC3')) + " is no character of a text");
    // Carriage returns and line feeds, which Page itself writes, are accepted; the character 1 is
    // not. The hexadecimal escape ends at the opening bracket, which is no hexadecimal digit.
    const std::string control = Page("<textpage>a\x01</textpage>");
    EXPECT_EQ(CQELDoc::mMarkupFault(control),
              "a control character stands at offset " + std::to_string(control.find('\x01')));
}

// A file that cannot be opened gives an empty string, not an error; the caller's check of the size
// stops the test in that case.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the directory itself, not at those below it, and gives the books in no fixed order, so
// the tests must not depend on which comes first. A missing directory throws.
std::vector<fs::path> DeliveredBooks()
{
    std::vector<fs::path> books;
    for (const auto& entry : fs::directory_iterator(fs::path(KELVARY_DIST_DIR) / "data"))
        if (CQELDoc::mIsBookFile(entry.path()))
            books.push_back(entry.path());
    return books;
}

TEST(BookCheckTest, EveryDeliveredBookOpens)
{
    const std::vector<fs::path> books = DeliveredBooks();
    // Without this lower limit, an almost empty directory would let the loop below pass with
    // little or nothing checked.
    ASSERT_GE(books.size(), 7u);
    test::CTempDir dir;
    CSettingsStore settings(dir / "QEL.ini");
    for (const fs::path& book : books) {
        // A new host for each book keeps the messages of one from being counted against the next.
        test::CSilentHost host;
        // The books are read where they are delivered, while the settings file lies in the
        // temporary directory.
        CQELDoc doc(KELVARY_DIST_DIR, settings, host);
        EXPECT_TRUE(doc.mOpenBook(book.filename().string(), {})) << book;
        EXPECT_TRUE(host.m_messages.empty()) << host.m_messages.front();
        EXPECT_GT(doc.mPageCount(), 5) << book;
    }
}

// Every delivered book with one byte in fifty flipped in its coded text
// (the second half of the file, well behind the code tree at its start,
// and before the padding count at its end) is refused, named with its
// file and why, and the book open before stays open.
TEST(BookCheckTest, BooksWithFlippedBytesAreRefused)
{
    test::CTempDir dir;
    CSettingsStore settings(dir / "QEL.ini");
    const fs::path data = dir / "program" / "data";
    fs::create_directories(data);
    const fs::path contents = fs::path(KELVARY_DIST_DIR) / "data" / "TOCDemo.qel";
    // An intact book is needed beside the damaged ones, to be open when each of them is refused.
    fs::copy_file(contents, data / "TOCDemo.qel");
    for (const fs::path& book : DeliveredBooks()) {
        std::string bytes = ReadBytes(book);
        // Makes sure that the second half is long enough for many flips: more than 1000 bytes give
        // at least 20 of them.
        ASSERT_GT(bytes.size(), 2000u) << book;
        // For 3001 bytes the flips fall at 1500, 1550 and so on up to 2950, thirty in all, and the
        // last two bytes are left alone. The position also picks the bit: 1500 % 8 is 4, so bit 4
        // is flipped there. The damage is thus the same on every run.
        for (std::size_t at = bytes.size() / 2; at + 2 < bytes.size(); at += 50)
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (at % 8)));
        // The prefix keeps a damaged copy of TOCDemo.qel from overwriting the intact one in the
        // same directory.
        const fs::path damaged = data / ("Damaged" + book.filename().string());
        std::ofstream(damaged, std::ios::binary) << bytes;

        test::CSilentHost host;
        CQELDoc doc(dir / "program", settings, host);
        // Has to succeed before the damaged book is tried, or the last check of this loop would
        // say nothing about a book staying open.
        ASSERT_TRUE(doc.mOpenBook("TOCDemo.qel", {}));
        EXPECT_FALSE(doc.mOpenBook(damaged.filename().string(), {})) << book;
        // Stops the test unless there is exactly one message, since front() below needs one.
        ASSERT_EQ(host.m_messages.size(), 1u) << book;
        const std::string& message = host.m_messages.front();
        // Only the beginning is compared, because the reason after it depends on where the flips
        // fell in that book.
        EXPECT_TRUE(message.starts_with("File cannot be opened!\n\n" + damaged.string() + ": the book is damaged: "))
            << message;
        EXPECT_EQ(doc.mCurrentBook(), "TOCDemo.qel");
    }
}

// The same damage where it leaves the text well-formed UTF-8: one byte in
// fifty of each delivered book's decoded text changed to another printable
// ASCII character. The broken words pass; the broken markup does not.
TEST(BookCheckTest, DamageThatKeepsTheCharactersBreaksTheMarkup)
{
    for (const fs::path& book : DeliveredBooks()) {
        // Works on the decoded text directly, so that neither the decoder nor the opening of a
        // file can be what refuses the damage.
        std::string text = CHuffPuff::mDecodeFile(book);
        // The undamaged text must be free of faults first; otherwise a fault found later could not
        // be put down to the changes.
        ASSERT_EQ(CQELDoc::mMarkupFault(text), std::nullopt) << book;
        for (std::size_t at = 25; at < text.size(); at += 50) {
            // The change is made only if the old and the new character both lie from 0x20 to 0x7E.
            // Line ends and the bytes of multi-byte characters therefore stay as they are, and a
            // flip that would give 0x7F is dropped.
            const char changed = static_cast<char>(text[at] ^ (1 << (at % 5)));
            if (text[at] >= 0x20 && text[at] < 0x7F && changed >= 0x20 && changed < 0x7F)
                text[at] = changed;
        }
        const std::optional<std::string> fault = CQELDoc::mMarkupFault(text);
        // Must stop the test when there is no fault, since the next line dereferences the
        // optional.
        ASSERT_TRUE(fault.has_value()) << book;
        // A fault named by page comes from the markup; one about a bad byte or a control character
        // would begin with "a" and an offset, and would mean that the characters had been damaged
        // after all.
        EXPECT_TRUE(fault->starts_with("page ")) << *fault;
    }
}

} // namespace
