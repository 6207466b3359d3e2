// Renders tarvelle's built-in backgrounds, a hazy sea at sunset, 1680 x 1260, as JPEGs,
// one for each group of screen sizes of the calendar's core (Seascapes.h), into a folder:
//   make_seascape calendar/assets/pictures
// The picture is stretched over the screen while the labels keep their design size and
// move to the middle, so they fall on other parts of it at every screen size. The tool
// works out where every text of the window stands on each screen of a picture's group and
// keeps the picture under it light or dark enough for the text's colour: light and calm
// under the month blocks, the title, the top lines and the holiday, dark under the green
// clock, lighter water again under the dark red date. Two screens that ask one place for
// light and for dark belong to different groups: the tool says which and writes nothing.
// The sun, the ship and the gulls stand where no text that needs light comes. The tool
// checks all of it before it writes.
// The pictures are drawn once and kept with the sources; the program compiles them in.
// Built by hand with the holiday captions of the calendar's core, from the source folder:
//   g++ -std=c++20 -O2 -fPIC -Icalendar/core -I. calendar/tools/make_seascape.cpp
//       calendar/core/Holidays.cpp calendar/core/Calendar.cpp calendar/core/Seascapes.cpp
//       $(pkg-config --cflags --libs Qt6Gui)
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "Holidays.h"
#include "Seascapes.h"

