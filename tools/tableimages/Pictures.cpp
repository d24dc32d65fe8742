// The player pictures: a card-shaped portrait of each of the fourteen
// players and one of the program's own player, each with its name.

#include "display/CardImages.h"
#include "tools/tableimages/TableImages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The colours of one portrait. m_hair paints the cap over the head and, with m_longHair, also a
// block behind it.
struct TPerson {
    TColor m_background;
    TColor m_skin;
    TColor m_hair;
    TColor m_clothes;
    bool m_longHair;
};

// Players 1..14, in the order of their names.
constexpr TPerson kPeople[14] = {
    {mRGB(120, 170, 215), mRGB(248, 214, 190), mRGB(196, 140, 60), mRGB(180, 40, 60), true},    // anna
    {mRGB(150, 190, 140), mRGB(222, 180, 140), mRGB(60, 40, 25), mRGB(40, 70, 130), false},     // bruno
    {mRGB(230, 190, 120), mRGB(250, 220, 200), mRGB(150, 60, 30), mRGB(40, 120, 90), true},     // clara
    {mRGB(170, 160, 210), mRGB(150, 100, 70), mRGB(25, 20, 20), mRGB(200, 150, 40), false},     // david
    {mRGB(210, 150, 160), mRGB(236, 196, 160), mRGB(40, 30, 30), mRGB(70, 60, 150), true},      // elena
    {mRGB(140, 200, 200), mRGB(246, 210, 184), mRGB(200, 200, 200), mRGB(120, 80, 40), false},  // frank
    {mRGB(200, 210, 140), mRGB(250, 226, 206), mRGB(230, 200, 120), mRGB(150, 40, 120), true},  // greta
    {mRGB(220, 170, 130), mRGB(230, 190, 150), mRGB(100, 70, 40), mRGB(30, 100, 60), false},    // henri
    {mRGB(160, 200, 230), mRGB(252, 228, 210), mRGB(240, 220, 160), mRGB(30, 60, 110), true},   // ingrid
    {mRGB(190, 170, 140), mRGB(210, 160, 120), mRGB(80, 50, 30), mRGB(160, 60, 40), false},     // jonas
    {mRGB(230, 200, 200), mRGB(240, 200, 170), mRGB(110, 40, 30), mRGB(60, 130, 150), true},    // karin
    {mRGB(180, 210, 170), mRGB(244, 206, 176), mRGB(170, 120, 60), mRGB(90, 90, 100), false},   // lukas
    {mRGB(200, 180, 220), mRGB(170, 120, 90), mRGB(20, 15, 15), mRGB(220, 120, 40), true},      // marta
    {mRGB(170, 190, 200), mRGB(250, 218, 196), mRGB(210, 170, 90), mRGB(50, 110, 50), false},   // nils
};

std::string Capitalised(std::string name)
{
    // The check keeps name[0] off an empty string. The cast matters because toupper is undefined
    // for negative char values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Paints a shape only where it lies inside the card's panel.
void PaintInPanel(CBitmap& card, const CCoverage& panel, const TPolygon& shape, TColor colour)
{
    // The mask has the card's size, so it lines up pixel for pixel with the panel. Multiplying the
    // two coverages keeps the panel's soft rounded edge on shapes that run over it.
    CCoverage mask(card.mWidth(), card.mHeight());
    mask.mFill(shape);
    for (int y = 0; y < card.mHeight(); ++y)
        for (int x = 0; x < card.mWidth(); ++x)
            mask.mSet(x, y, mask.mAt(x, y) * panel.mAt(x, y));
    Paint(card, mask, 0, 0, colour);
}

// Paints from back to front, so the order of the calls is what hides one part behind another: long
// hair, clothes, neck, head, hair cap, eyes, smile. All measures are fractions of the card's width
// and height, so a portrait scales with the card.
void PaintPerson(CBitmap& card, const CCoverage& panel, const TPerson& p, double w, double h)
{
    const double cx = w / 2;
    const double headY = h * 0.4;
    const double headRx = w * 0.19;
    const double headRy = h * 0.155;
    // This must come before the head and clothes. It reaches down to 0.648 of the height, while
    // the clothes begin at 0.63 and cover the middle of its lower end.
    if (p.m_longHair)
        PaintInPanel(card, panel, RoundedRect(cx - headRx * 1.35, headY - headRy * 1.2, cx + headRx * 1.35, headY + headRy * 1.6, headRx), p.m_hair);
    PaintInPanel(card, panel, Ellipse(cx, h * 0.83, w * 0.36, h * 0.2), p.m_clothes);
    PaintInPanel(card, panel, RoundedRect(cx - headRx * 0.35, headY + headRy * 0.6, cx + headRx * 0.35, headY + headRy * 1.45, 2), p.m_skin);
    PaintInPanel(card, panel, Ellipse(cx, headY, headRx, headRy), p.m_skin);
    // Hair over the top of the head.
    CCoverage hair(card.mWidth(), card.mHeight());
    // The cap is an ellipse raised above the head's centre, less a lower ellipse that frees the
    // face. On the centre line hair is left from 1.2 to 0.58 headRy above the head's centre, so it
    // also stands a little above the skull.
    hair.mFill(Ellipse(cx, headY - headRy * 0.35, headRx * 1.08, headRy * 0.85));
    CCoverage face(card.mWidth(), card.mHeight());
    face.mFill(Ellipse(cx, headY + headRy * 0.28, headRx * 0.92, headRy * 0.86));
    hair.mSubtract(face);
    Paint(card, hair, 0, 0, p.m_hair);
    // The lower limit keeps the eyes visible on cards narrower than about 36 pixels.
    const double eye = std::max(0.8, w * 0.022);
    for (double side : {-1.0, 1.0})
        PaintPolygon(card, Ellipse(cx + side * headRx * 0.4, headY + headRy * 0.1, eye, eye * 1.2), mRGB(40, 30, 30));
    // A smile.
    CCoverage smile(card.mWidth(), card.mHeight());
    // The mouth is a crescent: an ellipse less a slightly wider one set higher. On the centre line
    // it runs from 0.54 to 0.64 headRy below the head's centre.
    smile.mFill(Ellipse(cx, headY + headRy * 0.42, headRx * 0.38, headRy * 0.22));
    smile.mSubtract([&] {
        CCoverage c(card.mWidth(), card.mHeight());
        c.mFill(Ellipse(cx, headY + headRy * 0.34, headRx * 0.42, headRy * 0.2));
        return c;
    }());
    Paint(card, smile, 0, 0, mRGB(150, 50, 50));
}

// Only the body is clipped to the panel, since it runs down to 1.05 of the height, past the card
// itself. The antenna and head are painted straight onto the card.
void PaintComputer(CBitmap& card, const CCoverage& panel, double w, double h)
{
    const double cx = w / 2;
    const TColor metal = mRGB(170, 180, 196);
    const TColor dark = mRGB(60, 70, 90);
    PaintInPanel(card, panel, RoundedRect(cx - w * 0.32, h * 0.66, cx + w * 0.32, h * 1.05, w * 0.08), mRGB(80, 110, 160));
    // The antenna stays 1.6 pixels wide at every card size. It ends at 0.24 of the height, just
    // below the head's top at 0.23, so the head, painted later, covers its foot.
    PaintPolygon(card, TPolygon{{cx - 0.8, h * 0.12}, {cx + 0.8, h * 0.12}, {cx + 0.8, h * 0.24}, {cx - 0.8, h * 0.24}}, dark);
    PaintPolygon(card, Ellipse(cx, h * 0.12, w * 0.045, w * 0.045), kRedSuit);
    // The dark shape shows only as a rim around the smaller metal one painted on it.
    PaintPolygon(card, RoundedRect(cx - w * 0.27, h * 0.23, cx + w * 0.27, h * 0.6, w * 0.07), dark);
    PaintPolygon(card, RoundedRect(cx - w * 0.25, h * 0.24, cx + w * 0.25, h * 0.59, w * 0.06), metal);
    for (double side : {-1.0, 1.0})
        PaintPolygon(card, Ellipse(cx + side * w * 0.11, h * 0.37, w * 0.065, w * 0.065), mRGB(40, 200, 230));
    PaintPolygon(card, RoundedRect(cx - w * 0.12, h * 0.47, cx + w * 0.12, h * 0.51, 1), dark);
}

} // namespace

