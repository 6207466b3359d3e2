#include "Seascapes.h"

#include <cmath>
#include <utility>

namespace tarvelle::core {

namespace {

// The screens of a picture, drawn by calendar/tools/make_seascape: on none of them does a
// text stand where a text of another asks the picture for the opposite ground (the green
// clock dark, the dark red date light). The first picture is the most used screen's.
constexpr ScreenSize kFirst[] = {{1920, 1080}, {1280, 1024}, {1680, 1050}, {1280, 720}};
constexpr ScreenSize kSecond[] = {{1366, 768}, {1024, 768}, {1280, 800}, {1920, 1200}};
constexpr ScreenSize kThird[] = {{1536, 864}, {1440, 900}, {1600, 900}, {2560, 1440}};
constexpr ScreenSize kFourth[] = {{3840, 2160}, {2560, 1600}};
constexpr Seascape kSeascapes[] = {
    {"tarvelle_seascape.jpg", kFirst},
    {"tarvelle_seascape_2.jpg", kSecond},
    {"tarvelle_seascape_3.jpg", kThird},
    {"tarvelle_seascape_4.jpg", kFourth},
};

// How far apart two lengths are, by their ratio.
double Apart(int a, int b) { return std::abs(std::log(double(a) / b)); }

}  // namespace

std::span<const Seascape> Seascapes() { return kSeascapes; }

const Seascape& SeascapeFor(ScreenSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return kSeascapes[0];
    const Seascape* best = &kSeascapes[0];
    std::pair<double, double> nearest(INFINITY, INFINITY);
    for (const Seascape& s : kSeascapes)
        for (ScreenSize listed : s.screens) {
            const std::pair<double, double> d(Apart(screen.height, listed.height), Apart(screen.width, listed.width));
            if (d < nearest) nearest = d, best = &s;
        }
    return *best;
}

}  // namespace tarvelle::core
