// Decoding: one-letter, general and medical signals picked flag by flag, the prompts
// and complaints, the not-found outcome, and files that are missing or bad.
#include <gtest/gtest.h>

#include "support.h"

using namespace signals_test;
using rt::testing::Harness;
using rt::testing::Pick;
using zeltan::Form1;

namespace {

class Decoding : public CodeBookWindow {
protected:
    void General() { rt::testing::ClickButton(f().Command10); }
    void Medical() { rt::testing::ClickButton(f().Command11); }
};

// ---------------------------------------------------------------- one-letter signals

TEST_F(Decoding, OneLetterSignals) {
    struct Row {
        const char* what;
        int flag;
        QString meaning;
    };
    const Row rows[] = {
        {"blanks after the name go", Flag('A'), QStringLiteral("У меня спущен водолаз; держитесь в стороне")},
        {"the meaning right after the name", Flag('C'), QStringLiteral("Да")},
        {"X-ray", Flag('X'), QStringLiteral("Прекратите выполнение ваших намерений")},
        {"a letter the file lacks", Flag('Q'), QString()},
        {"a numeral pennant", Flag('7'), QString()},
        {"the answering pennant", kAnswering, QString()},
        {"a substitute", kFirstSubstitute, QString()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        f().StartFlagShow();
        Pick(f().Combo2, Flag('B'));
        Pick(f().Combo1, r.flag);
        EXPECT_EQ(f().Text1.Text(), r.meaning);
        EXPECT_EQ(ShownFlag(f(), f().Picture1), r.flag);
        EXPECT_EQ(f().Picture1.ToolTip(), Spoken(r.flag));
        EXPECT_EQ(ShownFlag(f(), f().Picture2), -1);
        EXPECT_EQ(ShownFlag(f(), f().Picture3), -1);
        EXPECT_EQ(f().Combo2.ListIndex(), -1);  // the other boxes are emptied
        EXPECT_EQ(f().signalCode, f().Combo1.List(r.flag));
        EXPECT_TRUE(ShowStopped(f()));
    }
}

// A name missing from the first 26 lines empties the box, also after a found one.
TEST_F(Decoding, OneLetterBeyondTheBoundLeavesTheBoxEmpty) {
    QStringList lines{QStringLiteral("alfa  Водолаз")};
    for (int k = 2; k <= 26; ++k) lines << QStringLiteral("note %1").arg(k);
    lines << QStringLiteral("zulu  Мне нужен буксир");  // line 27
    folder.Write(QStringLiteral("1bukva.txt"), lines);
    Pick(f().Combo1, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Водолаз"));
    Pick(f().Combo1, Flag('Z'));
    EXPECT_EQ(f().Text1.Text(), QString());
    EXPECT_TRUE(f().foundLine.isEmpty());
}

// ---------------------------------------------------------------- general section

TEST_F(Decoding, GeneralTwoLetterSignalCompleteWithTwoFlags) {
    General();
    Pick(f().Combo2, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kFirstFlagGiven);
    EXPECT_EQ(ShownFlag(f(), f().Picture1), Flag('A'));
    EXPECT_EQ(f().Picture1.ToolTip(), Spoken(Flag('A')));
    f().Combo4.setCurrentIndex(Flag('5'));  // an earlier third flag, set without a pick
    Pick(f().Combo3, Flag('C'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно"));
    EXPECT_EQ(ShownFlag(f(), f().Picture2), Flag('C'));
    EXPECT_EQ(f().Picture2.ToolTip(), Spoken(Flag('C')));
    EXPECT_EQ(f().Combo4.ListIndex(), -1);
    EXPECT_EQ(f().foundLine, QStringLiteral("AC   Я покидаю судно"));
    // Then a third flag: the three characters are looked up
    Pick(f().Combo4, Flag('1'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно, шлюпки спущены"));
    EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag('1'));
    EXPECT_EQ(f().Picture3.ToolTip(), Spoken(Flag('1')));
    EXPECT_EQ(f().signalCode, QStringLiteral("AC1"));
}

TEST_F(Decoding, GeneralLookUpsAndTheirOutcomes) {
    struct Row {
        const char* what;
        char first, second;
        QString twoLetter;   // Text1 after the second flag
        bool thirdKept;      // Combo4 keeps its entry
        char third;
        QString threeChar;   // Text1 after the third flag
    };
    const QString none = zeltan::kNoSuchSignal;
    const Row rows[] = {
        {"only with a complement digit", 'A', 'D', none, true, '1', QStringLiteral("Только с дополнительной цифрой")},
        {"a meaning from column 5", 'A', 'E', QStringLiteral("Смысл с пятой позиции"), false, '2', none},
        {"not in the file", 'Z', 'Z', none, true, '3', none},
        {"three characters not in the file after one found", 'A', 'C', QStringLiteral("Я покидаю судно"), false, '9',
         none},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        General();
        Pick(f().Combo2, Flag(r.first));
        f().Combo4.setCurrentIndex(Flag('0'));  // set without a pick
        Pick(f().Combo3, Flag(r.second));
        EXPECT_EQ(f().Text1.Text(), r.twoLetter);
        EXPECT_EQ(f().Combo4.ListIndex(), r.thirdKept ? Flag('0') : -1);
        Pick(f().Combo4, Flag(r.third));
        EXPECT_EQ(f().Text1.Text(), r.threeChar);
        EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag(r.third));
    }
}

// An empty output box means the preceding flag was not given.
TEST_F(Decoding, MissingPrecedingFlagIsRefused) {
    General();
    Pick(f().Combo3, Flag('C'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kFirstFlagMissing);
    EXPECT_EQ(ShownFlag(f(), f().Picture2), -1);
    EXPECT_EQ(f().Picture2.ToolTip(), QString());

    General();
    Pick(f().Combo4, Flag('1'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kSecondFlagMissing);
    EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag('1'));  // shown, whatever follows
    EXPECT_EQ(f().Picture3.ToolTip(), QString());        // but not named

    Medical();
    Pick(f().Combo6, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kSecondFlagMissing);
    EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag('A'));
}

// Right after start-up the hint counts as a preceding flag: the second flag alone is
// looked up, found nowhere, and the flag show goes on.
TEST_F(Decoding, SecondFlagRightAfterStartUp) {
    ASSERT_EQ(f().Text1.Text(), zeltan::kStartHint);
    Pick(f().Combo3, Flag('A'));
    EXPECT_EQ(f().signalCode, QStringLiteral("A"));
    EXPECT_EQ(f().Text1.Text(), zeltan::kNoSuchSignal);
    EXPECT_EQ(ShownFlag(f(), f().Picture2), Flag('A'));
    EXPECT_TRUE(ShowRunning(f()));
    // The show's next tick of Timer2 replaces the flag
    rt::testing::Advance(3300);
    EXPECT_NE(ShownFlag(f(), f().Picture2), Flag('A'));
}

// ---------------------------------------------------------------- medical section

TEST_F(Decoding, MedicalSignal) {
    Medical();
    EXPECT_FALSE(f().Combo3.Visible());
    EXPECT_TRUE(f().Combo5.Visible());
    Pick(f().Combo2, Flag('M'));
    Pick(f().Combo5, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kMedicalLetterGiven);
    EXPECT_EQ(ShownFlag(f(), f().Picture2), Flag('A'));
    Pick(f().Combo6, Flag('B'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Прошу встретить в указанном месте"));
    EXPECT_EQ(ShownFlag(f(), f().Picture1), Flag('M'));
    EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag('B'));
    EXPECT_EQ(f().Picture3.ToolTip(), Spoken(Flag('B')));
    EXPECT_EQ(f().signalCode, QStringLiteral("MAB"));
}

// Anything but a letter as second character: the complaint, the picture kept, the
// tooltip named after it; the third pick still looks the three characters up.
TEST_F(Decoding, MedicalSecondCharacterMustBeALetter) {
    for (int refused : {Flag('4'), Flag('0'), kAnswering, kFirstSubstitute + 3}) {
        SCOPED_TRACE(refused);
        Medical();
        Pick(f().Combo2, Flag('M'));
        Pick(f().Combo5, Flag('A'));
        Pick(f().Combo5, refused);
        EXPECT_EQ(f().Text1.Text(), zeltan::kMedicalDigitRefused);
        EXPECT_EQ(ShownFlag(f(), f().Picture2), Flag('A'));
        EXPECT_EQ(f().Picture2.ToolTip(), Spoken(refused));
        Pick(f().Combo6, Flag('A'));
        EXPECT_EQ(f().signalCode, QStringLiteral("M") + f().Combo5.List(refused) + QStringLiteral("A"));
        EXPECT_EQ(f().Text1.Text(), zeltan::kNoSuchSignal);
    }
}

// ---------------------------------------------------------------- section buttons

TEST_F(Decoding, SectionButtonsEmptyTheBoxesAndKeepThePictures) {
    struct Row {
        const char* what;
        bool medical;
    };
    for (const Row& r : {Row{"general", false}, Row{"medical", true}}) {
        SCOPED_TRACE(r.what);
        Pick(f().Combo2, Flag('A'));
        Pick(f().Combo3, Flag('C'));
        for (rt::ComboBox* box : {&f().Combo1, &f().Combo2, &f().Combo3, &f().Combo4, &f().Combo5, &f().Combo6})
            box->setCurrentIndex(Flag('B'));  // entries shown, set without picks
        const int shown1 = ShownFlag(f(), f().Picture1), shown2 = ShownFlag(f(), f().Picture2);
        ASSERT_EQ(shown2, Flag('C'));
        f().StartFlagShow();
        f().Text1.SetText(QStringLiteral("что-то"));
        rt::testing::ClickButton(r.medical ? f().Command11 : f().Command10);
        for (rt::ComboBox* box : {&f().Combo1, &f().Combo2, &f().Combo3, &f().Combo4, &f().Combo5, &f().Combo6})
            EXPECT_EQ(box->ListIndex(), -1);
        EXPECT_EQ(f().Combo3.Visible(), !r.medical);
        EXPECT_EQ(f().Combo4.Visible(), !r.medical);
        EXPECT_EQ(f().Combo5.Visible(), r.medical);
        EXPECT_EQ(f().Combo6.Visible(), r.medical);
        EXPECT_TRUE(ShowStopped(f()));
        EXPECT_EQ(f().Text1.Text(), QString());
        EXPECT_EQ(ShownFlag(f(), f().Picture1), shown1);
        EXPECT_EQ(ShownFlag(f(), f().Picture2), shown2);
    }
}

// ---------------------------------------------------------------- picks by code

// A pick by code runs the box's pick steps as the user's does; emptying runs nothing.
TEST_F(Decoding, PicksByCodeRunThePickSteps) {
    General();
    f().Combo2.SetListIndex(Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kFirstFlagGiven);
    f().Combo3.SetListIndex(Flag('C'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно"));
    f().Combo4.SetListIndex(Flag('1'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно, шлюпки спущены"));
    // Picking the entry a box already shows runs the steps again
    f().Text1.SetText(QString());
    f().Combo4.SetListIndex(Flag('1'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kSecondFlagMissing);

    Medical();
    f().Combo2.SetListIndex(Flag('M'));
    f().Combo5.SetListIndex(Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::kMedicalLetterGiven);
    f().Combo6.SetListIndex(Flag('A'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Прошу срочной медицинской помощи"));

    const QString before = f().Text1.Text();
    const qint64 pictures[] = {f().Picture1.Picture().cacheKey(), f().Picture2.Picture().cacheKey(),
                               f().Picture3.Picture().cacheKey()};
    for (rt::ComboBox* box : {&f().Combo1, &f().Combo2, &f().Combo3, &f().Combo4, &f().Combo5, &f().Combo6})
        box->SetListIndex(-1);
    EXPECT_EQ(f().Text1.Text(), before);
    EXPECT_EQ(f().Picture1.Picture().cacheKey(), pictures[0]);
    EXPECT_EQ(f().Picture2.Picture().cacheKey(), pictures[1]);
    EXPECT_EQ(f().Picture3.Picture().cacheKey(), pictures[2]);
}

// ---------------------------------------------------------------- bad code books

// Whatever is wrong with the files, a look-up ends with its not-found outcome when it
// read its file, and names the file when it could not.
TEST(DecodingBadFiles, NotFoundOrUnreadableOutcomes) {
    struct Row {
        const char* what;
        std::function<void(const ProgramFolder&)> spoil;
        bool readable = false;
    };
    const Row rows[] = {
        {"no Data folder", [](const ProgramFolder& p) { QDir(p.DataPath()).removeRecursively(); }},
        {"Data is a file",
         [](const ProgramFolder& p) {
             QDir(p.DataPath()).removeRecursively();
             QFile f(p.DataPath());
             f.open(QIODevice::WriteOnly);
         }},
        {"the files are folders",
         [](const ProgramFolder& p) {
             for (const char* n : {"1bukva.txt", "zeltan1.txt", "medic.txt"}) {
                 QFile::remove(p.DataPath(QLatin1String(n)));
                 QDir().mkpath(p.DataPath(QLatin1String(n)));
             }
         }},
        {"pipes in place of the files",
         [](const ProgramFolder& p) {
             for (const char* n : {"1bukva.txt", "zeltan1.txt", "medic.txt"}) p.Pipe(QLatin1String(n));
         }},
        {"links to /dev/zero in place of the files",
         [](const ProgramFolder& p) {
             for (const char* n : {"1bukva.txt", "zeltan1.txt", "medic.txt"}) p.LinkToZeros(QLatin1String(n));
         }},
        {"empty files",
         [](const ProgramFolder& p) {
             for (const char* n : {"1bukva.txt", "zeltan1.txt", "medic.txt"}) p.Write(QLatin1String(n), {});
         },
         true},
        {"bytes that are not text",
         [](const ProgramFolder& p) {
             for (const char* n : {"1bukva.txt", "zeltan1.txt", "medic.txt"}) {
                 QFile f(p.DataPath(QLatin1String(n)));
                 f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                 QByteArray junk;
                 for (int k = 0; k < 4096; ++k) junk += char((k * 37) % 256);
                 f.write(junk);
             }
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        ProgramFolder folder;
        WriteCodeBook(folder);
        r.spoil(folder);
        Form1& f = ShownWindow();
        auto outcome = [&](const QString& notFound, const char* file) {
            return r.readable ? notFound : zeltan::CodeBookUnreadable(file);
        };
        Pick(f.Combo1, Flag('A'));
        EXPECT_EQ(f.Text1.Text(), outcome(QString(), "1bukva.txt"));
        EXPECT_EQ(ShownFlag(f, f.Picture1), Flag('A'));
        rt::testing::ClickButton(f.Command10);
        Pick(f.Combo2, Flag('A'));
        Pick(f.Combo3, Flag('C'));
        EXPECT_EQ(f.Text1.Text(), outcome(zeltan::kNoSuchSignal, "zeltan1.txt"));
        Pick(f.Combo4, Flag('1'));
        EXPECT_EQ(f.Text1.Text(), outcome(zeltan::kNoSuchSignal, "zeltan1.txt"));
        rt::testing::ClickButton(f.Command11);
        Pick(f.Combo2, Flag('M'));
        Pick(f.Combo5, Flag('A'));
        Pick(f.Combo6, Flag('A'));
        EXPECT_EQ(f.Text1.Text(), outcome(zeltan::kNoSuchSignal, "medic.txt"));
        EXPECT_TRUE(h.world.boxes.empty());
    }
}

// A look-up shows only what it read in this pick: a file changed between two picks
// gives the new meaning, a file gone no meaning but the file named.
TEST_F(Decoding, EveryPickReadsTheFileAgain) {
    General();
    Pick(f().Combo2, Flag('A'));
    Pick(f().Combo3, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Неопознанное судно"));
    folder.Write(QStringLiteral("zeltan1.txt"), {QStringLiteral("AA   Изменённый смысл")});
    Pick(f().Combo3, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("Изменённый смысл"));
    QFile::remove(folder.DataPath(QStringLiteral("zeltan1.txt")));
    Pick(f().Combo3, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), zeltan::CodeBookUnreadable("zeltan1.txt"));
    EXPECT_TRUE(f().foundLine.isEmpty());
}

}  // namespace

namespace {

// A line of a megabyte before the signal, and the signal's line without a line end:
// the meaning shows, cut at its maximum.
TEST_F(Decoding, MegabyteLineAndNoFinalLineEnd) {
    const QString huge(1 << 20, QChar('x'));
    const QString meaning400 = QString(400, QChar(0x0436));  // ж
    auto writeRaw = [&](const QString& name, const QString& text) {
        QFile file(folder.DataPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rt::ToCp1251(text));
    };
    writeRaw(QStringLiteral("1bukva.txt"), QStringLiteral("bravo ") + huge + QStringLiteral("\r\nalfa ") + meaning400);
    writeRaw(QStringLiteral("zeltan1.txt"), QStringLiteral("AA   ") + huge + QStringLiteral("\r\nAC   ") + meaning400);
    Pick(f().Combo1, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), meaning400.left(249));  // 250 from column 5, a blank first
    Pick(f().Combo1, Flag('B'));
    EXPECT_EQ(f().Text1.Text(), huge.left(249));
    General();
    Pick(f().Combo2, Flag('A'));
    Pick(f().Combo3, Flag('C'));
    EXPECT_EQ(f().Text1.Text(), meaning400.left(349));  // 350 from column 5, a blank first
    Pick(f().Combo3, Flag('A'));
    EXPECT_EQ(f().Text1.Text(), huge.left(349));
}

}  // namespace
