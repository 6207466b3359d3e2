// main() of every test program: the offscreen platform unless a real display is
// asked for, a private folder for running-copy locks, one application object.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("RT_REAL_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    ::testing::InitGoogleTest(&argc, argv);
    rt::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
