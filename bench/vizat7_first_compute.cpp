// vizat7's first computation beside its later ones, in fresh processes: the altitude
// worksheet's solution alone (the general case of the method's worked example), and
// a click on the worksheet's compute button until its handler has run and until the
// window has been repainted, beside a bare Qt button. Run on a display (or with
// QT_QPA_PLATFORM=offscreen):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vizat7_first_compute [runs]
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "Altitude.h"
#include "runtime/forms/app.h"
#include "vizat4.h"
#include "window_timing.h"

namespace {

constexpr int kPresses = 10;

// The solution alone, with no window: milliseconds of each, one a line.
int Core() {
    auto typed = [](double v) { return solution::Typed{v, false, true}; };
    const altitude::Inputs in{typed(50), typed(0), u"N", typed(20), typed(0), u"N", typed(30), typed(0), u"W"};
    altitude::Values v;
    for (int i = 0; i < kPresses; ++i) {
        QElapsedTimer t;
        t.start();
        const altitude::General r = altitude::SolveGeneral(in, v);
        const double ms = t.nsecsElapsed() / 1e6;
        if (!r.h) return 1;
        std::printf("%.4f %.4f\n", ms, ms);
    }
    return 0;
}

// The presses of a fresh worksheet, one a line: to the handler's end, to the window
// repainted.
int Child(int argc, char** argv) {
    rt::Application app(argc, argv);
    vizat4& f = rt::form<vizat4>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    // The general case of the method's worked example
    const std::pair<rt::TextBox*, const char*> typed[] = {
        {&f.Text1, "50"}, {&f.Text2, "0"}, {&f.Text3, "N"}, {&f.Text4, "20"}, {&f.Text5, "0"},
        {&f.Text6, "N"},  {&f.Text7, "30"}, {&f.Text8, "0"}, {&f.Text9, "W"}};
    for (const auto& [box, text] : typed) box->SetText(QString::fromLatin1(text));
    QCoreApplication::processEvents();
    for (int i = 0; i < kPresses; ++i) {
        const window_timing::Press p = window_timing::TimePress(&f.Command1);
        std::printf("%.3f %.3f\n", p.handled, p.painted);
    }
    rt::ReleaseAllForms();
    return 0;
}

// Per kind of time (handled, painted): the first presses and the later ones.
struct Presses {
    std::vector<double> first[2], later[2];
    bool Add(const std::vector<std::vector<double>>& lines) {
        if (lines.size() < 2) return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].size() != 2) return false;
            for (int k = 0; k < 2; ++k) (i == 0 ? first[k] : later[k]).push_back(lines[i][k]);
        }
        return true;
    }
};

void Report(const char* what, const Presses& p, int kinds = 2) {
    const char* kind[] = {"handler done", "repainted"};
    for (int k = 0; k < kinds; ++k) {
        const double first = window_timing::Median(p.first[k]), later = window_timing::Median(p.later[k]);
        std::printf("%-22s %-13s first %7.3f ms, later %7.3f ms, first / later %5.2f\n", what,
                    kinds == 1 ? "" : kind[k], first, later, first / later);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child") return Child(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--core") return Core();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir locks;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RT_LOCK_DIR"), locks.path());
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();

    Presses core, vizat7, bare;
    for (int i = 0; i < runs; ++i) {
        if (!core.Add(window_timing::Numbers(self, {QStringLiteral("--core")}, env))) return 1;
        if (!vizat7.Add(window_timing::Numbers(self, {QStringLiteral("--child")}, env))) return 1;
        if (!bare.Add(window_timing::Numbers(QStringLiteral(BARE_WINDOW),
                                             {QStringLiteral("--press"), QString::number(kPresses)}, env)))
            return 1;
    }
    std::printf("First and later computations, %d fresh processes each, %d computations in each (medians):\n",
                runs, kPresses);
    Report("altitude solution", core, 1);
    Report("vizat7 compute button", vizat7);
    Report("bare Qt button", bare);
    return 0;
}
