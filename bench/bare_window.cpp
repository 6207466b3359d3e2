// A bare Qt Widgets program, built with the suite's flags, for the suite's timings to
// stand beside:
//   bare_window                 one label in a window, until it is ended
//   bare_window --paint         the same; reports its first paint and ends
//   bare_window --press N       a button that writes a number into a label; prints the
//                               milliseconds of N presses, one a line: to the handler's
//                               end, to the window repainted
//   bare_window --screen N      the same button, for N clicks timed on the screen by the
//                               parent (support/screen_clicks.h)
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "support/screen_clicks.h"
#include "window_timing.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--press" || mode == "--screen") {
        const int presses = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("0"));
        auto* button = new QPushButton(QStringLiteral("Вычислить"));
        layout->addWidget(label);
        layout->addWidget(button);
        double x = 1;
        QObject::connect(button, &QPushButton::clicked, [&] {
            x = std::sqrt(x + 2);
            label->setText(QString::number(x, 'f', 12));
        });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        if (mode == "--screen") {
            screen_clicks::Server server(
                button, [label] { return screen_clicks::OnScreen(label, label->rect()); }, presses, [](int) {});
            server.Start();
            return app.exec();
        }
        for (int i = 0; i < presses; ++i) {
            const window_timing::Press p = window_timing::TimePress(button);
            std::printf("%.3f %.3f\n", p.handled, p.painted);
        }
        return 0;
    }
    QLabel label(QStringLiteral("Морские праздники России"));
    if (mode == "--paint") new window_timing::Watch(&label);
    label.show();
    return app.exec();
}
