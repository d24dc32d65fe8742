#pragma once

// What the online lobby panel shows of an online table before its game
// begins: the seats with their players and ready lights, which buttons act
// (drawn black) and the table's name. The program fills it from its online
// session; the table display only draws it and finds the button clicked.

#include "platform/Geometry.h"

#include <array>
#include <string>

struct TOnlineLobby {
    // The buttons: 0..3 the seats, 4 "Not Ready", 5 "Ready", 6 "Start
    // Game", 7 "Leave Table".
    static constexpr int kButtons = 8;

    std::array<std::string, 4> m_seatNames;
    std::array<int, 4> m_seatPlayerIds{};
    std::array<bool, 4> m_seatReady{};
    // By button: it acts now (black); a seat button that does not is taken
    // (sunken).
    std::array<bool, kButtons> m_enabled{};
    std::string m_tableName;
};

namespace NOnlineLobby {

// The buttons in the client coordinates of a view wide enough for the
// panel (kWideWidth); rectangle 8 is never drawn.
inline constexpr std::array<TRect, 9> kButtonRects = {{
    {220, 60, 380, 100},  // North
    {410, 200, 570, 240}, // East
    {220, 340, 380, 380}, // South
    {30, 200, 190, 240},  // West
    {634, 60, 734, 90},   // Not Ready
    {634, 100, 734, 130}, // Ready
    {634, 300, 754, 330}, // Start Game
    {634, 340, 754, 370}, // Leave Table
    {634, 380, 754, 410},
}};
// The bounding boxes of the seats' ready lights.
inline constexpr std::array<TRect, 4> kReadyLights = {{
    {390, 72, 405, 87},
    {580, 212, 595, 227},
    {390, 352, 405, 367},
    {200, 212, 215, 227},
}};

// The narrowest view the whole panel is laid out for: in a narrower one
// its right-hand part lies past the edge.
inline constexpr int kWideWidth = 764;
inline constexpr int kNarrowestWidth = 584;
// The lowest room the whole panel is laid out for (its lowest button
// kBottomMargin above the bottom), and the room it takes as the rectangles
// above put it.
inline constexpr int kBottomMargin = 6;
inline constexpr int kTallHeight = 380 + kBottomMargin;
inline constexpr int kLowestHeight = 220 + kBottomMargin;

// The panel in the room of width x height at the top left of the view
// (the view less the chat bar at its bottom). From kWideWidth on the
// buttons and lights are where the rectangles above put them; in a
// narrower room the column on the right ("Not Ready", "Ready", "Start
// Game", "Leave Table") keeps its margin from the right edge and the
// seats' buttons narrow to leave it room, down to kNarrowestWidth. In a
// room lower than kTallHeight, South's seat and the buttons beside it
// ("Start Game", "Leave Table") rise to end kBottomMargin above its
// bottom, and East's and West's seats half as far, down to kLowestHeight;
// North's and the buttons beside it stay.
struct TLayout {
    std::array<TRect, TOnlineLobby::kButtons> m_buttons;
    std::array<TRect, 4> m_readyLights;
    // The two fixed lights beside "Not Ready" and "Ready".
    std::array<TRect, 2> m_lights;
    // Where "Table Name:" begins.
    TPoint m_tableName;
};
TLayout mLayout(int width, int height);

} // namespace NOnlineLobby
