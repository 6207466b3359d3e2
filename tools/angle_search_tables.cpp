// Walks the inverse of T's search once and writes its checkpoints (see
// tables/core/modMat_search.h) as C++ source, so that the program's first search does
// not have to walk the 900 000 angles itself.
// Usage: angle_search_tables <output.cpp>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tables/core/modMat_search.h"

namespace {

using namespace modMat::search;

struct Walk {
    std::vector<double> start{0};
    std::vector<double> reach;
    double highest = -std::numeric_limits<double>::infinity();
    int inBlock = 0;
    bool open = true;

    void Pass(double angle, double t) {
        highest = std::max(highest, t);
        if (++inBlock == kBlock) {
            reach.push_back(highest);
            start.push_back(angle);
            inBlock = 0;
        }
    }
    void Close() {
        if (inBlock > 0) reach.push_back(highest);
        open = false;
    }
};

void Write(std::FILE* out, const char* name, const std::vector<double>& v) {
    std::fprintf(out, "const double %s[] = {\n", name);
    for (std::size_t i = 0; i < v.size(); ++i) std::fprintf(out, "%a,%s", v[i], i % 4 == 3 ? "\n" : " ");
    std::fprintf(out, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: angle_search_tables <output.cpp>\n");
        return 2;
    }
    Walk single, twice;
    // The walk ends where the logarithm fails, a little past 90 degrees; the cap is
    // only a guard.
    constexpr long kMaxAdditions = 2000000;
    double a = 0;
    for (long n = 1; n <= kMaxAdditions && (single.open || twice.open); ++n) {
        a += kStep;
        const bool forSingle = single.open;
        const bool forTwice = twice.open && n % 2 == 0;
        if (!forSingle && !forTwice) continue;
        try {
            const double t = SearchT(a);
            if (forSingle) single.Pass(a, t);
            if (forTwice) twice.Pass(a, t);
        } catch (const rt::Error&) {
            if (forSingle) single.Close();
            if (forTwice) twice.Close();
        }
    }
    if (single.open || twice.open) {
        std::fprintf(stderr, "angle_search_tables: the walk did not end\n");
        return 1;
    }

    const std::string path = argv[1], partial = path + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (!out) {
        std::perror(partial.c_str());
        return 1;
    }
    std::fprintf(out, "// Written by tools/angle_search_tables.cpp when the program is built.\n"
                      "#include <iterator>\n\n#include \"modMat_search.h\"\n\nnamespace modMat::search {\nnamespace {\n\n");
    Write(out, "kSingleStart", single.start);
    Write(out, "kSingleReach", single.reach);
    Write(out, "kTwiceStart", twice.start);
    Write(out, "kTwiceReach", twice.reach);
    std::fprintf(out, "\n}  // namespace\n\n"
                      "const Checkpoints kSingle{kSingleStart, std::size(kSingleStart), kSingleReach, std::size(kSingleReach)};\n"
                      "const Checkpoints kTwice{kTwiceStart, std::size(kTwiceStart), kTwiceReach, std::size(kTwiceReach)};\n\n"
                      "}  // namespace modMat::search\n");
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (std::fclose(out) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}
