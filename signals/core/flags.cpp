#include "flags.h"

namespace flags {

namespace {
constexpr Colour W = Colour::White, R = Colour::Red, B = Colour::Blue, Y = Colour::Yellow, K = Colour::Black;
using O = Outline;
using P = Pattern;
}  // namespace

Rgb ColourValue(Colour c) {
    switch (c) {
    case Colour::White: return {255, 255, 255};
    case Colour::Red: return {206, 17, 38};
    case Colour::Blue: return {0, 51, 160};
    case Colour::Yellow: return {255, 205, 0};
    case Colour::Black: return {0, 0, 0};
    }
    return {0, 0, 0};
}

// clang-format off
const std::array<Flag, kFlagCount> kFlags = {{
    {"alfa",     "A", "Алфа",      O::SwallowTail, P::VerticalBands,   2, {W, B}},
    {"bravo",    "B", "Браво",     O::SwallowTail, P::Plain,           1, {R}},
    {"charlie",  "C", "Чарли",     O::Rectangle,   P::HorizontalBands, 5, {B, W, R, W, B}},
    {"delta",    "D", "Дэлта",     O::Rectangle,   P::HorizontalBands, 3, {Y, B, Y}, {1, 3, 1}},
    {"echo",     "E", "Эко",       O::Rectangle,   P::HorizontalBands, 2, {B, R}},
    {"foxtrot",  "F", "Фокстрот",  O::Rectangle,   P::Lozenge,         2, {W, R}},
    {"golf",     "G", "Голф",      O::Rectangle,   P::VerticalBands,   6, {Y, B, Y, B, Y, B}},
    {"hotel",    "H", "Хотэл",     O::Rectangle,   P::VerticalBands,   2, {W, R}},
    {"india",    "I", "Индиа",     O::Rectangle,   P::Disc,            2, {Y, K}},
    {"juliett",  "J", "Джулиэт",   O::Rectangle,   P::HorizontalBands, 3, {B, W, B}},
    {"kilo",     "K", "Кило",      O::Rectangle,   P::VerticalBands,   2, {Y, B}},
    {"lima",     "L", "Лима",      O::Rectangle,   P::Quarters,        4, {Y, K, K, Y}},
    {"mike",     "M", "Майк",      O::Rectangle,   P::Saltire,         2, {B, W}},
    {"november", "N", "Новэмбэр",  O::Rectangle,   P::Chequers,        2, {B, W}},
    {"oscar",    "O", "Оска",      O::Rectangle,   P::DiagonalHalves,  2, {Y, R}},
    {"papa",     "P", "Папа",      O::Rectangle,   P::CentreBlock,     2, {B, W}},
    {"quebec",   "Q", "Кэбэк",     O::Rectangle,   P::Plain,           1, {Y}},
    {"romeo",    "R", "Роумио",    O::Rectangle,   P::Cross,           2, {R, Y}},
    {"sierra",   "S", "Сиэра",     O::Rectangle,   P::CentreBlock,     2, {W, B}},
    {"tango",    "T", "Тангоу",    O::Rectangle,   P::VerticalBands,   3, {R, W, B}},
    {"uniform",  "U", "Юниформ (Униформ)", O::Rectangle, P::Quarters,  4, {R, W, W, R}},
    {"victor",   "V", "Викта",     O::Rectangle,   P::Saltire,         2, {W, R}},
    {"whiskey",  "W", "Уиски",     O::Rectangle,   P::Nested,          3, {B, W, R}},
    {"X-ray",    "X", "Эксрэй",    O::Rectangle,   P::Cross,           2, {W, B}},
    {"yankee",   "Y", " Янки",     O::Rectangle,   P::DiagonalBands,   2, {Y, R}},
    {"zulu",     "Z", "Зулу",      O::Rectangle,   P::FourTriangles,   4, {Y, B, R, K}},
    {"1", "1", "Унауан",           O::Pennant,     P::Disc,            2, {W, R}},
    {"2", "2", "Биссоту",          O::Pennant,     P::Disc,            2, {B, W}},
    {"3", "3", "Тэратри",          O::Pennant,     P::VerticalBands,   3, {R, W, B}, {7, 7, 10}},
    {"4", "4", "Картэфоур",        O::Pennant,     P::Cross,           2, {R, W}},
    {"5", "5", "Пантафайв",        O::Pennant,     P::VerticalBands,   2, {Y, B}, {5, 7}},
    {"6", "6", "Соксисикс",        O::Pennant,     P::HorizontalBands, 2, {K, W}},
    {"7", "7", "Сэтэсэвн",         O::Pennant,     P::HorizontalBands, 2, {Y, R}},
    {"8", "8", "Октоэйт",          O::Pennant,     P::Cross,           2, {W, R}},
    {"9", "9", "Ноувэнайнэ",       O::Pennant,     P::Quarters,        4, {W, K, R, Y}, {5, 7}},
    {"0", "0", "Надазэро",         O::Pennant,     P::VerticalBands,   3, {Y, R, Y}, {7, 7, 10}},
    {"Ответный вымпел", "Ответный вымпел", "Ответный вымпел",
                                   O::Pennant,     P::VerticalBands,   5, {R, W, R, W, R}},
    {"1 заменяющий", "1 заменяющий", "1-ый заменяющий",
                                   O::Triangle,    P::HoistTriangle,   2, {B, Y}},
    {"2 заменяющий", "2 заменяющий", "2-ой заменяющий",
                                   O::Triangle,    P::VerticalBands,   2, {B, W}, {5, 7}},
    {"3 заменяющий", "3 заменяющий", "3-ий заменяющий",
                                   O::Triangle,    P::HorizontalBands, 3, {W, K, W}},
    {"4 заменяющий", "4 заменяющий", "4-ый заменяющий",
                                   O::Triangle,    P::HoistSquare,     2, {R, Y}},
}};
// clang-format on

}  // namespace flags
