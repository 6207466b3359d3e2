// The code book's worst look-ups: open the file, read it to the key's line or to the
// bound, close it, as every pick does. The key stands on the last searched line, or is
// missing from a file longer than the bound.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "codebook.h"

namespace {

namespace fs = std::filesystem;

// A meaning of about the code book's length, in windows-1251 letters.
std::string Meaning(int k) {
    std::string s;
    for (int i = 0; i < 90; ++i) s += i % 7 == 6 ? ' ' : static_cast<char>(0xE0 + (i * 5 + k) % 32);
    return s;
}

// `lines` signal lines of the layout "XYZ  meaning", and `key` on line `keyLine`
// (0: nowhere).
std::string WriteSignals(const std::string& name, int lines, const std::string& key, int keyLine) {
    static const std::string dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "codebook-bench-XXXXXX").string();
        return std::string(::mkdtemp(tmpl.data()));
    }();
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    for (int n = 1; n <= lines; ++n) {
        std::string code = n == keyLine ? key : std::string{char('A' + n % 25), char('A' + n / 25 % 26), ' '};
        if (code.size() < 3) code += ' ';
        out << code << "  " << Meaning(n) << "\r\n";
    }
    return path;
}

void BM_TwoLetter_LastSearchedLine(benchmark::State& state) {
    const std::string path = WriteSignals("two_last.txt", codebook::kGeneralLines, "ZZ", codebook::kGeneralLines);
    for (auto _ : state) {
        auto found = codebook::FindTwoLetterLine(path, "ZZ");
        if (!found.line) state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TwoLetter_LastSearchedLine)->Unit(benchmark::kMicrosecond);

void BM_TwoLetter_Miss(benchmark::State& state) {
    const std::string path = WriteSignals("two_miss.txt", 2500, "", 0);
    for (auto _ : state) {
        auto found = codebook::FindTwoLetterLine(path, "ZZ");
        if (found.line) state.SkipWithError("found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TwoLetter_Miss)->Unit(benchmark::kMicrosecond);

void BM_ThreeChar_LastSearchedLine(benchmark::State& state) {
    const std::string path = WriteSignals("three_last.txt", codebook::kGeneralLines, "ZZ9", codebook::kGeneralLines);
    for (auto _ : state) {
        auto found = codebook::FindThreeCharLine(path, "ZZ9", codebook::kGeneralLines);
        if (!found.line) state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ThreeChar_LastSearchedLine)->Unit(benchmark::kMicrosecond);

void BM_ThreeChar_Miss(benchmark::State& state) {
    const std::string path = WriteSignals("three_miss.txt", 2500, "", 0);
    for (auto _ : state) {
        auto found = codebook::FindThreeCharLine(path, "ZZ9", codebook::kGeneralLines);
        if (found.line) state.SkipWithError("found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ThreeChar_Miss)->Unit(benchmark::kMicrosecond);

void BM_Medical_Miss(benchmark::State& state) {
    const std::string path = WriteSignals("medical_miss.txt", 1500, "", 0);
    for (auto _ : state) benchmark::DoNotOptimize(codebook::FindThreeCharLine(path, "MZZ", codebook::kMedicalLines));
}
BENCHMARK(BM_Medical_Miss)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
