// Start-up of tarvelle beside a bare Qt window: from the start of the process to its
// window painted (tarvelle: the background stretched over the screen, every label at
// its place; the bare window: one label). Run on a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/tarvelle_startup [runs]
// The two start in turn, a fresh process each time; tarvelle in a folder with its
// music and no picture of its own, so that the music starts as the window loads.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "Form1.h"
#include "runtime/forms/app.h"
#include "window_timing.h"

namespace {

int Child(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("tarvelle"), [] {
        tarvelle::Form1& f = rt::form<tarvelle::Form1>();
        new window_timing::Watch(f.Client());
        f.Show();
    });
}

void Report(const char* what, const std::vector<double>& times) {
    std::printf("%-28s median %4.0f ms, fastest %4.0f ms, slowest %4.0f ms\n", what, window_timing::Median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child") return Child(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    // Holds a connection to the display, so that it is not reset between the runs
    QGuiApplication app(argc, argv);

    QTemporaryDir folder, locks;
    QDir(folder.path()).mkpath(QStringLiteral("muz"));
    QFile::copy(QStringLiteral(SUITE_SOURCE_DIR "/calendar/data/muz/muzz.mid"), folder.filePath(QStringLiteral("muz/muzz.mid")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RT_LOCK_DIR"), locks.path());
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();

    std::vector<double> tarvelle, bare;
    for (int i = 0; i < runs; ++i) {
        const double t = window_timing::Time(self, {QStringLiteral("--child")}, folder.path(), env);
        const double b = window_timing::Time(QStringLiteral(BARE_WINDOW), {QStringLiteral("--paint")}, folder.path(), env);
        if (t < 0 || b < 0) return 1;
        tarvelle.push_back(t);
        bare.push_back(b);
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("To the first frame, %d runs each in turn, screen %d x %d:\n", runs, screen.width(), screen.height());
    Report("tarvelle", tarvelle);
    Report("bare Qt window (one label)", bare);
    std::printf("tarvelle / bare Qt window: %.2f\n", window_timing::Median(tarvelle) / window_timing::Median(bare));
    return 0;
}
