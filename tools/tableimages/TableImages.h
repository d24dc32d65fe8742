#pragma once

// The picture generator's parts: the card sets, the player pictures, the
// opening screens and the turn arrows, each drawn from scratch.

#include "tools/tableimages/FontRender.h"

#include <array>
#include <filesystem>
#include <string>

struct TFonts {
    CFontFace m_sans;
    CFontFace m_sansBold;
    CFontFace m_serifBold;
    explicit TFonts(const std::filesystem::path& folder)
        : m_sans(folder / "DejaVuSans.ttf"), m_sansBold(folder / "DejaVuSans-Bold.ttf"),
          m_serifBold(folder / "DejaVuSerif-Bold.ttf")
    {
    }
};

inline constexpr TColor kRedSuit = mRGB(204, 8, 24);
inline constexpr TColor kBlackSuit = mRGB(16, 16, 16);
inline TColor SuitColour(int suit) { return suit == 1 || suit == 2 ? kRedSuit : kBlackSuit; }
// The suit symbols, clubs to spades.
inline constexpr std::array<const char*, 4> kSuitGlyphs = {"\u2663", "\u2666", "\u2665", "\u2660"};

// A card's shape: the rounded outline of a w x h card.
CCoverage CardShape(TSize size);
// A blank card: white inside its outline with a thin grey edge, black
// outside it.
CBitmap BlankCard(TSize size);
// "back1.bmp": black inside the outline, white outside.
CBitmap CardMask(TSize size);
// "back.bmp": the card back, whose middle the table paints in the chosen
// colour.
CBitmap CardBack(TSize size);
// How a set draws its court cards: a framed, double-ended picture with a
// crown or cap and the language's letter (English and French in gold,
// German in green), or a standing figure from head to foot as on Spanish
// cards, the caballo a rider on his horse, with the suit shown by the
// breaks of the frame.
enum class ECourts { DoubleEnded, German, Spanish };

// One face of a set. sizeFolder 0..3 (0800 .. 1600); the Easy-to-Read set
// shows large corner indexes only. rankTexts holds the index of each rank,
// deuce first ("2" .. "10", then the language's jack, queen, king and ace).
CBitmap CardFace(const TFonts& fonts, int sizeFolder, bool easyToRead, int suit, int rankIndex,
                 const std::array<std::string, 13>& rankTexts, ECourts courts = ECourts::DoubleEnded);

// A player picture of card size: the person's portrait and first name;
// index 0 is the program's own player.
CBitmap PlayerPicture(const TFonts& fonts, TSize size, int index);

// The opening screen, width e and height 3e/4, with its two buttons inside
// hot spots 0 and 1 as scaled for e; the fanned hand uses the English
// cards of the matching size.
CBitmap OpeningScreen(const TFonts& fonts, int e, int sizeFolder);

// The turn arrow pointing toward the seat (0 North .. 3 West) and its mask.
CBitmap TurnArrow(int seat);
CBitmap TurnArrowMask(int seat);

// The lesson-book program's suit symbol (clubs 0 .. spades 3) on white, and
// its large (63 x 23 a button) or small (63 x 16) toolbar strip.
CBitmap QelSuitSymbol(const TFonts& fonts, int suit, TSize size);
CBitmap QelToolBar(const TFonts& fonts, bool large);
