// The table-functions form's angle searches at their longest: the largest accepted
// S and T, about 82,000 steps each, through the form's buttons.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "runtime/rt.h"
#include "vizat.h"

namespace {

void BM_AngleByLargestS(benchmark::State& state) {
    vizat& f = rt::form<vizat>();
    for (auto _ : state) {
        f.Text3.SetText(QStringLiteral("90725"));
        f.Command2.Press();
        benchmark::DoNotOptimize(f.searchAngle);
    }
}
BENCHMARK(BM_AngleByLargestS)->Unit(benchmark::kMillisecond);

void BM_AngleByLargestT(benchmark::State& state) {
    vizat& f = rt::form<vizat>();
    for (auto _ : state) {
        f.Text4.SetText(QStringLiteral("161450"));
        f.Command3.Press();
        benchmark::DoNotOptimize(f.Text1.Text());
    }
}
BENCHMARK(BM_AngleByLargestT)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A lock folder of its own, so that a running vizat7 does not count as this copy
    QTemporaryDir locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    rt::Application app(argc, argv);
    rt::form<vizat>().Show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rt::ReleaseAllForms();
    return 0;
}
