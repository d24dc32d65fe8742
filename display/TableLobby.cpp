// The online lobby panel: four seat buttons around an imaginary table, a
// ready light beside each seat, "Not Ready" and "Ready" with a light each,
// "Start Game", "Leave Table" and the table's name.

#include "display/TableDisplay.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace {

constexpr int kSitId = 7830;       // "Sit %s"
constexpr int kNotReadyId = 7831;  // "  Not Ready"
constexpr int kReadyId = 7832;     // "  Ready"
constexpr int kStartGameId = 7833; // "Start Game"
constexpr int kLeaveTableId = 7834;
constexpr int kTableNameId = 7836; // "Table Name:  "
constexpr int kSeatNameId = 8037;  // "North" .. "West"

constexpr TColor kButtonFace = mRGB(220, 220, 220);
constexpr TColor kEnabledText = mRGB(0, 0, 0);
constexpr TColor kDisabledText = mRGB(100, 100, 100);
constexpr TColor kBlack = mRGB(0, 0, 0);
constexpr TColor kWhite = mRGB(255, 255, 255);
constexpr TColor kShadow = mRGB(128, 128, 128);

// A button's edge, raised or sunken, two pixels wide.
void DrawEdge(CCanvas& canvas, const TRect& r, bool sunken)
{
    const TColor light = sunken ? kShadow : kWhite;
    const TColor dark = sunken ? kWhite : kShadow;
    for (int i = 0; i < 2; ++i) {
        const TRect e{r.left + i, r.top + i, r.right - 1 - i, r.bottom - 1 - i};
        canvas.mLine({e.left, e.top}, {e.right, e.top}, light);
        canvas.mLine({e.left, e.top}, {e.left, e.bottom}, light);
        canvas.mLine({e.left, e.bottom}, {e.right + 1, e.bottom}, i == 0 ? kBlack : dark);
        canvas.mLine({e.right, e.top}, {e.right, e.bottom}, i == 0 ? kBlack : dark);
    }
}

// An elliptic light filling the box, with a thin black rim.
void DrawLight(CCanvas& canvas, const TRect& box, TColor colour)
{
    const int w = box.mWidth();
    const int h = box.mHeight();
    CBitmap light(w, h);
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - rx) / rx;
            const double dy = (y + 0.5 - ry) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1.0)
                light.mSetPixel(x, y, kBlack, 0);
            else
                light.mSetPixel(x, y, d > 0.7 ? kBlack : colour);
        }
    }
    canvas.mDrawBitmap(light, box.mTopLeft());
}

// The seats' buttons, their lights and the gaps between them, left to
// right: West, North and South, East.
constexpr int kSeatsLeft = 30;
constexpr int kSeatWidth = 160;
constexpr int kLightGap = 10;
constexpr int kLightWidth = 15;
constexpr int kSeatGap = 5;
constexpr int kSeatStep = kLightGap + kLightWidth + kSeatGap;

// The rows below North's in a room lower than the panel: South's seat
// with "Start Game" and "Leave Table" by the room's lack, East's and
// West's seats by half of it.
void FitHeight(NOnlineLobby::TLayout& layout, int height)
{
    const int rise = std::min(NOnlineLobby::kTallHeight, std::max(height, NOnlineLobby::kLowestHeight)) -
                     NOnlineLobby::kTallHeight;
    auto raise = [&layout](std::size_t code, int by) {
        layout.m_buttons[code] = layout.m_buttons[code].mOffset(0, by);
        if (code < layout.m_readyLights.size())
            layout.m_readyLights[code] = layout.m_readyLights[code].mOffset(0, by);
    };
    for (const std::size_t code : {std::size_t{SOUTH}, std::size_t{6}, std::size_t{7}})
        raise(code, rise);
    for (const std::size_t code : {std::size_t{EAST}, std::size_t{WEST}})
        raise(code, rise / 2);
}

} // namespace

