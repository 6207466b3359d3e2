// vizat7's first computation beside its later ones, in fresh processes: the altitude
// worksheet's solution alone (the general case of the method's worked example), and
// a click on the worksheet's compute button until its handler has run and until the
// window has been repainted, beside a bare Qt button; then, as the user sees it, a
// click through the X server until the result has changed on the screen, for the same
// two (every click types another task first, so that each one changes the grid). Run on
// a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vizat7_first_compute [runs]
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "Altitude.h"
#include "runtime/forms/app.h"
#include "support/screen_clicks.h"
#include "support/screen_clicks_parent.h"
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

// Two tasks of the general case, typed in turn before each press, so that every press
// writes other numbers into the grid: the method's worked example and another.
void TypeTask(vizat4& f, int i) {
    const char* const tasks[2][9] = {{"50", "0", "N", "20", "0", "N", "30", "0", "W"},
                                     {"44", "30", "N", "12", "15", "S", "61", "40", "E"}};
    rt::TextBox* const boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5,
                                  &f.Text6, &f.Text7, &f.Text8, &f.Text9};
    for (int k = 0; k < 9; ++k) boxes[k]->SetText(QString::fromLatin1(tasks[i % 2][k]));
}

// A fresh worksheet serving clicks timed on the screen.
int ScreenChild(int argc, char** argv) {
    rt::Application app(argc, argv);
    vizat4& f = rt::form<vizat4>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    // T(h) = ... is written from the label's left, which stays where it is
    const QRect th(0, 0, 200, f.Label55.height());
    screen_clicks::Server server(
        &f.Command1, [&f, th] { return screen_clicks::OnScreen(&f.Label55, th); }, kPresses,
        [&f](int i) { TypeTask(f, i); });
    server.Start();
    const int code = app.exec();
    rt::ReleaseAllForms();
    return code;
}

// The presses of a fresh worksheet, each after another task was typed, one a line: to
// the handler's end, to the window repainted.
int Child(int argc, char** argv) {
    rt::Application app(argc, argv);
    vizat4& f = rt::form<vizat4>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    for (int i = 0; i < kPresses; ++i) {
        TypeTask(f, i);
        QCoreApplication::processEvents();
        const window_timing::Press p = window_timing::TimePress(&f.Command1);
        std::printf("%.3f %.3f\n", p.handled, p.painted);
    }
    rt::ReleaseAllForms();
    return 0;
}

// Per kind of time (handled, painted; a click on the screen has one): the first
// presses and the later ones.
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
    // One time a press
    bool Add(const std::vector<double>& times) {
        if (times.size() < 2) return false;
        first[0].push_back(times[0]);
        later[0].insert(later[0].end(), times.begin() + 1, times.end());
        return true;
    }
};

void Report(const char* what, const Presses& p,
            std::initializer_list<const char*> kinds = {"handler done", "repainted"}) {
    int k = 0;
    for (const char* kind : kinds) {
        const double first = window_timing::Median(p.first[k]), later = window_timing::Median(p.later[k]);
        std::printf("%-22s %-13s first %7.3f ms, later %7.3f ms, first / later %5.2f\n", what, kind, first, later,
                    first / later);
        ++k;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child") return Child(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--core") return Core();
    if (argc > 1 && QByteArray(argv[1]) == "--screen-child") return ScreenChild(argc, argv);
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
    Report("altitude solution", core, {""});
    Report("vizat7 compute button", vizat7);
    Report("bare Qt button", bare);

    // On the screen: each process's first click against its later ones
    const std::string program = self.toStdString();
    Presses vizat7OnScreen, bareOnScreen;
    for (int i = 0; i < runs; ++i) {
        if (!vizat7OnScreen.Add(screen_clicks::Time(program, {"--screen-child"}, kPresses))) return 1;
        if (!bareOnScreen.Add(screen_clicks::Time(BARE_WINDOW, {"--screen", std::to_string(kPresses)}, kPresses)))
            return 1;
    }
    std::printf("A click through the X server until the screen shows its result (medians):\n");
    Report("vizat7 compute button", vizat7OnScreen, {"on screen"});
    Report("bare Qt button", bareOnScreen, {"on screen"});
    return 0;
}
