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
