// Renders tarvelle's built-in background, a hazy sea at sunset, 1680 x 1260, as a JPEG:
//   make_seascape <out.jpg>
// The picture is stretched over the screen while the month blocks keep their design
// size and move to the middle, so they fall on other parts of it at every screen size.
// Wherever a block can stand on one of the usual screens the picture is kept light and
// calm, so that the day numbers and weekday headers read on it; the sun, the ship and
// the gulls stand where no block ever comes. The tool checks both before it writes.
// The picture is drawn once and kept with the sources; the program compiles it in.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1680, kHeight = 1260;
constexpr double kHorizon = 640;  // the line of the horizon
constexpr double kSunX = 930, kSunY = 612, kSunR = 30;

// Relative luminance that the picture keeps at least under the month blocks: black
// digits then stand at 16:1 and the red ones at 3:1 and more.
constexpr double kLightUnderBlocks = 0.77;

// ---------------------------------------------------------------- where the blocks fall

// The design screen and the screens the picture is made for.
constexpr double kDesignW = 1024, kDesignH = 768;
const QSize kScreens[] = {{1024, 768}, {1280, 1024}, {1366, 768}, {1440, 900}, {1920, 1080}, {2560, 1440}};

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

// Every place of every block on every screen, with `margin` screen pixels around.
std::vector<QRectF> BlockPlaces(double margin) {
    std::vector<QRectF> places;
    for (QSize screen : kScreens)
        for (const Month& m : kMonths)
            places.push_back(InPicture(BlockOnDesign(m).adjusted(-margin, -margin, margin, margin), screen));
    return places;
}

// How much a pixel belongs to the blocks' ground: 1 on it, falling to 0 over `feather`.
std::vector<float> BlockGround(double feather) {
    std::vector<float> w(size_t(kWidth) * kHeight, 0.f);
    for (const QRectF& r : BlockPlaces(6)) {
        const int x0 = std::max(0, int(r.left() - feather)), x1 = std::min(kWidth - 1, int(r.right() + feather) + 1);
        const int y0 = std::max(0, int(r.top() - feather)), y1 = std::min(kHeight - 1, int(r.bottom() + feather) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double ddx = std::max({r.left() - x, 0.0, x - r.right()});
                const double ddy = std::max({r.top() - y, 0.0, y - r.bottom()});
                const double t = std::clamp(1 - std::hypot(ddx, ddy) / feather, 0.0, 1.0);
                float& v = w[size_t(y) * kWidth + x];
                v = std::max(v, float(t * t * (3 - 2 * t)));
            }
    }
    return w;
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

// Calm, misty water that mirrors the sky, with the sun's light on it in a narrow path;
// below the sun it deepens to a soft blue towards the viewer, where the clock and the
// date stand.
Rgb SeaAt(double x, double y) {
    const double t = (y - kHorizon) / (kHeight - kHorizon);  // 0 at the horizon, 1 at the bottom
    const double depth = 1.0 / (t + 0.015);
    double h = 0;
    const double slope = Waves(x, depth, &h);
    const Rgb reflected = SkyAt(x, kHorizon - (y - kHorizon) * 0.5 - 6 * slope);
    const Rgb mist = {232, 230, 236};
    Rgb c = Mix(Scale(reflected, 0.97), mist, Clamp01(t * 1.6));
    const double lane = Smooth(Clamp01((y - 720) / 220)) * std::exp(-std::pow((x - 840) / 150, 2));
    c = Mix(c, {104, 134, 172}, 0.85 * lane);
    c = Scale(c, 1.0 + (0.03 + 0.05 * lane) * std::clamp(slope * 2.5, -1.0, 1.0));
    const double halfWidth = 16 + 120 * t;
    const double path = std::exp(-std::pow((x - kSunX) / halfWidth, 2));
    const double glitter = std::pow(Clamp01((slope * 2.2 + h * 0.4 + 0.15) * 2.0), 3.0);
    c = Add(c, {255, 210, 140}, path * (0.1 + 0.5 * glitter) * std::pow(1.0 - t, 3.0));
    c = Add(c, {255, 230, 170}, 0.5 * std::exp(-(y - kHorizon) / 3.0) * std::exp(-std::pow((x - kSunX) / 420, 2)));
    return c;
}

// Lifts a colour towards a warm white until it has at least `light`, as far as the
// block's ground `w` asks; 0 leaves it.
Rgb KeptLight(Rgb c, double w, double light) {
    if (w <= 0 || Luminance(c) >= light) return c;
    const Rgb white = {250, 246, 240};
    double lo = 0, hi = 1;
    for (int i = 0; i < 14; ++i) {
        const double mid = (lo + hi) / 2;
        (Luminance(Mix(c, white, mid)) < light ? lo : hi) = mid;
    }
    return Mix(c, white, hi * w);
}

QRgb ToRgb(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// A drawn shape's bounds must keep clear of every block's ground.
bool Clear(const std::vector<float>& ground, const QRectF& bounds, const char* what) {
    const QRect r = bounds.toAlignedRect().adjusted(-3, -3, 3, 3);
    for (int y = std::max(0, r.top()); y <= std::min(kHeight - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(kWidth - 1, r.right()); ++x)
            if (ground[size_t(y) * kWidth + x] > 0) {
                std::fprintf(stderr, "%s at %d,%d stands where a month block can come\n", what, x, y);
                return false;
            }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seascape <out.jpg>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<float> ground = BlockGround(60);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = y < kHorizon ? SkyAt(x + 0.5, y + 0.5) : SeaAt(x + 0.5, y + 0.5);
            line[x] = ToRgb(KeptLight(c, ground[size_t(y) * kWidth + x], kLightUnderBlocks + 0.02));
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
    // A sailing ship far off on the horizon and a few gulls, where no block comes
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
        p.drawPath(g);
        clear = Clear(ground, g.boundingRect(), "a gull") && clear;
    }
    p.end();
    // Light enough under every block on every screen
    double darkest = 1;
    for (const QRectF& r : BlockPlaces(0)) {
        const QRect a = r.toAlignedRect().intersected(img.rect());
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x) darkest = std::min(darkest, Luminance(img.pixel(x, y)));
    }
    std::printf("darkest under a month block: %.3f\n", darkest);
    if (!clear || darkest < kLightUnderBlocks) {
        std::fprintf(stderr, "the picture does not keep the blocks readable\n");
        return 1;
    }
    if (!img.save(QString::fromLocal8Bit(argv[1]), "JPG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
