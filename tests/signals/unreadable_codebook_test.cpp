// A code-book file that cannot be read is not a signal that does not exist: every
// reader of the window (the look-ups, the one-letter list, the tables, the subject
// lists) names the file in the output box, whatever stands in the file's place.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "compose_support.h"
#include "tests/support/ordinary_user.h"

using namespace signals_test;
using rt::testing::ClickButton;
using rt::testing::Pick;
using zeltan::Form1;

namespace {

// One reader as the user runs it, the file it reads, what it shows when the file is
// read but holds nothing, and the subject list it fills, if any.
struct Reader {
    std::string what;
    const char* file;
    std::function<void(Form1&)> use;
    QString nothingFound;
    rt::ComboBox Form1::*list = nullptr;
};

std::vector<Reader> Readers() {
    std::vector<Reader> readers = {
        {"one-letter look-up", "1bukva.txt", [](Form1& f) { Pick(f.Combo1, Flag('A')); }, QString()},
        {"two-letter look-up", "zeltan1.txt",
         [](Form1& f) {
             ClickButton(f.Command10);
             Pick(f.Combo2, Flag('A'));
             Pick(f.Combo3, Flag('C'));
         },
         zeltan::kNoSuchSignal},
        {"three-character look-up", "zeltan1.txt",
         [](Form1& f) {
             ClickButton(f.Command10);
             Pick(f.Combo2, Flag('A'));
             Pick(f.Combo3, Flag('C'));
             f.Text1.SetText(QStringLiteral("прежний текст"));  // what the two-letter step said goes
             Pick(f.Combo4, Flag('1'));
         },
         zeltan::kNoSuchSignal},
        {"medical look-up", "medic.txt",
         [](Form1& f) {
             ClickButton(f.Command11);
             Pick(f.Combo2, Flag('M'));
             Pick(f.Combo5, Flag('A'));
             Pick(f.Combo6, Flag('A'));
         },
         zeltan::kNoSuchSignal},
        {"one-letter list", "1bukva.txt", [](Form1& f) { ClickButton(f.Command1); }, QString()},
    };
    rt::CommandButton Form1::*const tables[] = {&Form1::Command4, &Form1::Command5, &Form1::Command6,
                                                &Form1::Command7, &Form1::Command8, &Form1::Command9};
    for (int t = 0; t < 6; ++t)
        readers.push_back({std::string("table ") + codebook::kTableFiles[t], codebook::kTableFiles[t],
                           [button = tables[t]](Form1& f) { ClickButton(f.*button); }, QString()});
    for (int link = 0; link < Form1::kSubjectLinkCount; ++link) {
        const bool general = link < 8;
        const char* file = general ? codebook::kGeneralSubjectFiles[link] : codebook::kMedicalSubjectFiles[link - 8];
        readers.push_back({std::string("subject list ") + file, file,
                           [general, link](Form1& f) {
                               ClickButton(general ? f.Command2 : f.Command3);
                               rt::testing::Click(*f.SubjectLinks()[link]);
                           },
                           QString(), general ? &Form1::Combo7 : &Form1::Combo8});
    }
    return readers;
}

// Every file the readers read, each with a line that none of them asks for.
void WriteWholeCodeBook(const ProgramFolder& folder) {
    for (const Reader& r : Readers())
        folder.Write(QLatin1String(r.file), {QStringLiteral("ZZ9  Сигнал, о котором никто не спросит")});
}

// What the reader shows once its file has been spoiled: the file named as unreadable
// (or, with `readable`, what it shows when nothing is found), the list left empty.
void ExpectShown(Form1& f, const Reader& r, bool readable) {
    SCOPED_TRACE(r.what);
    f.Text1.SetText(QStringLiteral("прежний текст"));
    r.use(f);
    EXPECT_EQ(f.Text1.Text(), readable ? r.nothingFound : zeltan::CodeBookUnreadable(r.file));
    if (r.list) {
        EXPECT_EQ((f.*r.list).ListCount(), 0);
    }
}

class UnreadableCodeBook : public CodeBookWindow {};

TEST_F(UnreadableCodeBook, EveryReaderNamesTheFileThatCannotBeRead) {
    struct Spoil {
        const char* what;
        bool readable;  // the file is read, and holds nothing
        std::function<void(const ProgramFolder&, const QString&)> spoil;
    };
    const Spoil spoils[] = {
        {"missing", false, [](const ProgramFolder& p, const QString& n) { QFile::remove(p.DataPath(n)); }},
        {"a pipe", false, [](const ProgramFolder& p, const QString& n) { p.Pipe(n); }},
        {"a folder", false,
         [](const ProgramFolder& p, const QString& n) {
             QFile::remove(p.DataPath(n));
             QDir().mkpath(p.DataPath(n));
         }},
        {"a link to /dev/zero", false, [](const ProgramFolder& p, const QString& n) { p.LinkToZeros(n); }},
        {"no Data folder", false, [](const ProgramFolder& p, const QString&) { QDir(p.DataPath()).removeRecursively(); }},
        {"Data is a file", false,
         [](const ProgramFolder& p, const QString&) {
             QDir(p.DataPath()).removeRecursively();
             QFile data(p.DataPath());
             data.open(QIODevice::WriteOnly);
         }},
        {"empty", true, [](const ProgramFolder& p, const QString& n) { p.Write(n, {}); }},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.what);
        for (const Reader& r : Readers()) {
            QDir(folder.DataPath()).removeRecursively();
            QFile::remove(folder.DataPath());
            WriteWholeCodeBook(folder);
            s.spoil(folder, QLatin1String(r.file));
            ExpectShown(f(), r, s.readable);
        }
    }
    EXPECT_TRUE(h.world.boxes.empty());
}