NOnlineLobby::TLayout NOnlineLobby::mLayout(int width, int height)
{
    TLayout layout;
    for (std::size_t code = 0; code < layout.m_buttons.size(); ++code)
        layout.m_buttons[code] = kButtonRects[code];
    layout.m_readyLights = kReadyLights;
    layout.m_lights = {{{612, 67, 627, 82}, {612, 107, 627, 122}}};
    layout.m_tableName = {240, 15};
    FitHeight(layout, height);
    if (width >= kWideWidth)
        return layout;
    // The column on the right moves left by what the view lacks, and the
    // three seats across (West, North and South, East) share the loss.
    const int shift = std::max(width, kNarrowestWidth) - kWideWidth;
    for (std::size_t code = 4; code < layout.m_buttons.size(); ++code)
        layout.m_buttons[code] = layout.m_buttons[code].mOffset(shift, 0);
    for (TRect& light : layout.m_lights)
        light = light.mOffset(shift, 0);
    const int seat = (3 * kSeatWidth + shift) / 3;
    const auto across = [seat](int place) { return kSeatsLeft + place * (seat + kSeatStep); };
    const auto seatAt = [&](TPlayer player, int place) {
        const auto i = static_cast<std::size_t>(player);
        const TRect wide = layout.m_buttons[i];
        const TRect light = layout.m_readyLights[i];
        const int left = across(place);
        layout.m_buttons[i] = {left, wide.top, left + seat, wide.bottom};
        const int lightLeft = left + seat + kLightGap;
        layout.m_readyLights[i] = {lightLeft, light.top, lightLeft + kLightWidth, light.bottom};
    };
    seatAt(WEST, 0);
    seatAt(NORTH, 1);
    seatAt(SOUTH, 1);
    seatAt(EAST, 2);
    layout.m_tableName = {layout.m_buttons[NORTH].left + 20, 15};
    return layout;
}

void CTableDisplay::mDrawOnlineLobby(CCanvas& canvas, const TOnlineLobby& lobby, TSize room)
{
    const NOnlineLobby::TLayout layout = NOnlineLobby::mLayout(room.cx, room.cy);
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetFont({"", 15, 400});
    auto button = [&](int code, const std::string& text, unsigned align) {
        const TRect& r = layout.m_buttons[static_cast<std::size_t>(code)];
        const bool enabled = lobby.m_enabled[static_cast<std::size_t>(code)];
        canvas.mFillRect(r, kButtonFace);
        DrawEdge(canvas, r, !enabled);
        canvas.mSetTextColor(enabled ? kEnabledText : kDisabledText);
        canvas.mDrawText(r, text, align | NTextFormat::VCenter | NTextFormat::SingleLine);
    };
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const std::string text = lobby.m_seatPlayerIds[i] != 0
                                     ? lobby.m_seatNames[i]
                                     : CUt::mFormatText(CUt::mLoadString(kSitId), {CUt::mLoadString(kSeatNameId + seat)});
        button(seat, text, NTextFormat::Center);
    }
    button(4, CUt::mLoadString(kNotReadyId), NTextFormat::Left);
    button(5, CUt::mLoadString(kReadyId), NTextFormat::Left);
    DrawLight(canvas, layout.m_lights[0], kWhite);
    DrawLight(canvas, layout.m_lights[1], kBlack);
    button(6, CUt::mLoadString(kStartGameId), NTextFormat::Center);
    button(7, CUt::mLoadString(kLeaveTableId), NTextFormat::Center);
    for (std::size_t seat = 0; seat < 4; ++seat)
        DrawLight(canvas, layout.m_readyLights[seat], lobby.m_seatReady[seat] ? kBlack : kWhite);
    canvas.mSetTextColor(kBlack);
    canvas.mTextOut(layout.m_tableName, CUt::mLoadString(kTableNameId) + lobby.m_tableName);
}

int CTableDisplay::mHitTestOnlineLobby(int x, int y, TSize room)
{
    const NOnlineLobby::TLayout layout = NOnlineLobby::mLayout(room.cx, room.cy);
    for (int code = 0; code < TOnlineLobby::kButtons; ++code) {
        const TRect& r = layout.m_buttons[static_cast<std::size_t>(code)];
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            return code;
    }
    return -1;
}
