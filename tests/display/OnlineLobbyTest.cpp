// The online lobby panel: its buttons as the session's seats and tests
// leave them, the ready lights and the table's name, and the button a click
// finds.

#include "display/OnlineLobby.h"
#include "display/TableDisplay.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The room of a large window: the panel as the rectangles put it.
constexpr TSize kRoom{1280, 940};

class OnlineLobbyTest : public ::testing::Test {
protected:
    OnlineLobbyTest()
    {
        m_lobby.m_seatNames = {"Tolvane16", "Ann", "Tolvane16", "Tolvane16"};
        m_lobby.m_seatPlayerIds = {0, 5, 0, 0};
        // Seated nowhere yet: the free seats and "Leave Table" act.
        m_lobby.m_enabled = {true, false, true, true, false, false, false, true};
        m_lobby.m_tableName = "Friday club";
    }

    // The text drawn, its colour and the first edge line of its button.
    struct TDrawn {
        bool m_found = false;
        TColor m_colour = 0;
        TColor m_topEdge = 0;
    };
    TDrawn mButton(const std::string& text) const
    {
        TDrawn drawn;
        const auto& ops = m_canvas.mOps();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].m_kind != TCanvasOp::EKind::Text || ops[i].m_text != text)
                continue;
            drawn.m_found = true;
            drawn.m_colour = ops[i].m_colour;
            for (std::size_t j = i; j-- > 0;) {
                if (ops[j].m_kind == TCanvasOp::EKind::FillRect)
                    break;
                if (ops[j].m_kind == TCanvasOp::EKind::Line)
                    drawn.m_topEdge = ops[j].m_colour;
            }
        }
        return drawn;
    }
    // The colours of the bitmaps drawn with their top-left corners at the
    // points, in order.
    std::vector<TColor> mLights(const std::vector<TPoint>& at) const
    {
        std::vector<TColor> colours;
        for (TPoint p : at)
            for (const TCanvasOp& op : m_canvas.mOps())
                if (op.m_kind == TCanvasOp::EKind::Bitmap && op.m_rect.mTopLeft() == p)
                    colours.push_back(op.m_centre);
        return colours;
    }

    CTableDisplay m_display;
    CRecordingCanvas m_canvas{TSize{1280, 1024}};
    TOnlineLobby m_lobby;
};

TEST_F(OnlineLobbyTest, AFreeSeatInvitesInBlackOnARaisedButtonATakenOneShowsItsPlayerInGrey)
{
    m_display.mDrawOnlineLobby(m_canvas, m_lobby, kRoom);
    const TDrawn north = mButton("Sit North");
    ASSERT_TRUE(north.m_found);
    EXPECT_EQ(north.m_colour, mRGB(0, 0, 0));
    EXPECT_EQ(north.m_topEdge, mRGB(255, 255, 255)); // raised: lit from the top left
    const TDrawn east = mButton("Ann");
    ASSERT_TRUE(east.m_found);
    EXPECT_EQ(east.m_colour, mRGB(100, 100, 100));
    EXPECT_EQ(east.m_topEdge, mRGB(128, 128, 128)); // sunken
    for (const char* text : {"  Not Ready", "  Ready", "Start Game", "Leave Table", "Table Name:  Friday club"})
        EXPECT_TRUE(mButton(text).m_found) << text;
    EXPECT_EQ(mButton("Leave Table").m_colour, mRGB(0, 0, 0));
}

TEST_F(OnlineLobbyTest, ReadyLightsAreBlackForTheReadySeats)
{
    const std::vector<TPoint> seats = {{390, 72}, {580, 212}, {390, 352}, {200, 212}};
    m_lobby.m_seatReady = {false, true, false, false};
    m_display.mDrawOnlineLobby(m_canvas, m_lobby, kRoom);
    const TColor black = mRGB(0, 0, 0);
    const TColor white = mRGB(255, 255, 255);
    EXPECT_EQ(mLights(seats), (std::vector<TColor>{white, black, white, white}));
    // The two fixed lights beside "Not Ready" and "Ready".
    EXPECT_EQ(mLights({{612, 67}, {612, 107}}), (std::vector<TColor>{white, black}));

    m_canvas.mClear();
    m_lobby.m_seatReady = {true, true, true, true};
    m_display.mDrawOnlineLobby(m_canvas, m_lobby, kRoom);
    EXPECT_EQ(mLights(seats), (std::vector<TColor>(4, black)));
}