// Builds the card from the bottom layer up: blank card, shaded panel, figure, then the name in the
// band below. An index outside the range of names is no error; it gives the computer figure and
// the default picture's name.
CBitmap PlayerPicture(const TFonts& fonts, TSize size, int index)
{
    CBitmap card = BlankCard(size);
    const double w = size.cx;
    const double h = size.cy;
    // The panel keeps at least 3 pixels from the card's edge; 5 percent takes over above a width
    // of 60.
    const double inset = std::max(3.0, w * 0.05);
    const double bandTop = h * 0.8;
    CCoverage panel(size.cx, size.cy);
    panel.mFill(RoundedRect(inset, inset, w - inset, bandTop, std::max(2.0, w * 0.04)));
    // Indexes count from 1. The range is checked against the names alone, yet the index also picks
    // from kPeople, so the two lists must keep the same length and order.
    const bool named = index >= 1 && index <= static_cast<int>(NCardImages::kPictureNames.size());
    const TPerson* person = named ? &kPeople[index - 1] : nullptr;
    // This is the colour at the panel's foot. The shading starts 35 percent of the way to white at
    // row 0 and reaches this colour at bandTop.
    const TColor background = person ? person->m_background : mRGB(30, 110, 70);
    // The panel lighter at the top.
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (panel.mAt(x, y) > 0)
                card.mSetPixel(x, y, Mix(card.mPixel(x, y), Mix(Mix(background, mRGB(255, 255, 255), 0.35), background, y / bandTop),
                                         panel.mAt(x, y)));
    if (person)
        PaintPerson(card, panel, *person, w, h);
    else
        PaintComputer(card, panel, w, h);

    const std::string name = Capitalised(named ? NCardImages::kPictureNames[static_cast<std::size_t>(index - 1)]
                                                : NCardImages::kDefaultPicture);
    // For a card of 100 by 140 the inset is 5 and bandTop 112, which leaves a band of 23 and asks
    // for ink 11.5 pixels tall.
    const double bandHeight = h - inset - bandTop;
    // The ink height includes descenders, so a name with one gets smaller capitals. Long names are
    // narrowed to 0.6 at the least.
    const TText text = fonts.m_sansBold.mRenderInk(name, std::max(6.0, bandHeight * 0.5), w - 2 * inset - 2, 0.6);
    // Centred on the band by the capitals' height, so a descender hangs below.
    const double capTop = bandTop + (bandHeight - text.m_originY) / 2;
    // m_originY counts the rows from the ink's top to the baseline. With 11 such rows in a band of
    // 23 starting at 112, the ink begins at 118.
    PaintInk(card, text, static_cast<int>(std::lround(w / 2 - text.m_mask.mWidth() / 2.0)), static_cast<int>(std::lround(capTop)),
             mRGB(30, 30, 30));
    return card;
}
