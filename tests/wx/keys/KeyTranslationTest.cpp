// The desktop back-end's key translation: every key of QEL's keyboard table
// and of DRAV's bidding box reaches the program under the code it expects.

#include "platform/ui/Ids.h"
#include "platform/wx/WxSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyTranslation, EveryKeyOfTheKeyboardTablesHasItsCode)
{
    const std::pair<int, int> cases[] = {
        {'.', NKey::Period},
        {',', NKey::Comma},
        {WXK_NUMPAD_ADD, NKey::Add},
        {WXK_NUMPAD_SUBTRACT, NKey::Subtract},
        {WXK_NUMPAD_DECIMAL, NKey::Decimal},
        {WXK_NUMPAD2, NKey::Numpad0 + 2},
        {WXK_NUMPAD4, NKey::Numpad0 + 4},
        {WXK_NUMPAD6, NKey::Numpad0 + 6},
        {WXK_PRINT, NKey::Snapshot},
        {WXK_SNAPSHOT, NKey::Snapshot},
        {WXK_RIGHT, NKey::Right},
        {WXK_NUMPAD_RIGHT, NKey::Right},
        {WXK_PAGEDOWN, NKey::Next},
        {WXK_HOME, NKey::Home},
        {WXK_F8, NKey::F8},
        {'b', 'B'},
        {'7', '7'},
        {WXK_NUMPAD_ENTER, NKey::Return},
    };
    for (const auto& [wxKey, key] : cases)
        EXPECT_EQ(NWx::KeyFromWx(wxKey), key) << wxKey;
    // The codes QEL's table reduces below 128: period 62, comma 60.
    EXPECT_EQ(NKey::Period & 0x7F, 62);
    EXPECT_EQ(NKey::Comma & 0x7F, 60);
}

// The keypad's keys with Num Lock off are the keys they stand for, and
// each brings the digit written on it, as with Num Lock on; the other keys
// bring none.
TEST(KeyTranslation, TheKeypadsKeysBringTheirDigitsWithNumLockOnAndOff)
{
    const struct {
        int wxKey;
        int key;
        int digit;
    } cases[] = {
        {WXK_NUMPAD_INSERT, NKey::Insert, 0},   {WXK_NUMPAD0, NKey::Numpad0, 0},
        {WXK_NUMPAD_END, NKey::End, 1},         {WXK_NUMPAD1, NKey::Numpad0 + 1, 1},
        {WXK_NUMPAD_DOWN, NKey::Down, 2},       {WXK_NUMPAD2, NKey::Numpad0 + 2, 2},
        {WXK_NUMPAD_PAGEDOWN, NKey::Next, 3},   {WXK_NUMPAD3, NKey::Numpad0 + 3, 3},
        {WXK_NUMPAD_LEFT, NKey::Left, 4},       {WXK_NUMPAD4, NKey::Numpad0 + 4, 4},
        {WXK_NUMPAD_BEGIN, 0, 5},               {WXK_NUMPAD5, NKey::Numpad0 + 5, 5},
        {WXK_NUMPAD_RIGHT, NKey::Right, 6},     {WXK_NUMPAD6, NKey::Numpad0 + 6, 6},
        {WXK_NUMPAD_HOME, NKey::Home, 7},       {WXK_NUMPAD7, NKey::Numpad0 + 7, 7},
        {WXK_NUMPAD_UP, NKey::Up, 8},           {WXK_NUMPAD8, NKey::Numpad0 + 8, 8},
        {WXK_NUMPAD_PAGEUP, NKey::Prior, 9},    {WXK_NUMPAD9, NKey::Numpad0 + 9, 9},
        {WXK_NUMPAD_DELETE, NKey::Delete, -1},  {WXK_NUMPAD_ENTER, NKey::Return, -1},
        {WXK_DOWN, NKey::Down, -1},             {WXK_HOME, NKey::Home, -1},
        {'2', '2', -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NWx::KeyFromWx(c.wxKey), c.key) << c.wxKey;
        EXPECT_EQ(NWx::KeypadDigitOf(c.wxKey), c.digit) << c.wxKey;
    }
}

} // namespace

namespace {

// The table's text asks for the classic face; it is drawn in one family on
// every run, whatever other fonts the machine has.
TEST(FontFaces, TheClassicFacesAreDrawnInTheInstalledFamily)
{
    EXPECT_EQ(NWx::DesktopFace("Arial"), "DejaVu Sans");
    EXPECT_EQ(NWx::DesktopFace("Times New Roman"), "DejaVu Serif");
    EXPECT_EQ(NWx::DesktopFace("Courier New"), "DejaVu Sans Mono");
    EXPECT_EQ(NWx::DesktopFace("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(NWx::DesktopFace(""), "");
}

} // namespace
