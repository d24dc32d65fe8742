#pragma once

// Printing to a PDF file the way a user does, for the desktop printing
// tests: the print dialog opens as the user left it who chose its "Print to
// File" printer with the file as its output, and its Print button is
// pressed as soon as it can be.

#include "platform/ui/EndRequest.h"
#include "tests/wx/DravAtTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace smoke {

// The PDF file is whole: its end is written.
inline bool PdfWritten(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.size() > 1000 && bytes.find("%%EOF", bytes.size() - 64) != std::string::npos;
}

// The file is removed, print() sets the printing going, and the print
// dialog's Print is pressed (a dialog that never comes is a failure). The
// printing is over when the file is written and its modal run has ended:
// then(written) follows, written false when the wait ran out first.
inline void PrintToPdf(const char* smoke, CWxBackend& wx, const std::filesystem::path& file,
                       const std::function<void()>& print, std::function<void(bool written)> then)
{
    std::filesystem::remove(file);
    wx.mPrintToPdf(file.string());
    auto printer = std::make_shared<std::optional<std::string>>();
    const int modal = CEndRequest::mOpenModalWindows();
    WhenReady(
        [&wx, printer] {
            if (!*printer)
                *printer = wx.mPressPrint();
            return printer->has_value();
        },
        [smoke, &wx, file, printer, then = std::move(then), modal](bool pressed) {
            wx.mPrintToPdf("");
            if (!pressed)
                Fail(smoke, "no print dialog could print " + file.filename().string());
            else
                std::fprintf(stderr, "%s: %s printed on \"%s\" in the print dialog\n", smoke,
                             file.filename().c_str(), printer->value().c_str());
            WhenReady([file, modal] { return PdfWritten(file) && CEndRequest::mOpenModalWindows() <= modal; },
                      then);
        });
    print();
}

} // namespace smoke
