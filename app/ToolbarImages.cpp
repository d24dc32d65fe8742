/*
 * Turns a toolbar command into a small picture that is kept in the source as text. mImageFor picks
 * the pattern for the command, Draw walks it pixel by pixel, and ColourOf gives the colour for
 * each letter that is not a dot. The patterns are compile-time constants and the functions keep no
 * state, so a bitmap is drawn anew on every call and the order of calls does not matter. A new
 * picture needs both a pattern here and a case in mImageFor.
 */
#include "app/ToolbarImages.h"

#include "app/CommandIds.h"

#include <array>
#include <string_view>

namespace {

using TPattern = std::array<std::string_view, CToolbarImages::kHeight>;

// '.' is transparent; the other letters are colours.
TColor ColourOf(char c)
{
    // Case matters: 'g' and 'G' are a lighter and a darker green, 'b' and 'B' a lighter and a
    // darker blue. A letter without a case is no error but comes out mid grey through the default.
    // The 'x' pixels of kHighlight and kHint get their grey that way, so giving 'x' a case would
    // change both pictures.
    switch (c) {
    case 'k': return mRGB(0, 0, 0);
    case 'w': return mRGB(255, 255, 255);
    case 'r': return mRGB(200, 20, 20);
    case 'g': return mRGB(40, 160, 60);
    case 'G': return mRGB(0, 100, 30);
    case 'b': return mRGB(60, 110, 220);
    case 'B': return mRGB(20, 40, 130);
    case 'y': return mRGB(250, 220, 40);
    case 'o': return mRGB(230, 130, 20);
    case 'n': return mRGB(130, 80, 30);
    default: return mRGB(128, 128, 128);
    }
}

// Reads the rows from the top and the letters from the left, so letter x of row y becomes the
// pixel (x, y). In kCardBack, for example, (3, 1) is 'k' and turns black, while (0, 1) is a dot
// and stays transparent.
CBitmap Draw(const TPattern& pattern)
{
    CBitmap image(CToolbarImages::kWidth, CToolbarImages::kHeight);
    for (int y = 0; y < CToolbarImages::kHeight; ++y) {
        const std::string_view row = pattern[static_cast<std::size_t>(y)];
        for (int x = 0; x < CToolbarImages::kWidth; ++x) {
            // A row shorter than the width counts as filled up with dots, so nothing is read past
            // its end; letters beyond the width are ignored.
            const char c = x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : '.';
            // The dot has to be caught before ColourOf, whose default would turn it into a grey
            // pixel.
            if (c == '.')
                image.mSetPixel(x, y, mRGB(0, 0, 0), 0);
            else
                image.mSetPixel(x, y, ColourOf(c));
        }
    }
    return image;
}

// A pattern takes up to kHeight strings: one more does not compile, and a missing one is an empty
// view that Draw turns into a transparent row.
constexpr TPattern kCardBack = {
    "................", "...kkkkkkkkkk...", "...kBBBBBBBBk...", "...kBbBbBbBBk...", "...kBBbBbBbBk...",
    "...kBbBbBbBBk...", "...kBBbBbBbBk...", "...kBbBbBbBBk...", "...kBBbBbBbBk...", "...kBbBbBbBBk...",
    "...kBBbBbBbBk...", "...kBbBbBbBBk...", "...kBBBBBBBBk...", "...kkkkkkkkkk...", "................"};
constexpr TPattern kTableTop = {
    "................", "................", "..nnnnnnnnnnnn..", ".nGGGGGGGGGGGGn.", ".nGggggggggggGn.",
    ".nGgggwwwgggGGn.", ".nGggwggwgggGGn.", ".nGgggggwgggGGn.", ".nGggggwggggGGn.", ".nGgggggggggGGn.",
    ".nGggggwggggGGn.", ".nGGGGGGGGGGGGn.", "..nnnnnnnnnnnn..", "...n........n...", "................"};
constexpr TPattern kHighlight = {
    "................", "..........kk....", ".........kyyk...", "........kyyyk...", ".......kyyyk....",
    "......kyyyk.....", ".....kyyyk......", "....kyyyk.......", "...kxxxk........", "...kxxk.........",
    "..kkkk..........", "................", ".yyyyyyyyyyyyy..", ".yyyyyyyyyyyyy..", "................"};
constexpr TPattern kAutoplay = {
    "................", "................", "..k.....k.......", "..kk....kk......", "..kgk...kgk.....",
    "..kggk..kggk....", "..kgggk.kgggk...", "..kggggkkggggk..", "..kgggk.kgggk...", "..kggk..kggk....",
    "..kgk...kgk.....", "..kk....kk......", "..k.....k.......", "................", "................"};
constexpr TPattern kClaim = {
    "................", "...k............", "...kkkkkkkk.....", "...krrrrrrrk....", "...krrrrrrrrk...",
    "...krrrrrrrk....", "...kkkkkkkk.....", "...k............", "...k............", "...k............",
    "...k............", "...k............", "..kkk...........", ".kkkkk..........", "................"};
// The exact mirror image, left to right, of kForward; a change to one arrow has to be made in the
// other to keep them a pair.
constexpr TPattern kTakeBack = {
    "................", "................", "......k.........", ".....kk.........", "....kbk.........",
    "...kbbkkkkkkk...", "..kbbbbbbbbbbk..", ".kbbbbbbbbbbbk..", "..kbbbbbbbbbbk..", "...kbbkkkkkkk...",
    "....kbk.........", ".....kk.........", "......k.........", "................", "................"};
constexpr TPattern kForward = {
    "................", "................", ".........k......", ".........kk.....", ".........kbk....",
    "...kkkkkkkbbk...", "..kbbbbbbbbbbk..", "..kbbbbbbbbbbbk.", "..kbbbbbbbbbbk..", "...kkkkkkkbbk...",
    ".........kbk....", ".........kk.....", ".........k......", "................", "................"};
constexpr TPattern kHint = {
    "......kkkk......", ".....kyyyyk.....", "....kyyyyyyk....", "...kyyywyyyyk...", "...kyywyyyyyk...",
    "...kyyyyyyyyk...", "....kyyyyyyk....", ".....kyyyyk.....", "......kyyk......", "......kxxk......",
    "......kxxk......", "......kkkk......", ".......kk.......", "................", "................"};
constexpr TPattern kNextDeal = {
    "................", ".kkkkkk.........", ".kwwwwk.........", ".kwrwwkkkkkk....", ".kwwwwkwwwwk....",
    ".kwwwwkwkwwk....", ".kwwwrkwwwwk....", ".kkkkkkwwwwk..k.", "......kwwwkk..kk", "......kkkkkk.kgk",
    "...........kkggk", "..........kggggk", "...........kkggk", ".............kgk", "..............kk"};
constexpr TPattern kMainMenu = {
    "................", ".......kk.......", "......krrk......", ".....krrrrk.....", "....krrrrrrk....",
    "...krrrrrrrrk...", "..kkkkkkkkkkkk..", "...kwwwwwwwwk...", "...kwwkkwwwwk...", "...kwwkkwwbbk...",
    "...kwwkkwwbbk...", "...kwwkkwwwwk...", "...kkkkkkkkkk...", "................", "................"};
constexpr TPattern kShowAll = {
    "................", "................", "................", ".....kkkkkk.....", "...kkwwwwwwkk...",
    "..kwwwkkkkwwwk..", ".kwwwkbbbbkwwwk.", "kwwwkbbkkbbkwwwk", ".kwwwkbbbbkwwwk.", "..kwwwkkkkwwwk..",
    "...kkwwwwwwkk...", ".....kkkkkk.....", "................", "................", "................"};
// This picture and kShowNorthSouth share one layout, the letters in rows 2 to 9 and a blue bar in
// row 11, counted from 0.
constexpr TPattern kShowEastWest = {
    "................", "................", ".kkkk...k.....k.", ".k......k.....k.", ".k......k.....k.",
    ".kkk....k..k..k.", ".k......k..k..k.", ".k......k.k.k.k.", ".k......kk...kk.", ".kkkk...k.....k.",
    "................", "..bbbbbbbbbbbb..", "................", "................", "................"};
constexpr TPattern kShowNorthSouth = {
    "................", "................", ".k...k....kkkk..", ".kk..k...k......", ".k.k.k...k......",
    ".k.k.k....kkk...", ".k..kk.......k..", ".k...k.......k..", ".k...k.......k..", ".k...k...kkkk...",
    "................", "..bbbbbbbbbbbb..", "................", "................", "................"};
constexpr TPattern kShowCurrentPlayer = {
    "................", "......kkkk......", ".....koooook....", ".....koooook....", ".....koooook....",
    "......kkkk......", "....kkbbbbkk....", "...kbbbbbbbbk...", "..kbbkbbbbkbbk..", "..kbbkbbbbkbbk..",
    "..kkkkbbbbkkkk..", ".....kbkkbk.....", ".....kbk.kbk....", ".....kkk.kkk....", "................"};

} // namespace

// A command without a case gives a default-constructed bitmap rather than an error, so a caller
// may ask for any command and has to expect an empty picture.
CBitmap CToolbarImages::mImageFor(int command)
{
    switch (command) {
    case NCmd::ColorOfCardBacks: return Draw(kCardBack);
    case NCmd::ColorOfTableTop: return Draw(kTableTop);
    case NCmd::ColorOfHighlights: return Draw(kHighlight);
    case NCmd::Autoplay: return Draw(kAutoplay);
    case NCmd::Claim: return Draw(kClaim);
    case NCmd::TakeBack: return Draw(kTakeBack);
    case NCmd::Forward: return Draw(kForward);
    case NCmd::Hint: return Draw(kHint);
    case NCmd::NextDeal: return Draw(kNextDeal);
    case NCmd::ReturnToMainMenu: return Draw(kMainMenu);
    case NCmd::ShowAll: return Draw(kShowAll);
    case NCmd::ShowEastWest: return Draw(kShowEastWest);
    case NCmd::ShowNorthSouth: return Draw(kShowNorthSouth);
    case NCmd::ShowCurrentPlayer: return Draw(kShowCurrentPlayer);
    default: return {};
    }
}