// A pennant or a substitute has no one-letter meaning, so none is lost with the file:
// the box stays empty as ever.
TEST_F(UnreadableCodeBook, APennantInTheOneLetterBoxStaysWithoutAWord) {
    QFile::remove(folder.DataPath(QStringLiteral("1bukva.txt")));
    for (const int flag : {Flag('1'), kAnswering, kFirstSubstitute}) {
        Pick(f().Combo1, flag);
        EXPECT_EQ(f().Text1.Text(), QString());
        EXPECT_EQ(ShownFlag(f(), f().Picture1), flag);
    }
    Pick(f().Combo1, Flag('B'));
    EXPECT_EQ(f().Text1.Text(), zeltan::CodeBookUnreadable("1bukva.txt"));
}

// The message names the file, in the user's language, and is no meaning of a signal.
TEST(UnreadableCodeBookText, NamesTheFile) {
    EXPECT_EQ(zeltan::CodeBookUnreadable("zeltan1.txt"),
              QStringLiteral("Не удалось прочитать файл свода сигналов «zeltan1.txt»."));
    EXPECT_NE(zeltan::CodeBookUnreadable("medic.txt"), zeltan::kNoSuchSignal);
}

// A file its user may not read, each reader's file in turn: as nobody when the tests
// run as root, for whom every file is open.
TEST(UnreadableCodeBookFile, AFileClosedToTheUserIsNamed) {
    ProgramFolder folder;
    WriteWholeCodeBook(folder);
    const std::string own = QFile::encodeName(folder.Path()).toStdString();
    tests_support::AsOrdinaryUser(own, [&] {
        rt::testing::Harness h;
        Form1& f = ShownWindow();
        for (const Reader& r : Readers()) {
            const QByteArray path = QFile::encodeName(folder.DataPath(QLatin1String(r.file)));
            ASSERT_EQ(::chmod(path.constData(), 0), 0);
            ExpectShown(f, r, false);
            ASSERT_EQ(::chmod(path.constData(), 0644), 0);
            // Readable again, it is read again
            r.use(f);
            EXPECT_NE(f.Text1.Text(), zeltan::CodeBookUnreadable(r.file)) << r.what;
        }
        EXPECT_TRUE(h.world.boxes.empty());
    });
}

}  // namespace
