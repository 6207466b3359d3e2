// The flag pictures against the code's flags: every pixel clear of an edge in the colour
// the flag has there, and nothing outside a pennant's or a swallow-tail's outline.
#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FlagPictures.h"
#include "flags.h"

namespace {

enum C { W, R, B, Y, K, None };

QColor Expected(C c) {
    switch (c) {
    case W: return QColor(255, 255, 255);
    case R: return QColor(206, 17, 38);
    case B: return QColor(0, 51, 160);
    case Y: return QColor(255, 205, 0);
    case K: return QColor(0, 0, 0);
    case None: break;
    }
    return QColor(0, 0, 0, 0);
}

// The flags as the International Code of Signals shows them, after the public plates
// (the signal-flags drawings): layers painted one over the other in a nominal box of
// the flag's own proportions, 240 x 180 units for the letter flags and the substitutes,
// 540 x 180 for the long tapering pennants, hoist at the left. A picture shows the box
// scaled to fit, centred; it is never stretched.
struct Layer {
    enum Kind { Polygon, Circle } kind;
    std::vector<QPointF> points;  // the polygon; for a circle its centre
    double radius;
    C colour;
};
struct Design {
    double width;                 // nominal width
    std::vector<QPointF> outline;
    std::vector<Layer> layers;
};

Layer Poly(std::vector<QPointF> pts, C c) { return {Layer::Polygon, std::move(pts), 0, c}; }
Layer Block(double u0, double v0, double u1, double v1, C c) {
    return Poly({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, c);
}
Layer Round(double u, double v, double r, C c) { return {Layer::Circle, {{u, v}}, r, c}; }

const std::vector<QPointF> kRectangle = {{0, 0}, {240, 0}, {240, 180}, {0, 180}};
const std::vector<QPointF> kSwallowTail = {{0, 0}, {240, 0}, {180, 90}, {240, 180}, {0, 180}};
const std::vector<QPointF> kPennant = {{0, 0}, {540, 60}, {540, 120}, {0, 180}};
const std::vector<QPointF> kTriangle = {{0, 0}, {240, 90}, {0, 180}};

Design Flag(std::vector<Layer> layers) { return {240, kRectangle, std::move(layers)}; }
Design Pennant(std::vector<Layer> layers) { return {540, kPennant, std::move(layers)}; }
Design Substitute(std::vector<Layer> layers) { return {240, kTriangle, std::move(layers)}; }

std::vector<Layer> Saltire(C field, C cross) {
    return {Block(0, 0, 240, 180, field),
            Poly({{0, 0}, {30, 0}, {240, 157.5}, {240, 180}, {210, 180}, {0, 22.5}}, cross),
            Poly({{210, 0}, {240, 0}, {240, 22.5}, {30, 180}, {0, 180}, {0, 157.5}}, cross)};
}
// The upright through `mid`: the middle of a flag, a quarter of a pennant's length.
std::vector<Layer> Cross(double width, double mid, C field, C cross) {
    return {Block(0, 0, width, 180, field), Block(mid - 18, 0, mid + 18, 180, cross), Block(0, 72, width, 108, cross)};
}
std::vector<Layer> Chequers() {
    std::vector<Layer> l{Block(0, 0, 240, 180, W)};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 0) l.push_back(Block(60 * col, 45 * row, 60 * col + 60, 45 * row + 45, B));
    return l;
}
std::vector<Layer> Yankee() {
    std::vector<Layer> l;
    for (int k = 0; k < 10; ++k) {
        // Between the lines u / 48 + v / 36 = k and k + 1
        const double s0 = 48.0 * k, s1 = 48.0 * (k + 1);
        l.push_back(Poly({{s0, 0}, {s1, 0}, {s1 - 240, 180}, {s0 - 240, 180}}, k % 2 ? R : Y));
    }
    return l;
}

const std::vector<Design> kDesigns = {
    /* A */ {240, kSwallowTail, {Block(0, 0, 120, 180, W), Block(120, 0, 240, 180, B)}},
    /* B */ {240, kSwallowTail, {Block(0, 0, 240, 180, R)}},
    /* C */ Flag({Block(0, 0, 240, 36, B), Block(0, 36, 240, 72, W), Block(0, 72, 240, 108, R),
                  Block(0, 108, 240, 144, W), Block(0, 144, 240, 180, B)}),
    /* D */ Flag({Block(0, 0, 240, 36, Y), Block(0, 36, 240, 144, B), Block(0, 144, 240, 180, Y)}),
    /* E */ Flag({Block(0, 0, 240, 90, B), Block(0, 90, 240, 180, R)}),
    /* F */ Flag({Block(0, 0, 240, 180, W), Poly({{120, 0}, {240, 90}, {120, 180}, {0, 90}}, R)}),
    /* G */ Flag({Block(0, 0, 40, 180, Y), Block(40, 0, 80, 180, B), Block(80, 0, 120, 180, Y),
                  Block(120, 0, 160, 180, B), Block(160, 0, 200, 180, Y), Block(200, 0, 240, 180, B)}),
    /* H */ Flag({Block(0, 0, 120, 180, W), Block(120, 0, 240, 180, R)}),
    /* I */ Flag({Block(0, 0, 240, 180, Y), Round(120, 90, 54, K)}),
    /* J */ Flag({Block(0, 0, 240, 60, B), Block(0, 60, 240, 120, W), Block(0, 120, 240, 180, B)}),
    /* K */ Flag({Block(0, 0, 120, 180, Y), Block(120, 0, 240, 180, B)}),
    /* L */ Flag({Block(0, 0, 240, 180, K), Block(0, 0, 120, 90, Y), Block(120, 90, 240, 180, Y)}),
    /* M */ Flag(Saltire(B, W)),
    /* N */ Flag(Chequers()),
    /* O */ Flag({Poly({{0, 0}, {240, 180}, {0, 180}}, Y), Poly({{0, 0}, {240, 0}, {240, 180}}, R)}),
    /* P */ Flag({Block(0, 0, 240, 180, B), Block(60, 45, 180, 135, W)}),
    /* Q */ Flag({Block(0, 0, 240, 180, Y)}),
    /* R */ Flag(Cross(240, 120, R, Y)),
    /* S */ Flag({Block(0, 0, 240, 180, W), Block(60, 45, 180, 135, B)}),
    /* T */ Flag({Block(0, 0, 80, 180, R), Block(80, 0, 160, 180, W), Block(160, 0, 240, 180, B)}),
    /* U */ Flag({Block(0, 0, 240, 180, W), Block(0, 0, 120, 90, R), Block(120, 90, 240, 180, R)}),
    /* V */ Flag(Saltire(W, R)),
    /* W */ Flag({Block(0, 0, 240, 180, B), Block(40, 30, 200, 150, W), Block(80, 60, 160, 120, R)}),
    /* X */ Flag(Cross(240, 120, W, B)),
    /* Y */ Flag(Yankee()),
    /* Z */ Flag({Poly({{120, 90}, {0, 0}, {240, 0}}, Y), Poly({{120, 90}, {240, 0}, {240, 180}}, B),
                  Poly({{120, 90}, {240, 180}, {0, 180}}, R), Poly({{120, 90}, {0, 180}, {0, 0}}, K)}),
    // The disc of 1 and 2 and the cross of 4 and 8 a quarter of the length from the hoist
    /* 1 */ Pennant({Block(0, 0, 540, 180, W), Round(135, 90, 45, R)}),
    /* 2 */ Pennant({Block(0, 0, 540, 180, B), Round(135, 90, 45, W)}),
    /* 3 */ Pennant({Block(0, 0, 157.5, 180, R), Block(157.5, 0, 315, 180, W), Block(315, 0, 540, 180, B)}),
    /* 4 */ Pennant(Cross(540, 135, R, W)),
    /* 5 */ Pennant({Block(0, 0, 225, 180, Y), Block(225, 0, 540, 180, B)}),
    /* 6 */ Pennant({Block(0, 0, 540, 90, K), Block(0, 90, 540, 180, W)}),
    /* 7 */ Pennant({Block(0, 0, 540, 90, Y), Block(0, 90, 540, 180, R)}),
    /* 8 */ Pennant(Cross(540, 135, W, R)),
    /* 9 */ Pennant({Block(0, 0, 225, 90, W), Block(225, 0, 540, 90, K), Block(0, 90, 225, 180, R),
                     Block(225, 90, 540, 180, Y)}),
    /* 0 */ Pennant({Block(0, 0, 157.5, 180, Y), Block(157.5, 0, 315, 180, R), Block(315, 0, 540, 180, Y)}),
    /* answering */ Pennant({Block(0, 0, 108, 180, R), Block(108, 0, 216, 180, W), Block(216, 0, 324, 180, R),
                             Block(324, 0, 432, 180, W), Block(432, 0, 540, 180, R)}),
    /* 1st substitute */ Substitute({Block(0, 0, 240, 180, B), Poly({{0, 37.5}, {140, 90}, {0, 142.5}}, Y)}),
    /* 2nd substitute */ Substitute({Block(0, 0, 100, 180, B), Block(100, 0, 240, 180, W)}),
    /* 3rd substitute */ Substitute({Block(0, 0, 240, 60, W), Block(0, 60, 240, 120, K), Block(0, 120, 240, 180, W)}),
    /* 4th substitute */ Substitute({Block(0, 0, 240, 180, R), Block(0, 60, 60, 120, Y)}),
};

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Where a design stands in a picture: scaled to fit, centred.
QRectF Place(const Design& d, QSize size) {
    const double scale = std::min(size.width() / d.width, size.height() / 180.0);
    const double w = d.width * scale, h = 180 * scale;
    return QRectF((size.width() - w) / 2, (size.height() - h) / 2, w, h);
}

// A design in a picture, in pixels.
struct Scaled {
    struct Shape {
        QPolygonF polygon;  // empty for a circle
        QPointF centre;
        double radius = 0;
        C colour = None;
    };
    QPolygonF outline;
    std::vector<Shape> shapes;

