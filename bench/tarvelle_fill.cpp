// The fill of tarvelle's twelve month grids at the pace of their 1 ms timers: from the
// window shown to the last month timer switched off. Run on a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/tarvelle_fill
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "Form1.h"
#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    // A folder without music, so that only the window works; locks of its own
    QTemporaryDir folder, locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    QDir::setCurrent(folder.path());
    static QElapsedTimer clock;
    return rt::Run(argc, argv, QStringLiteral("tarvelle"), [] {
        tarvelle::Form1& f = rt::form<tarvelle::Form1>();
        for (int m = 0; m < 12; ++m) {
            auto fill = f.MonthTimer(m).Tick;
            f.MonthTimer(m).Tick = [&f, fill] {
                fill();
                for (int k = 0; k < 12; ++k)
                    if (f.MonthTimer(k).Enabled()) return;
                std::printf("twelve month grids filled %.1f ms after the window was shown\n", clock.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            };
        }
        f.Show();
        clock.start();
    });
}
