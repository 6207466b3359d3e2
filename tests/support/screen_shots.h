#pragma once
// Shots of the whole screen for the display tests: what the X server shows once the
// window system has had `settleMs` to carry out what was asked of it, and a shot kept
// as <name>.png in the folder that the environment variable `folderVariable` names
// (nothing is kept when it is unset), to be looked at by a person.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QtTest/QTest>

namespace screen_shots {

inline QImage Screen(int settleMs) {
    QTest::qWait(settleMs);
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

inline void Keep(const QImage& screen, const char* folderVariable, const QString& name) {
    const QString dir = qEnvironmentVariable(folderVariable);
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    screen.save(dir + '/' + name + ".png");
}

}  // namespace screen_shots