    Scaled(const Design& d, QSize size) {
        const QRectF place = Place(d, size);
        const double k = place.width() / d.width;  // pixels to a unit
        auto px = [&](QPointF q) { return place.topLeft() + q * k; };
        for (QPointF q : d.outline) outline << px(q);
        for (const Layer& l : d.layers) {
            Shape s;
            s.colour = l.colour;
            if (l.kind == Layer::Circle) {
                s.centre = px(l.points[0]);
                s.radius = l.radius * k;
            } else {
                for (QPointF q : l.points) s.polygon << px(q);
            }
            shapes.push_back(s);
        }
    }
    // How far the point is from the nearest edge of the outline or of any layer
    double EdgeDistance(QPointF p) const {
        double d = 1e9;
        auto polygon = [&](const QPolygonF& poly) {
            for (int i = 0; i < poly.size(); ++i) d = std::min(d, DistanceToSegment(p, poly[i], poly[(i + 1) % poly.size()]));
        };
        polygon(outline);
        for (const Shape& s : shapes) {
            if (s.polygon.isEmpty()) d = std::min(d, std::abs(std::hypot(p.x() - s.centre.x(), p.y() - s.centre.y()) - s.radius));
            else polygon(s.polygon);
        }
        return d;
    }
    C ColourAt(QPointF p) const {
        if (!outline.containsPoint(p, Qt::OddEvenFill)) return None;
        C c = None;
        for (const Shape& s : shapes) {
            const bool in = s.polygon.isEmpty() ? std::hypot(p.x() - s.centre.x(), p.y() - s.centre.y()) < s.radius
                                                : s.polygon.containsPoint(p, Qt::OddEvenFill);
            if (in) c = s.colour;
        }
        return c;
    }
};

// Every pixel of every flag that lies clear of an edge has the colour of the plate
// there, or none outside the outline: a band out of order, a stripe too few or one
// slanting the wrong way fails.
TEST(FlagPictures, EveryFlagAsThePlatesDrawIt) {
    ASSERT_EQ(kDesigns.size(), static_cast<std::size_t>(flags::kFlagCount));
    constexpr double kClear = 2.0;  // pixels from an edge: its antialiasing and the outline's line
    for (const QSize size : {QSize(70, 45) /* a display box's inside */, QSize(240, 180), QSize(540, 180), QSize(60, 90)}) {
        for (int i = 0; i < flags::kFlagCount; ++i) {
            SCOPED_TRACE(testing::Message() << flags::kFlags[i].letterEntry << " at " << size.width() << "x"
                                            << size.height());
            const QImage img = zeltan::DrawFlag(i, size);
            ASSERT_EQ(img.size(), size);
            const Scaled design(kDesigns[i], size);
            int checked = 0, wrong = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QPointF centre(x + 0.5, y + 0.5);
                    if (design.EdgeDistance(centre) < kClear) continue;
                    ++checked;
                    const C want = design.ColourAt(centre);
                    const QColor got = img.pixelColor(x, y);
                    const bool ok = want == None ? got.alpha() == 0
                                                 : got.alpha() == 255 && got.rgb() == Expected(want).rgb();
                    if (!ok && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << ", " << y << ": " << got.name(QColor::HexArgb).toStdString()
                                      << " for " << Expected(want).name().toStdString();
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(checked, size.width() * size.height() / 3);  // a good part of the picture
        }
    }
}

// Each flag keeps its own proportions in any box, centred: the letter flags and the
// substitutes 4 : 3, the pennants long, three times their hoist; the hoist, the flag's
// full height, at the left.
TEST(FlagPictures, EachInItsOwnProportionsCentredInItsBox) {
    for (const QSize size : {QSize(70, 45), QSize(240, 180), QSize(45, 70)}) {
        for (int i = 0; i < flags::kFlagCount; ++i) {
            const flags::Outline outline = flags::kFlags[i].outline;
            SCOPED_TRACE(testing::Message() << flags::kFlags[i].letterEntry << " in " << size.width() << "x"
                                            << size.height());
            const QImage img = zeltan::DrawFlag(i, size);
            // The painted pixels' bounds, and how much of a column is painted
            int left = size.width(), right = -1, top = size.height(), bottom = -1;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (img.pixelColor(x, y).alpha() > 0) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, left);
            auto painted = [&](int x) {
                int n = 0;
                for (int y = top; y <= bottom; ++y) n += img.pixelColor(x, y).alpha() > 0;
                return n;
            };
            const int w = right - left + 1, h = bottom - top + 1;
            const double aspect = outline == flags::Outline::Pennant ? 3.0 : 4.0 / 3.0;
            EXPECT_NEAR(w, h * aspect, 1.5 * aspect);
            EXPECT_TRUE(w == size.width() || h == size.height()) << w << "x" << h;
            EXPECT_LE(std::abs(left - (size.width() - 1 - right)), 1);
            EXPECT_LE(std::abs(top - (size.height() - 1 - bottom)), 1);
            EXPECT_EQ(painted(left), h);
            const int fly = painted(right);
            switch (outline) {
            case flags::Outline::Rectangle: EXPECT_EQ(fly, h); break;
            case flags::Outline::SwallowTail: EXPECT_LT(fly, h * 3 / 4); break;  // the notch
            case flags::Outline::Pennant: EXPECT_NEAR(fly, h / 3.0, 2); break;  // a third of the hoist
            case flags::Outline::Triangle: EXPECT_LE(fly, 3); break;             // the point
            }
        }
    }
}

// Yankee's diagonal bands hold both colours in equal measure.
TEST(FlagPictures, YankeeBandsBothColours) {
    const QImage img = zeltan::DrawFlag(24, QSize(70, 45));
    int yellow = 0, red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == Expected(Y).rgb()) ++yellow;
            if (c == Expected(R).rgb()) ++red;
        }
    EXPECT_GT(yellow, 1000);
    EXPECT_GT(red, 1000);
    EXPECT_LT(std::abs(yellow - red), 400);
}

TEST(FlagPictures, NothingOutsideTheTable) {
    EXPECT_TRUE(zeltan::DrawFlag(-1, QSize(70, 45)).isNull());
    EXPECT_TRUE(zeltan::DrawFlag(41, QSize(70, 45)).isNull());
    EXPECT_TRUE(zeltan::DrawFlag(0, QSize(0, 0)).isNull());
}

}  // namespace
