#pragma once

// The links of the README and of docs/*.md, checked as the repository's web
// view shows the pages: a link to a file of the checkout leads to a file or
// folder that exists, and a link to a heading of a Markdown page
// ("guide.md#saved-deals", "#tests") to a heading that page has, named as
// the web view names it. Links to web pages are not followed; links inside
// code (fenced or indented blocks, code spans) are no links, and "#" lines
// inside code are no headings.

#include <filesystem>
#include <string>
#include <vector>

namespace NDocLinks {

struct TReport {
    // "README.md:12: docs/x.md leads to no file", one line a fault.
    std::vector<std::string> m_faults;
    int m_linksChecked = 0;
};

// The README and docs/*.md of the checkout. A checkout whose pages hold no
// link at all is a fault too: nothing would have been checked.
TReport mCheck(const std::filesystem::path& root);

// The anchors of a Markdown page's headings, in order: the heading's text
// as it shows, in lower case, without punctuation (letters, marks, digits,
// "_", "-" and blanks stay), each blank a hyphen; a name already given gets
// "-1", "-2" and so on.
std::vector<std::string> mHeadingAnchors(const std::string& markdown);

} // namespace NDocLinks
