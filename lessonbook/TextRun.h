#pragma once

#include "lessonbook/TextStyle.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// Horizontal alignment of a run's line.
inline constexpr std::int16_t ALIGN_LEFT = 0;
inline constexpr std::int16_t ALIGN_CENTER = 1;
inline constexpr std::int16_t ALIGN_RIGHT = 2;

// One piece of lesson text in one style, with the link it belongs to. The
// rectangle, the ascent and the line are set when the text is laid out.
class CTextRun {
public:
    std::string m_text;
    CTextStyle m_style;
    // Where the run lies in the text view.
    TRect m_rect;
    int m_ascent = 0;
    std::int16_t m_align = ALIGN_LEFT;
    int m_line = -1;
    // The book the run links to.
    std::string m_linkFile;
    // The mouse is over this link.
    bool m_hover = false;
    // The page the run links to; "next" is the next visible page.
    std::string m_anchor;

    bool mIsLink() const { return !m_linkFile.empty() || !m_anchor.empty(); }
};

// The runs of a text in reading order.
using CTextRunList = std::vector<CTextRun>;
