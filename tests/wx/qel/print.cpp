// QEL's File > Print on a question page of a delivered lesson book, as a
// user prints it to a PDF file: the print dialog opens as the user left it
// who chose its "Print to File" printer with a file in the pictures folder,
// and its Print button is pressed. The page is printed as the reader sees
// it: the text of the PDF (pdftotext) holds the question and every answer
// beside the text pane's words (qel_question.pdf, and its page drawn as
// qel_question-1.png where pdftoppm is installed).
//
//   wx_qel_print_smoke <pictures folder> <program folder>
//
// Exits with 1 when the page is not printed whole, 77 without pdftotext.

#include "lessonbook/views/QELMainFrame.h"
#include "tests/wx/qel/DesktopSteps.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr const char* kSmoke = "wx_qel_print_smoke";
constexpr int kPollMs = 100;
constexpr int kPatienceMs = 30000;

// Runs step once ready holds, or with false once the patience is spent.
void WhenReady(std::function<bool()> ready, std::function<void(bool)> step, int waited = 0)
{
    if (waited >= kPatienceMs || ready()) {
        step(ready());
        return;
    }
    CWx::mRunLater(kPollMs, [ready, step, waited] { WhenReady(ready, step, waited + kPollMs); });
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PDF file is whole: its end is written.
bool Written(const std::filesystem::path& file)
{
    const std::string bytes = ReadFile(file);
    return bytes.size() > 1000 && bytes.find("%%EOF", bytes.size() - 64) != std::string::npos;
}

// The text of the PDF, its lines joined by blanks.
std::string TextOf(const std::filesystem::path& pdf)
{
    const std::filesystem::path text = pdf.parent_path() / (pdf.stem().string() + ".txt");
    std::filesystem::remove(text);
    if (std::system(("pdftotext -raw '" + pdf.string() + "' '" + text.string() + "'").c_str()) != 0)
        return {};
    std::string words = ReadFile(text);
    for (char& c : words)
        if (c == '\n' || c == '\r')
            c = ' ';
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_qel_print_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "%s: pdftotext (poppler-utils) is not installed: skipped\n", kSmoke);
        return 77;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path pdf = folder / "qel_question.pdf";
    smoke::TQELRun how;
    how.m_smoke = kSmoke;
    how.m_steps = [&pdf](CWxBackend& backend, CQELMainFrame& frame) {
        return std::vector<smoke::TQELStep>{
            {"the question page",
             [&frame] {
                 if (frame.mDoc().mOpenBook("StaymanDemo.qel", "bidQuiz")) {
                     frame.mLayoutCurrentPage(false);
                     frame.mUpdateAllViews();
                 }
             },
             [&frame] {
                 const CSnapshot* page = frame.mDoc().mCurrentSnapshot();
                 return page != nullptr && page->m_name == "bidQuiz" ? std::string()
                                                                      : std::string("the page did not open");
             }},
            // File > Print, the dialog's Print pressed as soon as it can be.
            {"printed",
             [&backend, &frame, &pdf] {
                 std::filesystem::remove(pdf);
                 backend.mPrintToPdf(pdf.string());
                 auto pressed = std::make_shared<bool>(false);
                 WhenReady([&backend, pressed] { return *pressed = *pressed || backend.mPressPrint().has_value(); },
                           [](bool) {});
                 frame.mExecuteCommand(NQELCmd::FilePrint);
             },
             [&pdf] { return Written(pdf) ? std::string() : "nothing printed to " + pdf.string() + " yet"; }},
            {"the printed text",
             [] {},
             [&backend, &pdf] {
                 backend.mPrintToPdf("");
                 if (!Written(pdf))
                     return "nothing printed to " + pdf.string();
                 const std::string text = TextOf(pdf);
                 std::string missing;
                 const std::array<const char*, 8> expected = {
                     "Partner opens 1NT and the next player passes.", "What do you bid?", "Pass", "2♣", "2♥", "2NT",
                     "3NT", "Ask with 2♣ when you hold a four-card major"};
                 for (const char* words : expected)
                     if (text.find(words) == std::string::npos)
                         missing += std::string(missing.empty() ? "" : ", ") + "\"" + words + "\"";
                 if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
                     std::system(("pdftoppm -r 50 -png '" + pdf.string() + "' '" + (pdf.parent_path() / pdf.stem()).string()
                                  + "'")
                                     .c_str());
                 return missing.empty() ? std::string() : "the print lacks " + missing + "; it reads: " + text;
             }},
        };
    };
    return smoke::RunQEL(argc, argv, folder, argv[2], how);
}