namespace {

constexpr int kWidth = 1680, kHeight = 1260;
constexpr double kHorizon = 640;  // the line of the horizon
constexpr double kSunX = 930, kSunY = 612, kSunR = 30;

// ---------------------------------------------------------------- where the blocks fall

// The design screen.
constexpr double kDesignW = 1024, kDesignH = 768;
// The rows a ground needs between a light place and a dark one.
constexpr double kTurn = 2;

// A month block on the design screen, from its controls' places in twips: the weekday
// headers' left, the name, the first day cell and the offset of the last week column.
struct Month {
    int headersLeft, nameLeft, nameTop, x0, y0, lastColumn;
};
const Month kMonths[] = {
    {360, 1080, 1200, 720, 1560, 1680},      {3240, 3840, 1200, 3600, 1560, 1680},
    {9840, 10680, 1200, 10200, 1560, 1800},  {12960, 13680, 1200, 13320, 1560, 1680},
    {360, 1080, 3600, 720, 3960, 1680},      {12960, 13680, 3600, 13320, 3960, 1680},
    {360, 1080, 6000, 720, 6360, 1680},      {12960, 13680, 6000, 13320, 6480, 1680},
    {360, 1080, 8400, 720, 8760, 1680},      {3240, 3960, 8400, 3600, 8760, 1680},
    {9840, 10680, 8400, 10200, 8760, 1800},  {12960, 13680, 8400, 13320, 8760, 1680},
};

// The block in design pixels: headers, name and the seven rows of cells, with room for
// the widest name and number.
QRectF BlockOnDesign(const Month& m) {
    const double left = std::min(m.headersLeft, m.nameLeft) / 15.0;
    const double right = std::max(m.x0 + m.lastColumn + 18 * 15, m.nameLeft + 68 * 15) / 15.0;
    const double bottom = (m.y0 + 6 * 240 + 16 * 15) / 15.0;
    return QRectF(QPointF(left, m.nameTop / 15.0), QPointF(right, bottom));
}

// Where a rectangle of the design screen (pixels) lies in the picture on a screen.
QRectF InPicture(const QRectF& design, QSize screen) {
    const double dx = (screen.width() - kDesignW) / 2, dy = (screen.height() - kDesignH) / 2;
    const double sx = double(kWidth) / screen.width(), sy = double(kHeight) / screen.height();
    const QRectF r = design.translated(dx, dy);
    return QRectF(QPointF(r.left() * sx, r.top() * sy), QPointF(r.right() * sx, r.bottom() * sy));
}

// ---------------------------------------------------------------- colour

struct Rgb {
    double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Add(Rgb a, Rgb b, double k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
double Smooth(double t) { return t * t * (3 - 2 * t); }
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

double Linear(double channel) {
    const double c = std::clamp(channel, 0.0, 255.0) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Luminance(QRgb c) { return Luminance(Rgb{double(qRed(c)), double(qGreen(c)), double(qBlue(c))}); }


// ---------------------------------------------------------------- what the texts ask of it

// A place of the picture that a text asks to be light (at least `light`) or dark (at most
// `dark`), with `need` the luminance the text's contrast needs and `target` the one drawn,
// a little beyond it.
struct Claim {
    std::string what;
    QRectF place;  // in the picture
    bool light;
    double need, target;
    QSizeF feather;  // how far the ground fades out around it, across and down, picture pixels
    bool acrossLane = false;  // lighter water in the lane, not a place the lane keeps out of
};

// The luminance a text of `colour` needs under it for `contrast`: light when a light
// ground can give it, else dark.
Claim Asked(std::string what, QRectF place, QColor colour, double contrast, QSizeF feather) {
    const double text = Luminance(Rgb{double(colour.red()), double(colour.green()), double(colour.blue())});
    const double light = contrast * (text + 0.05) - 0.05;
    if (light <= 0.78)
        return {std::move(what), place, true, light, std::min(0.78, 1.1 * contrast * (text + 0.05) - 0.05), feather};
    return {std::move(what), place, false, (text + 0.05) / contrast - 0.05, (text + 0.05) / (1.1 * contrast) - 0.05,
            feather};
}

// A screen rectangle in the picture stretched over that screen.
QRectF ScreenToPicture(const QRectF& r, QSize screen) {
    const double sx = double(kWidth) / screen.width(), sy = double(kHeight) / screen.height();
    return QRectF(QPointF(r.left() * sx, r.top() * sy), QPointF(r.right() * sx, r.bottom() * sy));
}

// The fonts as the window shows them: points at 96 dots per inch.
QFont Serif(double points, bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

// The ink of a line of text whose label's left and top are `left` (from the screen's
// middle) and `top` (on the design screen). Tight: the clock of one screen and the date
// of another come within a pixel of each other in the picture.
QRectF Ink(const QFont& font, const QString& text, double left, double top) {
    const QFontMetricsF fm(font);
    return fm.tightBoundingRect(text).translated(left, top + fm.ascent());
}

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The lines of every holiday caption, each line with its place across a label centred by
// its widest line; merged by line number: the ink of line k of any caption.
std::vector<QRectF> HolidayLines(const QFont& font) {
    const QFontMetricsF fm(font);
    std::vector<QRectF> lines;
    auto add = [&](std::string_view caption) {
        if (caption.empty()) return;
        const QStringList parts = Utf8(caption).split(QStringLiteral("\r\n"));
        double widest = 0;
        for (const QString& l : parts) widest = std::max(widest, fm.horizontalAdvance(l));
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const QRectF ink = Ink(font, parts[k], -widest / 2, fm.height() * double(k));
            if (size_t(k) >= lines.size()) lines.push_back(ink);
            else lines[size_t(k)] = lines[size_t(k)].united(ink);
        }
    };
    for (const auto& row : tarvelle::core::DayHolidayTable) {
        add(row.caption);
        add(row.sundayCaption);
    }
    return lines;
}

// What every text of the window asks of the picture on each of the screens.
std::vector<Claim> Claims(std::span<const tarvelle::core::ScreenSize> screens) {
    // Design places in pixels: the clock and the date stand on the Tuesday and Friday rows
    // of the bottom months, the holiday on July's first row; all centred across.
    constexpr double kClockTop = (8760 + 240) / 15.0, kDateTop = (8760 + 4 * 240) / 15.0;
    constexpr double kHolidayTop = 6360 / 15.0, kTitleTop = 3840 / 15.0, kTopLine = 120 / 15.0, kLinkTop = 600 / 15.0;
    constexpr double kClockWidth = 2010 / 15.0, kDateWidth = 2570 / 15.0;
    const QFont clockFont = Serif(24, false), dateFont = Serif(27.75, true), titleFont = Serif(27.75, true);
    const QFont topFont = Serif(18, true), linkFont = Serif(12, false), holidayFont = Serif(20.25, false);
    const QRectF clock = Ink(clockFont, QStringLiteral("00:00:00"), -kClockWidth / 2, kClockTop);
    const QRectF date = Ink(dateFont, QStringLiteral("00.00.0000"), -kDateWidth / 2, kDateTop);
    auto centred = [](const QFont& f, const QString& t, double top) {
        return Ink(f, t, -QFontMetricsF(f).horizontalAdvance(t) / 2, top);
    };
    const QRectF title = centred(titleFont, QStringLiteral("Морские праздники России"), kTitleTop);
    const QRectF topLine = centred(topFont, QStringLiteral("Морской клуб \"Варлинг\""), kTopLine);
    const QRectF link = centred(linkFont, QStringLiteral("https://varling-suite.example.org"), kLinkTop);
    const std::vector<QRectF> holiday = HolidayLines(holidayFont);

    std::vector<QSize> sizes;
    for (auto s : screens) sizes.emplace_back(s.width, s.height);
    std::vector<Claim> claims;
    auto onScreen = [](const QRectF& design, QSize screen) {  // design pixels from the middle across
        const double dy = (screen.height() - kDesignH) / 2;
        return ScreenToPicture(design.translated(screen.width() / 2.0, dy), screen);
    };
    auto name = [](const char* what, QSize screen) {
        return std::string(what) + " at " + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    };
    // Black digits at 16:1 and more, the red weekends at 3:1
    for (QSize screen : sizes)
        for (const Month& m : kMonths)
            claims.push_back(Asked(name("a month block", screen),
                                   InPicture(BlockOnDesign(m).adjusted(-6, -6, 6, 6), screen), QColor(255, 0, 0),
                                   3.0, {36, 36}));
    for (QSize screen : sizes) {
        // The date's ground: lighter water across the lane
        claims.push_back(Asked(name("the clock", screen), onScreen(clock, screen), QColor(0, 255, 0), 3.0, {2, 2}));
        claims.push_back(Asked(name("the date", screen), onScreen(date, screen), QColor(128, 0, 0), 3.0, {40, 8}));
        claims.back().acrossLane = true;
    }
    for (QSize screen : sizes) {
        claims.push_back(Asked(name("the title", screen), onScreen(title, screen), QColor(0, 0, 255), 3.0, {40, 40}));
        claims.push_back(Asked(name("the top line", screen), onScreen(topLine, screen), QColor(0, 0, 255), 4.5, {40, 40}));
        claims.push_back(Asked(name("the link", screen), onScreen(link, screen), QColor(0, 0, 192), 4.5, {40, 40}));
    }
    for (QSize screen : sizes)
        for (size_t k = 0; k < holiday.size(); ++k)
            claims.push_back(Asked(name(("the holiday's line " + std::to_string(k + 1)).c_str(), screen),
                                   onScreen(holiday[k].translated(0, kHolidayTop), screen), QColor(255, 0, 0), 3.0,
                                   {80, 20}));
    return claims;
}

// Whether one picture can serve every claim: none asks a place of another for the
// opposite, nor one a few rows off (the ground needs them to turn). Says which cross.
bool Compatible(const std::vector<Claim>& claims) {
    bool compatible = true;
    for (size_t i = 0; i < claims.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const Claim &a = claims[j], &b = claims[i];
            if (a.light == b.light || !a.place.adjusted(0, -kTurn, 0, kTurn).intersects(b.place)) continue;
            std::fprintf(stderr, "%s (%.1f..%.1f) stands where %s stands (%.1f..%.1f)\n", b.what.c_str(),
                         b.place.top(), b.place.bottom(), a.what.c_str(), a.place.top(), a.place.bottom());
            compatible = false;
        }
    return compatible;
}

// The ground the claims ask for: at each pixel how far it is asked to be light and
// dark (1 on a place, fading to 0 over its feather) and the luminances asked. A place
// asked for one keeps the other's fade off. `held` are the light places the lane keeps
// out of; the lighter water across it is the lane's own.
struct Ground {
    std::vector<float> light, dark, lightTarget, darkTarget;
    std::vector<char> lightPlace, darkPlace, held;
    explicit Ground(const std::vector<Claim>& claims)
        : light(size_t(kWidth) * kHeight, 0.f), dark(light), lightTarget(light), darkTarget(light.size(), 1.f),
          lightPlace(light.size(), 0), darkPlace(light.size(), 0), held(light.size(), 0) {
        for (const Claim& c : claims) {
            const QRectF& r = c.place;
            const double fx = c.feather.width(), fy = c.feather.height();
            const int x0 = std::max(0, int(r.left() - fx)), x1 = std::min(kWidth - 1, int(r.right() + fx) + 1);
            const int y0 = std::max(0, int(r.top() - fy)), y1 = std::min(kHeight - 1, int(r.bottom() + fy) + 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const size_t i = size_t(y) * kWidth + x;
                    const double ddx = std::max({r.left() - x - 1, 0.0, x - r.right()});
                    const double ddy = std::max({r.top() - y - 1, 0.0, y - r.bottom()});
                    const bool on = ddx <= 0 && ddy <= 0;
                    const double t = std::clamp(1 - std::hypot(ddx / fx, ddy / fy), 0.0, 1.0);
                    const float w = float(t * t * (3 - 2 * t));
                    if (w <= 0) continue;
                    // A place leads over the fades; where places or fades meet, the claim
                    // that asks the most of the pixel leads
                    if (c.light) {
                        if (on ? !lightPlace[i] || c.target > lightTarget[i]
                               : !lightPlace[i] && w * c.target > light[i] * lightTarget[i])
                            light[i] = w, lightTarget[i] = float(c.target);
                        lightPlace[i] |= on;
                        held[i] |= on && !c.acrossLane;
                    } else {
                        if (on ? !darkPlace[i] || c.target < darkTarget[i]
                               : !darkPlace[i] && w * (1 - c.target) > dark[i] * (1 - darkTarget[i]))
                            dark[i] = w, darkTarget[i] = float(c.target);
                        darkPlace[i] |= on;
                    }
                }
        }
        for (size_t i = 0; i < light.size(); ++i) {
            if (darkPlace[i]) light[i] = 0;
            if (lightPlace[i]) dark[i] = 0;
        }
    }
};

// Value noise with a few octaves.
double Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0;
}
double Noise(double x, double y) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = Smooth(x - xi), fy = Smooth(y - yi);
    double a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1), d = Hash(xi + 1, yi + 1);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}
double Fbm(double x, double y, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.07 + 5.3;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---------------------------------------------------------------- the scene

double SunGlow(double x, double y) {
    const double dx = (x - kSunX) / 760, dy = (y - kSunY) / 360;
    return std::exp(-(dx * dx + dy * dy) * 2.4);
}

// A pale evening sky: lavender above, peach and gold towards the sun, thin clouds.
Rgb SkyAt(double x, double y) {
    const Rgb stops[] = {{226, 232, 247}, {234, 228, 244}, {246, 228, 232}, {254, 230, 212}, {255, 238, 200}};
    const double at[] = {0, 0.3, 0.6, 0.85, 1.0};
    const double t = Clamp01(y / kHorizon);
    int i = 0;
    while (i < 3 && t > at[i + 1]) ++i;
    Rgb c = Mix(stops[i], stops[i + 1], Smooth((t - at[i]) / (at[i + 1] - at[i])));
    const double glow = SunGlow(x, y);
    c = Mix(c, {255, 236, 190}, 0.55 * glow);
    const double halo = std::exp(-std::hypot(x - kSunX, y - kSunY) / 70);
    c = Mix(c, {255, 248, 225}, 0.85 * halo);
    // Long thin clouds, rosy where the sun lights them
    const double band = std::exp(-std::pow((y - 430) / 150, 2)) + 0.7 * std::exp(-std::pow((y - 170) / 90, 2));
    const double cloud = Clamp01((Fbm(x / 460, y / 30, 5) - 0.5) * 3.0) * band;
    const Rgb cloudColor = Mix({240, 222, 234}, {255, 226, 210}, Clamp01(t + glow));
    return Mix(c, cloudColor, cloud * 0.6);
}

double Waves(double x, double depth, double* h) {
    const double u = (x - kSunX) / (220 * depth + 1) * 4, v = depth * 14;
    auto height = [&](double vv) {
        return 0.55 * std::sin(u * 0.9 + vv * 1.7 + 1.3 * Fbm(u * 0.3, vv * 0.4, 3) * 6) +
               0.45 * (Fbm(u * 1.4, vv * 2.6, 4) - 0.5) * 2;
    };
    *h = height(v);
    return height(v + 0.35) - *h;  // faces turned towards the sun are bright
}

// The lane of deep blue water towards the viewer under the clocks: from just above the
// highest clock down to the bottom, as wide as every clock's place asks and never into a
// place that asks for light (the month blocks of the larger screens come close). Its
// sides are smooth curves that widen towards the viewer, its water is darker on the
// clocks' rows and lighter on the dates'.
struct Lane {
    static constexpr double kMargin = 14, kEdge = 20;
    static constexpr double kSlope = 0.6;  // how fast its sides may turn, across a row
    static constexpr double kTip = 64;     // how far above the highest clock it may begin
    static constexpr double kRound = 8;    // how far a bend is rounded, across
    double top = kHeight, fade = kEdge, centre = 0, clockTop = kHeight;
    std::vector<double> left, right;  // reach from the centre, by row
    std::vector<double> leftEdge, rightEdge;  // how wide its sides fade, by row
    std::vector<Rgb> water;           // by row

    explicit Lane(const std::vector<Claim>& claims)
        : left(kHeight, 0), right(kHeight, 0), leftEdge(kHeight, kEdge), rightEdge(kHeight, kEdge), water(kHeight) {
        int clocks = 0;
        for (const Claim& c : claims)
            if (!c.light) clockTop = std::min(clockTop, c.place.top()), centre += c.place.center().x(), ++clocks;
        centre /= std::max(clocks, 1);
        // It begins a little above the highest clock, narrowing into the distance, but
        // below every light place across the middle above the clocks
        top = clockTop - kTip;
        for (const Claim& c : claims)
            if (c.light && !c.acrossLane && c.place.left() < centre && c.place.right() > centre &&
                c.place.bottom() < clockTop)
                top = std::max(top, c.place.bottom() + 2);
        fade = std::clamp(clockTop - 1 - top, 1.0, 2 * kEdge);
        Shape(claims, true, left, leftEdge);
        Shape(claims, false, right, rightEdge);
        Shade(claims);
    }

    // A row profile eased within itself: the least over `radius` rows each side, then
    // three running means that together reach no further, so it never passes the
    // profile (`lower` false) or, mirrored, never falls under it (`lower` true).
    static std::vector<double> Eased(const std::vector<double>& v, int first, int radius, bool lower) {
        const int n = int(v.size());
        auto at = [&](const std::vector<double>& a, int y) { return a[std::clamp(y, first, n - 1)]; };
        std::vector<double> r = v;
        for (int y = first; y < n; ++y) {
            double m = v[y];
            for (int d = -radius; d <= radius; ++d) m = lower ? std::max(m, at(v, y + d)) : std::min(m, at(v, y + d));
            r[y] = m;
        }
        const int step = std::max(1, radius / 3);
        for (int pass = 0; pass < 3; ++pass) {
            const std::vector<double> was = r;
            for (int y = first; y < n; ++y) {
                double sum = 0;
                for (int d = -step; d <= step; ++d) sum += at(was, y + d);
                r[y] = sum / (2 * step + 1);
            }
        }
        return r;
    }

    // One side: every clock's reach on its rows, widening towards the viewer and narrowing
    // into the distance, kept its whole fade off the light places beside it, and eased
    // over many rows so that it bends in smooth curves.
    void Shape(const std::vector<Claim>& claims, bool leftSide, std::vector<double>& reach,
               std::vector<double>& edge) const {
        // What the clocks ask with a margin, what their ink asks, and how far off the
        // light places beside it stand
        std::vector<double> wish(kHeight, 0), need(kHeight, 0), gaps(kHeight, 1e9);
        for (const Claim& c : claims) {
            const double nearSide = leftSide ? centre - c.place.left() : c.place.right() - centre;
            if (!c.light) {
                for (int y = std::max(0, int(c.place.top() - kMargin)); y <= std::min(kHeight - 1, int(c.place.bottom() + kMargin)); ++y)
                    wish[y] = std::max(wish[y], nearSide + kMargin);
                for (int y = std::max(0, int(c.place.top())); y <= std::min(kHeight - 1, int(c.place.bottom() + 1)); ++y)
                    need[y] = std::max(need[y], nearSide + 1.5);
            } else if (!c.acrossLane) {
                const double gap = leftSide ? centre - c.place.right() : c.place.left() - centre;
                if (gap <= 0) continue;  // across the middle: above the lane
                for (int y = std::max(0, int(c.place.top())); y <= std::min(kHeight - 1, int(c.place.bottom()) + 1); ++y)
                    gaps[y] = std::min(gaps[y], gap);
            }
        }
        const int first = std::max(0, int(top));
        // From each row a clock asks, the side widens towards the viewer and narrows away
        // from it, within kSlope a row of the room the light places leave
        std::vector<double> bound(kHeight, 0);
        for (int y = first; y < kHeight; ++y) {
            double wished = 0, most = 1e9;
            for (int o = first; o < kHeight; ++o) {
                if (wish[o] > 0) wished = std::max(wished, wish[o] + (y > o ? 0.45 : kSlope) * (y - o));
                most = std::min(most, gaps[o] - kEdge - 1 + kSlope * std::abs(y - o));
            }
            bound[y] = std::min(wished, most);
        }
        // Eased within that, and never off the clocks' ink: where the ink comes close to a
        // light place the side holds out to it over some rows around, and fades quicker
        const std::vector<double> within = Eased(bound, first, 36, false);
        const std::vector<double> ink = Eased(need, first, 42, true);
        for (int y = first; y < kHeight; ++y) {  // the greater, rounded where they cross
            const double a = within[y], b = ink[y];
            reach[y] = (a + b + std::sqrt((a - b) * (a - b) + kRound * kRound)) / 2;
        }
        // Its far end rounded off above the highest clock
        for (int y = first; y < std::min(kHeight, int(clockTop)); ++y) {
            const double u = Clamp01((y - top) / (clockTop - top));
            reach[y] *= 0.4 + 0.6 * std::sqrt(1 - (1 - u) * (1 - u));
        }
        std::vector<double> fits(kHeight, kEdge);
        for (int y = first; y < kHeight; ++y) fits[y] = std::clamp(gaps[y] - reach[y] - 1, 1.5, kEdge);
        edge = Eased(fits, first, 30, false);
    }

    // The water's luminance by row: a little beyond what each clock asks on its rows (the
    // waves on it stay dark enough) and what each date asks on its rows, eased between
    // them over every row the two leave free and, where those are few, on into the
    // places as far as their texts still stand out; towards deep water below the last.
    void Shade(const std::vector<Claim>& claims) {
        constexpr double kDeep = 0.17, kWaves = 1.12;  // how far the waves move luminance
        // -1 a clock's row, 1 a date's, 0 free; a row a few off a place is the place's
        // too, unless it is as near a place of the other kind. `bound` is the least
        // (on a date's row) or most (on a clock's) that the row's water may come to.
        std::vector<int> kind(kHeight, 0);
        std::vector<double> value(kHeight, 0), bound(kHeight, 0);
        for (int margin : {0, 2}) {
            std::vector<int> asked(kHeight, 0);
            std::vector<double> by(kHeight, 0), most(kHeight, 0);
            for (const Claim& c : claims) {
                if (c.light && !c.acrossLane) continue;
                const int k = c.light ? 1 : -1;
                const double v = c.light ? c.target * 1.1 : c.target / 1.1;
                const double b = c.light ? c.need * kWaves : c.need / kWaves;
                for (int y = std::max(0, int(c.place.top()) - margin); y <= std::min(kHeight - 1, int(c.place.bottom()) + 1 + margin); ++y) {
                    if (kind[y] != 0) continue;
                    if (asked[y] == -k) asked[y] = 2;  // both: left free
                    if (asked[y] == 2) continue;
                    if (asked[y] == 0) by[y] = v, most[y] = b;
                    else if (c.light) by[y] = std::max(by[y], v), most[y] = std::max(most[y], b);
                    else by[y] = std::min(by[y], v), most[y] = std::min(most[y], b);
                    asked[y] = k;
                }
            }
            for (int y = 0; y < kHeight; ++y)
                if (kind[y] == 0 && (asked[y] == 1 || asked[y] == -1)) kind[y] = asked[y], value[y] = by[y], bound[y] = most[y];
        }
        std::vector<double> l(kHeight, kDeep);
        for (int y = 0; y < kHeight; ++y)
            if (kind[y] != 0) l[y] = value[y];
        // The rows of a place beside a turn that a ramp may take: half of it at most
        auto placeRows = [&](int from, int dir) {
            int n = 0;
            while (from + dir * n >= 0 && from + dir * n < kHeight && kind[from + dir * n] == kind[from]) ++n;
            return n / 2;
        };
        for (int y = 0; y < kHeight;) {
            if (kind[y] != 0) {
                ++y;
                continue;
            }
            int end = y;
            while (end < kHeight && kind[end] == 0) ++end;  // rows y .. end-1 are free
            const double from = y > 0 ? value[y - 1] : (end < kHeight ? value[end] : kDeep);
            const double to = end < kHeight ? value[end] : kDeep;
            // A short turn between a clock and a date reaches into both, each place's water
            // held within what its text needs; of the reaches, the one whose steepest
            // step from row to row is the least
            auto turn = [&](int e, std::vector<double>& out) {
                const int a = y - e, b = end + e;  // rows a .. b-1 turn
                for (int r = a; r < b; ++r) {
                    const double v = from + (to - from) * Smooth(double(r - a + 1) / (b - a + 1));
                    out[r] = kind[r] == 0 ? v : kind[r] > 0 ? std::max(v, bound[r]) : std::min(v, bound[r]);
                }
            };
            int reach = 0;
            if (y > 0 && end < kHeight && kind[y - 1] != kind[end] && end - y < 40) {
                const int most = std::min({placeRows(y - 1, -1), placeRows(end, 1), (40 - (end - y)) / 2});
                double least = 1e9;
                for (int e = 0; e <= most; ++e) {
                    std::vector<double> trial = l;
                    turn(e, trial);
                    double steepest = 0;
                    for (int r = std::max(1, y - most - 1); r <= std::min(kHeight - 1, end + most); ++r)
                        steepest = std::max(steepest, std::abs(trial[r] - trial[r - 1]));
                    if (steepest <= least) least = steepest, reach = e;
                }
            }
            turn(reach, l);
            y = end;
        }
        const Rgb deep = {34, 64, 108}, light = {124, 160, 202};
        for (int y = 0; y < kHeight; ++y) {
            double a = 0, b = 1;
            for (int i = 0; i < 20; ++i) {
                const double mid = (a + b) / 2;
                (Luminance(Mix(deep, light, mid)) < l[y] ? a : b) = mid;
            }
            water[y] = Mix(deep, light, (a + b) / 2);
        }
    }

    // 1 in the lane, fading to 0 at its edges and at its top.
    double At(double x, double y) const {
        const int row = std::clamp(int(y), 0, kHeight - 1);
        const bool onLeft = x < centre;
        const double out = onLeft ? centre - x - left[row] : x - centre - right[row];
        return Smooth(Clamp01(1 - out / (onLeft ? leftEdge[row] : rightEdge[row]))) * Smooth(Clamp01((y - top) / fade));
    }
    Rgb Water(double y) const { return water[std::clamp(int(y), 0, kHeight - 1)]; }
};

// Calm, misty water that mirrors the sky, with the sun's light on it in a narrow path;
// below the sun a lane of deep blue water comes towards the viewer, where the clock
// stands.
Rgb SeaAt(double x, double y, const Lane& deep) {
    const double t = (y - kHorizon) / (kHeight - kHorizon);  // 0 at the horizon, 1 at the bottom
    const double depth = 1.0 / (t + 0.015);
    double h = 0;
    const double slope = Waves(x, depth, &h);
    const Rgb reflected = SkyAt(x, kHorizon - (y - kHorizon) * 0.5 - 6 * slope);
    const Rgb mist = {232, 230, 236};
    Rgb c = Mix(Scale(reflected, 0.97), mist, Clamp01(t * 1.6));
    const double lane = deep.At(x, y);
    c = Mix(c, deep.Water(y), lane);
    c = Scale(c, 1.0 + (0.03 + 0.015 * lane) * std::clamp(slope * 2.5, -1.0, 1.0));
    const double halfWidth = 16 + 120 * t;
    const double path = std::exp(-std::pow((x - kSunX) / halfWidth, 2)) * (1 - lane);
    const double glitter = std::pow(Clamp01((slope * 2.2 + h * 0.4 + 0.15) * 2.0), 3.0);
    c = Add(c, {255, 210, 140}, path * (0.1 + 0.5 * glitter) * std::pow(1.0 - t, 3.0));
    c = Add(c, {255, 230, 170}, 0.5 * std::exp(-(y - kHorizon) / 3.0) * std::exp(-std::pow((x - kSunX) / 420, 2)));
    return c;
}

// Mixes a colour towards `to` until its luminance passes `luminance` (the side `lighter`
// says), as far as `w` asks; 0 leaves it.
Rgb Kept(Rgb c, double w, double luminance, bool lighter, Rgb to) {
    if (w <= 0 || (lighter ? Luminance(c) >= luminance : Luminance(c) <= luminance)) return c;
    double lo = 0, hi = 1;
    for (int i = 0; i < 14; ++i) {
        const double mid = (lo + hi) / 2;
        ((Luminance(Mix(c, to, mid)) < luminance) == lighter ? lo : hi) = mid;
    }
    return Mix(c, to, hi * w);
}
// Light grounds go towards a pale mist, dark ones towards the blue of deep water.
Rgb KeptLight(Rgb c, double w, double light) { return Kept(c, w, light, true, {238, 236, 244}); }
Rgb KeptDark(Rgb c, double w, double dark) { return Kept(c, w, dark, false, {16, 42, 78}); }

QRgb ToRgb(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// A drawn dark shape's bounds must keep clear of every light ground; says where not,
// given what it is.
bool Clear(const Ground& ground, const QRectF& bounds, const char* what) {
    const QRect r = bounds.toAlignedRect().adjusted(-3, -3, 3, 3);
    for (int y = std::max(0, r.top()); y <= std::min(kHeight - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(kWidth - 1, r.right()); ++x)
            if (ground.lightPlace[size_t(y) * kWidth + x]) {
                if (what) std::fprintf(stderr, "%s at %d,%d stands where a text needs a light ground\n", what, x, y);
                return false;
            }
    return true;
}

// The seascape that keeps every claim, as a JPEG; empty when it cannot keep them.
QByteArray Drawn(const std::vector<Claim>& claims) {
    const Ground ground(claims);
    const Lane lane(claims);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = y < kHorizon ? SkyAt(x + 0.5, y + 0.5) : SeaAt(x + 0.5, y + 0.5, lane);
            const size_t i = size_t(y) * kWidth + x;
            const Rgb d = KeptDark(c, ground.dark[i], ground.darkTarget[i]);
            // The light places' fades stop at the lane's edge; its lighter water is its own
            const double light = ground.held[i] ? ground.light[i] : ground.light[i] * (1 - lane.At(x + 0.5, y + 0.5));
            line[x] = ToRgb(KeptLight(d, light, ground.lightTarget[i]));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The sun, low over the water
    QRadialGradient sun(QPointF(kSunX, kSunY), kSunR);
    sun.setColorAt(0, QColor(255, 252, 236));
    sun.setColorAt(0.8, QColor(255, 240, 196));
    sun.setColorAt(1, QColor(255, 222, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.setClipRect(QRectF(0, 0, kWidth, kHorizon));
    p.drawEllipse(QPointF(kSunX, kSunY), kSunR, kSunR * 0.95);
    p.setClipping(false);
    // A sailing ship far off on the horizon and a few gulls, where no text comes
    bool clear = true;
    const QColor dark(70, 56, 84);
    const double shipX = 700;
    p.setBrush(dark);
    QPainterPath ship;
    ship.moveTo(shipX, kHorizon - 2);
    ship.lineTo(shipX + 60, kHorizon - 2);
    ship.lineTo(shipX + 53, kHorizon + 3);
    ship.lineTo(shipX + 7, kHorizon + 3);
    ship.closeSubpath();
    for (double mast : {shipX + 15, shipX + 30, shipX + 45}) {
        ship.addRect(QRectF(mast - 0.7, kHorizon - 40, 1.4, 38));
        QPainterPath sail;
        sail.moveTo(mast - 7, kHorizon - 34);
        sail.quadTo(mast + 2, kHorizon - 26, mast - 7, kHorizon - 9);
        sail.lineTo(mast + 7, kHorizon - 9);
        sail.quadTo(mast + 10, kHorizon - 24, mast + 7, kHorizon - 34);
        sail.closeSubpath();
        ship.addPath(sail);
    }
    p.drawPath(ship);
    clear = Clear(ground, ship.boundingRect(), "the ship") && clear;
    p.setPen(QPen(dark, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF gulls[] = {{792, 588}, {828, 603}, {968, 566}, {950, 583}};
    const double span[] = {12, 9, 13, 8};
    for (int i = 0; i < 4; ++i) {
        QPainterPath g;
        g.moveTo(gulls[i] + QPointF(-span[i], 0));
        g.quadTo(gulls[i] + QPointF(-span[i] / 2, -span[i] / 2.2), gulls[i]);
        g.quadTo(gulls[i] + QPointF(span[i] / 2, -span[i] / 2.2), gulls[i] + QPointF(span[i], 0));
        if (Clear(ground, g.boundingRect(), nullptr)) p.drawPath(g);  // else flown off
    }
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "JPG", 88)) return QByteArray();
    // Each text has the ground it needs in the picture as it is stored, but for a stray
    // pixel in a hundred
    img = QImage::fromData(jpeg, "JPG");
    bool readable = true;
    for (const Claim& c : claims) {
        const QRect a = c.place.toAlignedRect().intersected(img.rect());
        if (a.isEmpty()) continue;
        std::vector<double> under;
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x) under.push_back(Luminance(img.pixel(x, y)));
        std::sort(under.begin(), under.end());
        const double worst = c.light ? under[under.size() / 100] : under[under.size() - 1 - under.size() / 100];
        if (c.light ? worst < c.need : worst > c.need) {
            std::fprintf(stderr, "%s: ground %.3f, needs %s %.3f\n", c.what.c_str(), worst, c.light ? "at least" : "at most", c.need);
            readable = false;
        }
    }
    return clear && readable ? jpeg : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seascape <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using tarvelle::core::Seascape;
    bool ok = true;
    std::vector<std::pair<const Seascape*, QByteArray>> drawn;
    for (const Seascape& s : tarvelle::core::Seascapes()) {
        std::fprintf(stderr, "%.*s:\n", int(s.file.size()), s.file.data());
        for (auto screen : s.screens)
            if (&tarvelle::core::SeascapeFor(screen) != &s) {
                std::fprintf(stderr, "%dx%d is taken by another picture\n", screen.width, screen.height);
                ok = false;
            }
        const std::vector<Claim> claims = Claims(s.screens);
        if (!Compatible(claims)) {
            std::fprintf(stderr, "these screens need pictures of their own\n");
            ok = false;
            continue;
        }
        const QByteArray jpeg = Drawn(claims);
        if (jpeg.isEmpty()) {
            std::fprintf(stderr, "the picture does not keep the texts readable\n");
            ok = false;
        }
        drawn.emplace_back(&s, jpeg);
    }
    if (!ok) return 1;
    for (const auto& [s, jpeg] : drawn) {
        QFile out(QDir(QString::fromLocal8Bit(argv[1])).filePath(Utf8(s->file)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(jpeg) != jpeg.size() || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
