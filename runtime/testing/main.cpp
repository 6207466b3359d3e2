// main() of every test program: the offscreen platform unless a real display is
// asked for, SDL's silent sound driver unless another is named, a private folder for
// running-copy locks, one application object.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("RT_REAL_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sound into nothing, unless a test names another driver: no test depends on the
    // machine's sound device, nor makes a noise on it
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    ::testing::InitGoogleTest(&argc, argv);
    rt::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
