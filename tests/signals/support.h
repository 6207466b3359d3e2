#pragma once
// What the tests of the code-book window share: a program folder with code-book
// files of the layouts the readers expect, the window shown, and which flag a display
// box shows.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Form1.h"
#include "flags.h"
#include "runtime/system/cp1251.h"
#include "runtime/system/files.h"
#include "runtime/testing/testing.h"

namespace signals_test {

// A program folder of the test's own; the code book goes into its Data folder,
// windows-1251 with CR LF as the program reads it.
class ProgramFolder {
public:
    ProgramFolder() { rt::SetAppPath(dir_.path()); }
    ~ProgramFolder() { rt::SetAppPath(QString()); }
    QString Path() const { return dir_.path(); }
    QString DataPath(const QString& name = QString()) const {
        return dir_.path() + QStringLiteral("/Data") + (name.isEmpty() ? QString() : '/' + name);
    }
    void Write(const QString& name, const QStringList& lines) const {
        QDir().mkpath(DataPath());
        QFile f(DataPath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& line : lines) f.write(rt::ToCp1251(line) + "\r\n");
    }
    // In place of a code-book file: a pipe nobody writes into, a link to a device of
    // endless zeros.
    void Pipe(const QString& name) const {
        Replace(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(DataPath(name)).constData(), 0600), 0);
    }
    void LinkToZeros(const QString& name) const {
        Replace(name);
        ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(DataPath(name)).constData()), 0);
    }

private:
    void Replace(const QString& name) const {
        QDir().mkpath(DataPath());
        QFile::remove(DataPath(name));
    }
    QTemporaryDir dir_;
};

// A small code book: a few one-letter signals, general signals of two and three
// characters, medical ones.
inline void WriteCodeBook(const ProgramFolder& folder) {
    folder.Write(QStringLiteral("1bukva.txt"), {
        QStringLiteral("alfa    У меня спущен водолаз; держитесь в стороне"),
        QStringLiteral("bravo   Я гружу опасный груз"),
        QStringLiteral("charlieДа"),
        QStringLiteral("X-ray   Прекратите выполнение ваших намерений"),
    });
    folder.Write(QStringLiteral("zeltan1.txt"), {
        QStringLiteral("AA   Неопознанное судно"),
        QStringLiteral("AC   Я покидаю судно"),
        QStringLiteral("AC1  Я покидаю судно, шлюпки спущены"),
        QStringLiteral("AD1  Только с дополнительной цифрой"),
        QStringLiteral("AE  Смысл с пятой позиции"),
    });
    folder.Write(QStringLiteral("medic.txt"), {
        QStringLiteral("MAA  Прошу срочной медицинской помощи"),
        QStringLiteral("MAB  Прошу встретить в указанном месте"),
    });
}

inline zeltan::Form1& ShownWindow() {
    zeltan::Form1& f = rt::form<zeltan::Form1>();
    f.Show();
    return f;
}

// The flag whose picture a display box shows: its index, -1 for none or another.
inline int ShownFlag(zeltan::Form1& f, rt::PictureBox& box) {
    if (box.Picture().isNull()) return -1;
    for (int i = 0; i < flags::kFlagCount; ++i)
        if (f.Picture6[i].Picture().cacheKey() == box.Picture().cacheKey()) return i;
    return -1;
}

// Flag indices of the letter list.
inline int Flag(char letterOrDigit) {
    if (letterOrDigit >= 'A' && letterOrDigit <= 'Z') return letterOrDigit - 'A';
    if (letterOrDigit == '0') return 35;
    return 26 + (letterOrDigit - '1');
}
inline constexpr int kAnswering = 36;
inline constexpr int kFirstSubstitute = 37;

// The three timers of the flag show, all on or all off.
inline bool ShowRunning(zeltan::Form1& f) { return f.Timer1.Enabled() && f.Timer2.Enabled() && f.Timer3.Enabled(); }
inline bool ShowStopped(zeltan::Form1& f) { return !f.Timer1.Enabled() && !f.Timer2.Enabled() && !f.Timer3.Enabled(); }

inline QString Spoken(int index) { return QString::fromUtf8(flags::kFlags[index].spokenName); }

// The window shown over the small code book.
class CodeBookWindow : public ::testing::Test {
public:
    rt::testing::Harness h;
    ProgramFolder folder;
    zeltan::Form1* window = nullptr;
    void SetUp() override {
        WriteCodeBook(folder);
        window = &ShownWindow();
    }
    zeltan::Form1& f() { return *window; }
};

}  // namespace signals_test
