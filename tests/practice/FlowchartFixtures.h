#pragma once

// Small hand-written flowchart drawings for the tests of the browser's
// model and windows, and the catalogue they are read under.

#include "practice/FlowchartScreen.h"

#include <array>
#include <string>
#include <vector>

namespace test::flowchart {

inline const TFlowchartCatalogue kCatalogue = {
    {"Opening", "Deciding on an Opening Bid"},
    {"AOpening", "Deciding on an Opening Bid (Acol)"},
    {"LOpening", "Deciding on an Opening Bid (La Majeure Cinquième)"},
    {"FOpening", "Deciding on an Opening Bid (Forum D)"},
    {"Overcall", "Bidding or Doubling After an Opening Bid on Your Right"},
    {"RespSuit", "Responding to an Opening Suit Bid"},
    {"RespNT", "Responding to an Opening No Trump Bid"},
    {"Stayman", "Rebidding After a Response to Stayman 2C"},
};

// A drawing file: box texts as {lines, commentary, link}, boxes as
// "text column row yes no", pieces of line as "entry exit column row".
struct TText {
    std::vector<std::string> m_lines;
    std::string m_link = {};
};

inline std::string Drawing(const std::vector<TText>& texts, const std::vector<std::array<int, 5>>& boxes,
                    const std::vector<std::array<int, 4>>& lines, const std::vector<std::string>& intro = {"Intro"})
{
    std::string out = "head\nhead\n" + std::to_string(intro.size()) + "\n";
    for (const auto& line : intro)
        out += line + "\n";
    out += std::to_string(texts.size()) + "\n";
    for (const TText& text : texts) {
        out += std::to_string(text.m_lines.size()) + "\n";
        for (const auto& line : text.m_lines)
            out += line + "\n";
        out += "1\ncommentary of " + text.m_lines.front() + "\n" + text.m_link + "\n";
    }
    out += std::to_string(boxes.size()) + "\n";
    for (const auto& b : boxes)
        out += std::to_string(b[0]) + " " + std::to_string(b[1]) + " " + std::to_string(b[2]) + " 0 0 "
               + std::to_string(b[3]) + " " + std::to_string(b[4]) + "\n";
    out += std::to_string(lines.size()) + "\n";
    for (const auto& l : lines)
        out += "0 0 0 " + std::to_string(l[0]) + " " + std::to_string(l[1]) + " " + std::to_string(l[2]) + " "
               + std::to_string(l[3]) + "\n";
    return out;
}

// The path drawing: the start box's yes link runs right through two pieces
// of line to box 1, whose no link goes down into an end box (box 2) and
// whose yes link goes right to box 3. The start box's no link goes down to
// box 4. Box 2 continues in Stayman when asked.
inline std::string PathDrawing(const std::string& box2Link = "")
{
    return Drawing({{{"Start?"}}, {{"Second?"}}, {{"End two"}, box2Link}, {{"End three"}}, {{"End four"}}},
                   {{0, 0, 0, 1, 0}, {1, 3, 0, 1, 0}, {2, 3, 1, -1, -1}, {3, 4, 0, -1, -1}, {4, 0, 1, -1, -1}},
                   {{1, 1, 1, 0}, {1, 1, 2, 0}});
}

// Stayman: two yes links straight down to an end box.
inline std::string ChainDrawing()
{
    return Drawing({{{"One?"}}, {{"Two?"}}, {{"Three"}}, {{"No one"}}, {{"No two"}}},
                   {{0, 0, 0, 0, 1}, {1, 0, 1, 0, 1}, {2, 0, 2, -1, -1}, {3, 1, 0, -1, -1}, {4, 1, 1, -1, -1}}, {});
}


} // namespace test::flowchart
