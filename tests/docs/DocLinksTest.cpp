// The check of the README's and docs/' links: headings named as the web
// view names them, and each fault found in a small checkout of its own.

#include "tools/doclinks/DocLinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(DocLinks, HeadingsAreNamedAsTheWebViewNamesThem)
{
    const struct {
        const char* m_markdown;
        std::vector<std::string> m_anchors;
    } cases[] = {
        {"# Tests", {"tests"}},
        {"## What the system does *not* do", {"what-the-system-does-not-do"}},
        {"## Über die Töne", {"über-die-töne"}},
        {"## Piñata, 1NT & more: 15–17!", {"piñata-1nt--more-1517"}},
        {"## `make test` and __you__ ##", {"make-test-and-you"}},
        {"## snake_case_name", {"snake_case_name"}},
        {"### See [the guide](guide.md)", {"see-the-guide"}},
        {"##### C# ##", {"c"}},
        {"Underlined\n==========\n\nAnother\n---", {"underlined", "another"}},
        // A name given already is numbered, never twice the same.
        {"## Setup\n## Setup\n## Setup-1\n## Setup", {"setup", "setup-1", "setup-1-1", "setup-2"}},
        // Code is no heading, nor is a "#" without a blank after it.
        {"```\n# Fenced\n```\n~~~~\n## Tilde fenced\n~~~~\n    # Indented\n#NoBlank", {}},
        {"- an item\n\n      # code in the item\n\n## After", {"after"}},
        {"A paragraph\n    # goes on here", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NDocLinks::mHeadingAnchors(c.m_markdown), c.m_anchors) << c.m_markdown;
}

TEST(DocLinks, EachFaultIsFoundWithItsPageAndLine)
{
    const std::filesystem::path fixtures(KELVARY_DOC_FIXTURES);
    const struct {
        const char* m_checkout;
        std::vector<std::string> m_faults;
        int m_checked;
    } cases[] = {
        {"good", {}, 11},
        {"broken",
         {"README.md:3: docs/missing.md leads to no file",
          "README.md:3: docs/page.md#no-such-heading names no heading of docs/page.md",
          "README.md:4: ../good/README.md leads out of the checkout"},
         3},
        {"fenced", {"README.md:3: docs/page.md#inside-a-fence names no heading of docs/page.md"}, 1},
        {"duplicates", {"README.md:3: docs/page.md#setup-2 names no heading of docs/page.md"}, 2},
        {"nonascii", {"README.md:3: docs/page.md#ber-die-tne names no heading of docs/page.md"}, 2},
        {"nolink", {"no link to check in README.md and docs/*.md of " + (fixtures / "nolink").string()}, 0},
    };
    for (const auto& c : cases) {
        const NDocLinks::TReport report = NDocLinks::mCheck(fixtures / c.m_checkout);
        EXPECT_EQ(report.m_faults, c.m_faults) << c.m_checkout;
        EXPECT_EQ(report.m_linksChecked, c.m_checked) << c.m_checkout;
    }
}

} // namespace
