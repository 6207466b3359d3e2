#pragma once
// main() of a benchmark of forms: the offscreen platform, a lock folder of its own (so
// that a running copy of the program does not count as this one), one application
// object, and `open` showing the form to measure.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "runtime/forms/app.h"
#include "runtime/forms/form.h"

inline int RunFormBenchmarks(int argc, char** argv, const std::function<void()>& open) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    rt::Application app(argc, argv);
    open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rt::ReleaseAllForms();
    return 0;
}
