// The inverse of T: the checkpointed search against the plain stepping search.
#include <benchmark/benchmark.h>

#include "modMat.h"
#include "tests/worksheets/stepping_search.h"

namespace {

// Targets: the rounded T of these angles.
constexpr double kAngles[] = {1, 45, 60, 88, 89.9};
constexpr const char* kLabels[] = {"T(1)", "T(45)", "T(60)", "T(88)", "T(89.9)"};

void Args(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < 5; ++i) b->Arg(i);
}

void BM_AngleFromT_Fast(benchmark::State& state) {
    const double angle = kAngles[state.range(0)];
    const double t = modMat::FuncT(angle);
    modMat::AngleFromT(t);  // builds the checkpoints outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(modMat::AngleFromT(t));
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_AngleFromT_Fast)->Apply(Args)->Unit(benchmark::kMicrosecond);

void BM_AngleFromT_Stepping(benchmark::State& state) {
    const double angle = kAngles[state.range(0)];
    const double t = modMat::FuncT(angle);
    double cur = 0;
    for (auto _ : state) benchmark::DoNotOptimize(stepping::AngleFromT(t, cur));
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_AngleFromT_Stepping)->Apply(Args)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
