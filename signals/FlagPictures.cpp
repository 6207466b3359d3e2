#include "FlagPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>

namespace zeltan {

namespace {

using flags::Outline;
using flags::Pattern;

QColor ToColor(flags::Colour c) {
    const flags::Rgb v = flags::ColourValue(c);
    return QColor(v.r, v.g, v.b);
}

// The nominal box in which outlines and patterns are measured: the flag's own
// proportions, scaled to its place in the picture.
constexpr double kNominalHeight = 180;
double NominalWidth(Outline outline) { return outline == Outline::Pennant ? 540 : 240; }

// Where the flag stands in a picture of `size`: as large as its proportions allow,
// centred, on whole pixels.
QRect FlagPlace(Outline outline, QSize size) {
    const double aspect = NominalWidth(outline) / kNominalHeight;
    int w = size.width(), h = size.height();
    if (w > h * aspect) w = std::max(1, static_cast<int>(std::lround(h * aspect)));
    else h = std::max(1, static_cast<int>(std::lround(w / aspect)));
    return QRect((size.width() - w) / 2, (size.height() - h) / 2, w, h);
}

// Along the length, where the middle of the hoist's part lies: the middle of a flag,
// a quarter of the length on a tapered pennant, where it is still wide.
double HoistPartCentre(Outline outline) { return NominalWidth(outline) / (outline == Outline::Pennant ? 4 : 2); }

struct Box {
    double w, h;    // the picture's size in pixels
    double sx, sy;  // pixels to a nominal unit
    Box(Outline outline, double width, double height)
        : w(width), h(height), sx(width / NominalWidth(outline)), sy(height / kNominalHeight) {}
    QPointF At(double u, double v) const { return QPointF(u * sx, v * sy); }
    // A block between nominal edges, its edges on whole pixels
    QRectF Block(double u0, double v0, double u1, double v1) const {
        const double l = std::round(u0 * sx), t = std::round(v0 * sy);
        return QRectF(l, t, std::round(u1 * sx) - l, std::round(v1 * sy) - t);
    }
};

QPainterPath OutlinePath(Outline outline, double w, double h) {
    const Box b(outline, w, h);
    QPolygonF poly;
    switch (outline) {
    case Outline::Rectangle: poly << b.At(0, 0) << b.At(240, 0) << b.At(240, 180) << b.At(0, 180); break;
    case Outline::SwallowTail:
        poly << b.At(0, 0) << b.At(240, 0) << b.At(180, 90) << b.At(240, 180) << b.At(0, 180);
        break;
    case Outline::Pennant: poly << b.At(0, 0) << b.At(540, 60) << b.At(540, 120) << b.At(0, 180); break;
    case Outline::Triangle: poly << b.At(0, 0) << b.At(240, 90) << b.At(0, 180); break;
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void Fill(QPainter& p, const QPolygonF& poly, flags::Colour c) {
    p.setBrush(ToColor(c));
    p.drawPolygon(poly);
}

void Fill(QPainter& p, const QRectF& r, flags::Colour c) { p.fillRect(r, ToColor(c)); }

// Where the bands of a flag part: the running shares of its weights, 0 to 1.
std::array<double, 7> BandEdges(const flags::Flag& f, int n) {
    std::array<double, 7> edges{};
    double total = 0;
    for (int k = 0; k < n; ++k) total += f.weights[k] ? f.weights[k] : 1;
    double run = 0;
    for (int k = 0; k < n; ++k) {
        run += f.weights[k] ? f.weights[k] : 1;
        edges[k + 1] = run / total;
    }
    return edges;
}

void PaintPattern(QPainter& p, const flags::Flag& f, const Box& b) {
    const auto& c = f.colours;
    const int n = f.colourCount;
    const double W = NominalWidth(f.outline), H = kNominalHeight;
    const QRectF all(0, 0, b.w, b.h);
    switch (f.pattern) {
    case Pattern::Plain: Fill(p, all, c[0]); break;
    case Pattern::VerticalBands: {
        const auto e = BandEdges(f, n);
        for (int k = 0; k < n; ++k) Fill(p, b.Block(W * e[k], 0, W * e[k + 1], H), c[k]);
        break;
    }
    case Pattern::HorizontalBands: {
        const auto e = BandEdges(f, n);
        for (int k = 0; k < n; ++k) Fill(p, b.Block(0, H * e[k], W, H * e[k + 1]), c[k]);
        break;
    }
    case Pattern::Quarters: {
        const double mu = W * BandEdges(f, 2)[1];
        Fill(p, b.Block(0, 0, mu, 90), c[0]);
        Fill(p, b.Block(mu, 0, W, 90), c[1]);
        Fill(p, b.Block(0, 90, mu, H), c[2]);
        Fill(p, b.Block(mu, 90, W, H), c[3]);
        break;
    }
    case Pattern::Disc: {
        Fill(p, all, c[0]);
        const double r = (f.outline == Outline::Rectangle ? 54 : 45) * b.sy;
        p.setBrush(ToColor(c[1]));
        p.drawEllipse(b.At(HoistPartCentre(f.outline), 90), r, r);
        break;
    }
    case Pattern::Cross: {
        const double mid = HoistPartCentre(f.outline);
        Fill(p, all, c[0]);
        Fill(p, b.Block(mid - 18, 0, mid + 18, H), c[1]);
        Fill(p, b.Block(0, 72, W, 108), c[1]);
        break;
    }
    case Pattern::Saltire:
        Fill(p, all, c[0]);
        Fill(p, QPolygonF() << b.At(0, 0) << b.At(30, 0) << b.At(240, 157.5) << b.At(240, 180) << b.At(210, 180)
                            << b.At(0, 22.5), c[1]);
        Fill(p, QPolygonF() << b.At(210, 0) << b.At(240, 0) << b.At(240, 22.5) << b.At(30, 180) << b.At(0, 180)
                            << b.At(0, 157.5), c[1]);
        break;
    case Pattern::Lozenge:
        Fill(p, all, c[0]);
        Fill(p, QPolygonF() << b.At(120, 0) << b.At(240, 90) << b.At(120, 180) << b.At(0, 90), c[1]);
        break;
    case Pattern::CentreBlock:
        Fill(p, all, c[0]);
        Fill(p, b.Block(60, 45, 180, 135), c[1]);
        break;
    case Pattern::Nested:
        Fill(p, all, c[0]);
        Fill(p, b.Block(40, 30, 200, 150), c[1]);
        Fill(p, b.Block(80, 60, 160, 120), c[2]);
        break;
    case Pattern::Chequers:
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                Fill(p, b.Block(60 * col, 45 * row, 60 * (col + 1), 45 * (row + 1)), c[(row + col) % 2]);
        break;
    case Pattern::DiagonalHalves:
        Fill(p, QPolygonF() << b.At(0, 0) << b.At(240, 180) << b.At(0, 180), c[0]);
        Fill(p, QPolygonF() << b.At(0, 0) << b.At(240, 0) << b.At(240, 180), c[1]);
        break;
    case Pattern::DiagonalBands:
        // Band j holds the points with j <= 5 (u / W + v / H) < j + 1
        for (int j = 0; j < 10; ++j) {
            const double s0 = W * j / 5, s1 = W * (j + 1) / 5;
            Fill(p, QPolygonF() << b.At(s0, 0) << b.At(s1, 0) << b.At(s1 - W, H) << b.At(s0 - W, H), c[j % 2]);
        }
        break;
    case Pattern::FourTriangles: {
        const QPointF m = b.At(120, 90);
        Fill(p, QPolygonF() << b.At(0, 0) << b.At(240, 0) << m, c[0]);
        Fill(p, QPolygonF() << b.At(240, 0) << b.At(240, 180) << m, c[1]);
        Fill(p, QPolygonF() << b.At(240, 180) << b.At(0, 180) << m, c[2]);
        Fill(p, QPolygonF() << b.At(0, 180) << b.At(0, 0) << m, c[3]);
        break;
    }
    case Pattern::HoistTriangle:
        Fill(p, all, c[0]);
        Fill(p, QPolygonF() << b.At(0, 37.5) << b.At(140, 90) << b.At(0, 142.5), c[1]);
        break;
    case Pattern::HoistSquare:
        Fill(p, all, c[0]);
        Fill(p, b.Block(0, 60, 60, 120), c[1]);
        break;
    }
}

}  // namespace

QImage DrawFlag(int index, QSize size) {
    if (index < 0 || index >= flags::kFlagCount || size.isEmpty()) return QImage();
    const flags::Flag& f = flags::kFlags[index];
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QRect place = FlagPlace(f.outline, size);
    const Box box(f.outline, place.width(), place.height());
    const QPainterPath outline = OutlinePath(f.outline, box.w, box.h);
    QPainter p(&img);
    p.translate(place.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setClipPath(outline);
    PaintPattern(p, f, box);
    p.setClipping(false);
    // The edge, inside the picture so no side is cut
    QPen edge(QColor(64, 64, 64));
    edge.setWidthF(1.0);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(OutlinePath(f.outline, box.w - 1, box.h - 1).translated(0.5, 0.5));
    return img;
}

QPixmap FlagPicture(int index, QSize size) { return QPixmap::fromImage(DrawFlag(index, size)); }

}  // namespace zeltan
