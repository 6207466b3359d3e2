#pragma once
// The 41 flags of the code, in the one order of every flag list and of the flag
// pictures: 0 to 25 letters A to Z, 26 to 34 pennants 1 to 9, 35 pennant 0, 36 the
// answering pennant, 37 to 40 the first to fourth substitute. One row a flag: its
// entries in the lists, its spoken name, and its design (outline, pattern, colours).
// Texts are UTF-8.
#include <array>
#include <cstdint>

namespace flags {

inline constexpr int kFlagCount = 41;
inline constexpr int kLetterCount = 26;

enum class Colour : std::uint8_t { White, Red, Blue, Yellow, Black };

struct Rgb {
    std::uint8_t r, g, b;
};
Rgb ColourValue(Colour c);

// The flag's outline in its box: hoist at the left, fly at the right. Each outline has
// a nominal box in the flag's own proportions, 240 x 180 units (540 x 180 for the
// pennants, three times as long as their hoist), in which the patterns below are
// measured; a picture scales it, never stretches it.
enum class Outline : std::uint8_t {
    Rectangle,    // the letter flags
    SwallowTail,  // A and B: the fly cut in a notch, its point a quarter of the length in
    Pennant,      // tapered to a fly end a third of the hoist: numerals and the answering pennant
    Triangle,     // tapered to a point: the substitutes
};

// The divisions inside the outline; colours are listed as each pattern says.
enum class Pattern : std::uint8_t {
    Plain,           // one colour
    VerticalBands,   // bands from hoist to fly, widths in the proportion of the weights
    HorizontalBands, // bands from top to bottom, heights in the proportion of the weights
    Quarters,        // top hoist, top fly, bottom hoist, bottom fly; parted across at half the
                     // height, along at the first two weights' proportion
    Disc,            // field, disc: in the middle of a flag, a quarter of the length from
                     // the hoist on a pennant
    Cross,           // field, upright cross: through the middle of a flag, a quarter of the
                     // length from the hoist on a pennant
    Saltire,         // field, diagonal cross from corner to corner
    Lozenge,         // field, diamond touching the edges' middles
    CentreBlock,     // field, a block half the width and half the height in the middle
    Nested,          // border, inner border, centre: each a sixth of the width and height in
    Chequers,        // 4 x 4 squares, the first colour at the top hoist
    DiagonalHalves,  // lower hoist half, upper fly half (cut from top hoist to bottom fly)
    DiagonalBands,   // ten bands rising from the lower hoist to the upper fly ("/"),
                     // alternating the two colours, the first at the top hoist
    FourTriangles,   // top, fly, bottom, hoist
    HoistTriangle,   // field, a triangle standing on the hoist's middle, the field around it
    HoistSquare,     // field, a square on the hoist's middle third
};

struct Flag {
    const char* oneLetterEntry;  // the one-letter list (Combo1)
    const char* letterEntry;     // the letter list (Combo2 to Combo6)
    const char* spokenName;      // tooltip of its picture
    Outline outline;
    Pattern pattern;
    std::uint8_t colourCount;
    std::array<Colour, 6> colours;
    // Shares of the bands (or of the quarters' hoist and fly parts); none given: equal
    std::array<std::uint8_t, 6> weights{};
};

extern const std::array<Flag, kFlagCount> kFlags;

}  // namespace flags