TEST_F(OnlineLobbyTest, AnEmptyTableNameLeavesItsLabelAlone)
{
    m_lobby.m_tableName.clear();
    m_display.mDrawOnlineLobby(m_canvas, m_lobby, kRoom);
    const auto& ops = m_canvas.mOps();
    const auto label = std::find_if(ops.begin(), ops.end(), [](const TCanvasOp& op) {
        return op.m_kind == TCanvasOp::EKind::Text && op.m_text == "Table Name:  ";
    });
    ASSERT_NE(label, ops.end());
    EXPECT_EQ(label->m_rect.mTopLeft(), (TPoint{240, 15}));
}

TEST_F(OnlineLobbyTest, AClickFindsTheButtonUnderIt)
{
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(300, 80, kRoom), 0);
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(100, 220, kRoom), 3);
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(700, 110, kRoom), 5);
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(700, 360, kRoom), 7);
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(700, 400, kRoom), -1); // the ninth is no button
    EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby(5, 5, kRoom), -1);
}

// A window 700 pixels wide and 480 high (and narrower and lower ones, down
// to the smallest the panel is laid out for) shows every button and light
// whole above the chat bar, none over another, each button's text inside
// it, and a click in the middle of a button finds it; a window large
// enough keeps the panel as it was.
TEST_F(OnlineLobbyTest, ASmallWindowShowsTheWholePanelAboveTheChatBar)
{
    const int widths[] = {NOnlineLobby::kNarrowestWidth, 640, 690, 698, NOnlineLobby::kWideWidth - 1,
                          NOnlineLobby::kWideWidth};
    // The room a window 480 pixels high leaves under its menu bar above
    // the chat bar, among others.
    const int heights[] = {NOnlineLobby::kLowestHeight, 300, 344, NOnlineLobby::kTallHeight - 1,
                           NOnlineLobby::kTallHeight};
    for (const int width : widths)
        for (const int height : heights) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            const TSize room{width, height};
            const NOnlineLobby::TLayout layout = NOnlineLobby::mLayout(width, height);
            std::vector<TRect> drawn(layout.m_buttons.begin(), layout.m_buttons.end() - 1);
            drawn.insert(drawn.end(), layout.m_readyLights.begin(), layout.m_readyLights.end());
            drawn.insert(drawn.end(), layout.m_lights.begin(), layout.m_lights.end());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_GE(drawn[i].left, 0) << i;
                EXPECT_LE(drawn[i].right, width) << i;
                EXPECT_GT(drawn[i].top, 33) << i; // under the table's name
                EXPECT_LE(drawn[i].bottom, height - NOnlineLobby::kBottomMargin) << i;
                for (std::size_t j = i + 1; j < drawn.size(); ++j)
                    EXPECT_TRUE(drawn[i].mIntersect(drawn[j]).mIsEmpty()) << i << " and " << j;
            }
            for (int code = 0; code < TOnlineLobby::kButtons; ++code) {
                const TRect& r = layout.m_buttons[static_cast<std::size_t>(code)];
                EXPECT_EQ(CTableDisplay::mHitTestOnlineLobby((r.left + r.right) / 2, (r.top + r.bottom) / 2, room),
                          code);
            }

            CRecordingCanvas canvas{TSize{width, height + 86}};
            m_display.mDrawOnlineLobby(canvas, m_lobby, room);
            for (const char* text : {"Sit North", "Ann", "  Not Ready", "  Ready", "Start Game", "Leave Table"}) {
                const auto op = std::find_if(canvas.mOps().begin(), canvas.mOps().end(), [text](const TCanvasOp& o) {
                    return o.m_kind == TCanvasOp::EKind::Text && o.m_text == text;
                });
                ASSERT_NE(op, canvas.mOps().end()) << text;
                EXPECT_LE(op->m_rect.left + canvas.mTextExtent(text).cx, op->m_rect.right) << text;
                EXPECT_LE(op->m_rect.right, width) << text;
            }
        }
    const NOnlineLobby::TLayout wide = NOnlineLobby::mLayout(NOnlineLobby::kWideWidth, NOnlineLobby::kTallHeight);
    for (int code = 0; code < TOnlineLobby::kButtons; ++code)
        EXPECT_EQ(wide.m_buttons[static_cast<std::size_t>(code)],
                  NOnlineLobby::kButtonRects[static_cast<std::size_t>(code)]);
    EXPECT_EQ(wide.m_readyLights, NOnlineLobby::kReadyLights);
}

} // namespace
