#include "Seascapes.h"

#include <cmath>

namespace tarvelle::core {

namespace {

// Each group puts the clock and the date of its screens on rows apart: the places in the
// picture go down with the screen's height.
constexpr ScreenSize kFirst[] = {{1920, 1080}, {1366, 768}, {1024, 768}, {1280, 800}};
constexpr ScreenSize kSecond[] = {{1440, 900}, {1920, 1200}};
constexpr ScreenSize kThird[] = {{1280, 1024}, {2560, 1440}, {1680, 1050}};
constexpr Seascape kSeascapes[] = {
    {"tarvelle_seascape.jpg", kFirst},
    {"tarvelle_seascape_2.jpg", kSecond},
    {"tarvelle_seascape_3.jpg", kThird},
};

// How far apart two sizes are: the labels' places in the stretched picture go with the
// screen's width across and its height down.
double Distance(ScreenSize a, ScreenSize b) {
    return std::abs(std::log(double(a.width) / b.width)) + std::abs(std::log(double(a.height) / b.height));
}

}  // namespace

std::span<const Seascape> Seascapes() { return kSeascapes; }

const Seascape& SeascapeFor(ScreenSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return kSeascapes[0];
    const Seascape* best = &kSeascapes[0];
    double nearest = INFINITY;
    for (const Seascape& s : kSeascapes)
        for (ScreenSize listed : s.screens) {
            const double d = Distance(screen, listed);
            if (d < nearest) nearest = d, best = &s;
        }
    return *best;
}

}  // namespace tarvelle::core
