// Start-up of tarvelle: from the start of the process to its window painted (the
// background stretched over the screen, every label at its place). Run on a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/tarvelle_startup [runs]
// Each run starts a fresh process in a folder with the music and no picture of its own.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "Form1.h"
#include "runtime/forms/app.h"

namespace {

// The child: the program's own start, then a report once the window's first paint
// has gone to the screen.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* client) : client_(client) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == client_ && e->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Runs after the paint and the flush of the window's backing store
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QWidget* client_;
    bool reported_ = false;
};

int Child(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("tarvelle"), [] {
        tarvelle::Form1& f = rt::form<tarvelle::Form1>();
        f.Client()->installEventFilter(new PaintWatch(f.Client()));
        f.Show();
    });
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child") return Child(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    // Holds a connection to the display, so that it is not reset between the runs
    QGuiApplication app(argc, argv);

    QTemporaryDir folder, locks;
    QDir(folder.path()).mkpath(QStringLiteral("muz"));
    QFile::copy(QStringLiteral(SUITE_SOURCE_DIR "/calendar/data/muz/muzz.mid"), folder.filePath(QStringLiteral("muz/muzz.mid")));

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RT_LOCK_DIR"), locks.path());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.path());
        QElapsedTimer t;
        t.start();
        p.start(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath(), {QStringLiteral("--child")});
        if (!p.waitForReadyRead(10000) || !p.readAllStandardOutput().startsWith("painted")) {
            std::fprintf(stderr, "run %d: no window painted\n%s\n", i + 1, p.readAllStandardError().constData());
            return 1;
        }
        times.push_back(t.nsecsElapsed() / 1e6);
        p.waitForFinished(5000);
    }
    std::printf("tarvelle start-up to the painted window, %d runs: median %.0f ms, fastest %.0f ms, slowest %.0f ms\n",
                runs, Median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    return 0;
}
