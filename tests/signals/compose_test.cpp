// Composing signals: opening a section, filling a subject list from its link, and a
// pick in the list set into the flag boxes as if the user had picked the flags.
#include <gtest/gtest.h>

#include "compose_support.h"

using namespace signals_test;
using rt::testing::ClickButton;
using rt::testing::Pick;
using zeltan::Form1;

namespace {

std::string N(int index) { return std::to_string(index); }
std::string S(const QString& s) { return s.toStdString(); }
std::string Tip(char flag) { return S(Spoken(Flag(flag))); }

class Composition : public ComposeWindow {
protected:
    void OpenGeneral() { ClickButton(f().Command2); }
    void OpenMedical() { ClickButton(f().Command3); }
    void ClickLink(int link) { rt::testing::Click(*f().SubjectLinks()[link]); }
    // The position of the list's entry that begins with the text.
    int EntryOf(rt::ComboBox& list, const QString& start) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).startsWith(start) && (!start.isEmpty() || list.List(i).isEmpty())) return i;
        ADD_FAILURE() << "no entry " << S(start);
        return -1;
    }
    // Every part of the window is as before, but for the changes.
    void ExpectLook(const Look& before, const Look& changes) {
        Look expected = before;
        for (const auto& [part, value] : changes) expected[part] = value;
        const Look now = LookAt(f());
        for (const auto& [part, value] : expected) EXPECT_EQ(now.at(part), value) << part;
    }
};

// ---------------------------------------------------------------- the subject links

TEST_F(Composition, SubjectLinksAsDesigned) {
    const char* captions[] = {"Бедствие - Авария", "Несчастные случаи - Повреждения", "СНО - Навигация - Гидрография",
                              "Маневрирование", "Разное", "Метеорология - Погода", "Связь", "Санитарные правила",
                              "Требование медицинской помощи", "Медицинские советы"};
    for (int link = 0; link < Form1::kSubjectLinkCount; ++link) {
        rt::Label& l = *f().SubjectLinks()[link];
        SCOPED_TRACE(captions[link]);
        EXPECT_EQ(l.Caption(), QString::fromUtf8(captions[link]));
        EXPECT_EQ(l.ForeColor(), rt::GetSysColor(rt::COLOR_HIGHLIGHT));
        EXPECT_EQ(l.Widget()->cursor().shape(), Qt::UpArrowCursor);
        EXPECT_EQ(l.Font().family, QStringLiteral("Times New Roman"));
        EXPECT_EQ(l.Font().points, 9.75);
        EXPECT_TRUE(l.Font().bold);
        EXPECT_FALSE(l.Visible());
    }
}

// ---------------------------------------------------------------- opening a section

TEST_F(Composition, OpeningASection) {
    struct Row {
        const char* what;
        rt::CommandButton Form1::*button;
        Look changes;
    };
    const Row rows[] = {
        {"general", &Form1::Command2,
         {{"Combo8 list", ""}, {"Combo7 shown", "yes"}, {"Combo8 shown", "no"},
          {"Label9 shown", "yes"}, {"Label10 shown", "yes"}, {"Label11 shown", "yes"}, {"Label12 shown", "yes"},
          {"Label13 shown", "yes"}, {"Label14 shown", "yes"}, {"Label15 shown", "yes"}, {"Label16 shown", "yes"},
          {"Label17 shown", "no"}, {"Label18 shown", "no"}}},
        {"medical", &Form1::Command3,
         {{"Combo7 list", ""}, {"Combo7 shown", "no"}, {"Combo8 shown", "yes"},
          {"Label9 shown", "no"}, {"Label10 shown", "no"}, {"Label11 shown", "no"}, {"Label12 shown", "no"},
          {"Label13 shown", "no"}, {"Label14 shown", "no"}, {"Label15 shown", "no"}, {"Label16 shown", "no"},
          {"Label17 shown", "yes"}, {"Label18 shown", "yes"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A medical signal decoded, the show running, lists left in both boxes
        ClickButton(f().Command11);
        Pick(f().Combo2, Flag('B'));
        Pick(f().Combo5, Flag('C'));
        Pick(f().Combo6, Flag('D'));
        f().StartFlagShow();
        f().Text1.SetText(QStringLiteral("прежний текст"));
        f().Combo7.AddItem(QStringLiteral("AC   в общем списке"));
        f().Combo8.AddItem(QStringLiteral("MAA  в медицинском списке"));
        f().Image6.SetVisible(true);
        const Look before = LookAt(f());

        ClickButton(f().*r.button);
        Look changes = r.changes;
        for (const char* box : {"Combo2 entry", "Combo5 entry", "Combo6 entry"}) changes[box] = "-1";
        for (const char* box : {"Picture1 flag", "Picture2 flag", "Picture3 flag"}) changes[box] = "-1";
        changes["flag show"] = "stopped";
        changes["Text1"] = "";
        changes["Image6 shown"] = "no";
        // The decoding boxes shown, the tooltips and the kept list stay as they were
        ExpectLook(before, changes);
        f().Combo7.Clear();
        f().Combo8.Clear();
    }
}

// Switching sections discards the list of the section left; the same button keeps it.
TEST_F(Composition, SwitchingSectionsDiscardsTheListLeft) {
    OpenGeneral();
    ClickLink(0);
    ASSERT_EQ(f().Combo7.ListCount(), 7);
    OpenGeneral();
    EXPECT_EQ(f().Combo7.ListCount(), 7);
    OpenMedical();
    EXPECT_EQ(f().Combo7.ListCount(), 0);
    ClickLink(8);
    ASSERT_EQ(f().Combo8.ListCount(), 3);
    OpenMedical();
    EXPECT_EQ(f().Combo8.ListCount(), 3);
    OpenGeneral();
    EXPECT_EQ(f().Combo8.ListCount(), 0);
    EXPECT_EQ(f().Combo7.ListCount(), 0);
    EXPECT_TRUE(f().Combo7.Visible());
}

// ---------------------------------------------------------------- subject lists

// Each link fills its section's list with its own file, line by line in file order.
TEST_F(Composition, EachLinkFillsItsListFromItsFile) {
    const char* files[] = {"or1.txt", "or2.txt", "or3.txt", "or4.txt", "or5.txt",
                           "or6.txt", "or7.txt", "or8.txt", "mr1.txt", "mr2.txt"};
    for (int link = 0; link < Form1::kSubjectLinkCount; ++link) {
        const QString name = QLatin1String(files[link]);
        folder.Write(name, {QStringLiteral("ZZ   %1, последняя буква первой").arg(name), QString(),
                            QStringLiteral("AB   %1, не по алфавиту").arg(name)});
    }
    for (int link = 0; link < Form1::kSubjectLinkCount; ++link) {
        SCOPED_TRACE(files[link]);
        const bool general = link < 8;
        general ? OpenGeneral() : OpenMedical();
        f().Text1.SetText(QStringLiteral("прежний текст"));
        ClickLink(link);
        rt::ComboBox& list = general ? f().Combo7 : f().Combo8;
        const QString name = QLatin1String(files[link]);
        ASSERT_EQ(list.ListCount(), 3);
        EXPECT_EQ(list.List(0), QStringLiteral("ZZ   %1, последняя буква первой").arg(name));
        EXPECT_EQ(list.List(1), QString());
        EXPECT_EQ(list.List(2), QStringLiteral("AB   %1, не по алфавиту").arg(name));
        EXPECT_EQ(list.ListIndex(), -1);  // no entry is picked
        EXPECT_TRUE(list.Visible());
        EXPECT_EQ(f().Text1.Text(), QString());
    }
}

// A link switches the decoding boxes to its section and leaves the flag boxes, the
// display and the flag show as they were; a medical link also when the medical
// section of the decoding was not chosen.
TEST_F(Composition, ALinkSwitchesTheDecodingBoxesAndKeepsTheRest) {
    struct Row {
        const char* what;
        bool medicalDecoding;  // Command11 before
        rt::CommandButton Form1::*section;
        int link;
        Look changes;
    };
    const Row rows[] = {
        {"a general link after the medical decoding", true, &Form1::Command2, 0,
         {{"Combo7 list", S(QStringList{QStringLiteral("--- Оставление судна ---"), QStringLiteral("AC   Я покидаю судно"),
                                        QStringLiteral("AC1  Я покидаю судно, шлюпки спущены"),
                                        QStringLiteral("AA   Неопознанное судно"),
                                        QStringLiteral("ZZ   Сигнал, которого нет в общем разделе"),
                                        QStringLiteral("*C   Первый знак не флаг"), QString()}
                                .join('|'))},
          {"Combo3 shown", "yes"}, {"Combo4 shown", "yes"}, {"Combo5 shown", "no"}, {"Combo6 shown", "no"}}},
        {"a medical link after the general decoding", false, &Form1::Command3, 8,
         {{"Combo8 list", S(QStringList{QStringLiteral("MAA  Прошу срочной медицинской помощи"),
                                        QStringLiteral("M1A  Цифра на месте второй буквы"),
                                        QStringLiteral("MAZ  Нет в медицинском разделе")}
                                .join('|'))},
          {"Combo3 shown", "no"}, {"Combo4 shown", "no"}, {"Combo5 shown", "yes"}, {"Combo6 shown", "yes"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ClickButton(r.medicalDecoding ? f().Command11 : f().Command10);
        ClickButton(f().*r.section);
        Pick(f().Combo2, Flag('A'));
        Pick(f().Combo1, Flag('Q'));  // Picture1 shows Q, Combo2 emptied
        f().Combo4.setCurrentIndex(Flag('3'));
        f().Combo6.setCurrentIndex(Flag('4'));
        f().StartFlagShow();
        f().Text1.SetText(QStringLiteral("прежний текст"));
        const Look before = LookAt(f());
        ClickLink(r.link);
        Look changes = r.changes;
        changes["Text1"] = "";
        ExpectLook(before, changes);
    }
}

// A subject file that is missing, empty or no file leaves its list empty; the output
// box is emptied, or names the file that cannot be read, and nothing else changes.
TEST_F(Composition, AMissingOrEmptySubjectFileLeavesTheListEmpty) {
    const QString unreadable = zeltan::CodeBookUnreadable("or3.txt");
    struct Row {
        const char* what;
        std::function<void(const ProgramFolder&)> spoil;
        QString shown;
    };
    const Row rows[] = {
        {"missing", [](const ProgramFolder& p) { QFile::remove(p.DataPath(QStringLiteral("or3.txt"))); }, unreadable},
        {"empty", [](const ProgramFolder& p) { p.Write(QStringLiteral("or3.txt"), {}); }, QString()},
        {"a folder", [](const ProgramFolder& p) {
             QFile::remove(p.DataPath(QStringLiteral("or3.txt")));
             QDir().mkpath(p.DataPath(QStringLiteral("or3.txt")));
         }, unreadable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        folder.Write(QStringLiteral("or3.txt"), {QStringLiteral("AC   Я покидаю судно")});
        OpenGeneral();
        ClickLink(2);
        ASSERT_EQ(f().Combo7.ListCount(), 1);
        Pick(f().Combo7, 0);
        ASSERT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно"));
        r.spoil(folder);
        const Look before = LookAt(f());
        ClickLink(2);
        EXPECT_EQ(Changed(before, LookAt(f())), (std::set<std::string>{"Combo7 entry", "Combo7 list", "Text1"}));
        EXPECT_EQ(f().Combo7.ListCount(), 0);
        EXPECT_EQ(f().Text1.Text(), r.shown);
        QDir(folder.DataPath(QStringLiteral("or3.txt"))).removeRecursively();
    }
}

// ---------------------------------------------------------------- spreading a signal

// An entry's code: its characters picked into Combo2 and the section's two boxes
// (Combo3, Combo4 or Combo5, Combo6), each box's pick steps run to their end before
// the next box is set.
TEST_F(Composition, EntriesSpreadIntoTheFlagBoxes) {
    const std::string none = S(zeltan::kNoSuchSignal);
    struct Row {
        const char* what;
        bool medical;
        QString entry;
        Look changes;
    };
    const Row rows[] = {
        {"a two-letter code: complete with two flags, Combo4 emptied", false, QStringLiteral("AC "),
         {{"Combo2 entry", N(Flag('A'))}, {"Combo3 entry", N(Flag('C'))}, {"Combo4 entry", "-1"},
          {"Picture1 flag", N(Flag('A'))}, {"Picture1 tooltip", Tip('A')},
          {"Picture2 flag", N(Flag('C'))}, {"Picture2 tooltip", Tip('C')},
          {"flag show", "stopped"}, {"Text1", "Я покидаю судно"}}},
        {"three characters", false, QStringLiteral("AC1"),
         {{"Combo2 entry", N(Flag('A'))}, {"Combo3 entry", N(Flag('C'))}, {"Combo4 entry", N(Flag('1'))},
          {"Picture1 flag", N(Flag('A'))}, {"Picture1 tooltip", Tip('A')},
          {"Picture2 flag", N(Flag('C'))}, {"Picture2 tooltip", Tip('C')},
          {"Picture3 flag", N(Flag('1'))}, {"Picture3 tooltip", Tip('1')},
          {"flag show", "stopped"}, {"Text1", "Я покидаю судно, шлюпки спущены"}}},
        {"a code the section file lacks: Combo4 and Picture3 as they were", false, QStringLiteral("ZZ "),
         {{"Combo2 entry", N(Flag('Z'))}, {"Combo3 entry", N(Flag('Z'))},
          {"Picture1 flag", N(Flag('Z'))}, {"Picture1 tooltip", Tip('Z')},
          {"Picture2 flag", N(Flag('Z'))}, {"Picture2 tooltip", Tip('Z')},
          {"flag show", "stopped"}, {"Text1", none}}},
        {"a first character that is no flag: the second flag is refused", false, QStringLiteral("*C "),
         {{"Combo3 entry", N(Flag('C'))}, {"Text1", S(zeltan::kFirstFlagMissing)}}},
        {"a heading: nothing is a flag", false, QStringLiteral("---"), {{"Text1", ""}}},
        {"an empty line", false, QString(), {{"Text1", ""}}},
        {"a medical signal", true, QStringLiteral("MAA"),
         {{"Combo2 entry", N(Flag('M'))}, {"Combo5 entry", N(Flag('A'))}, {"Combo6 entry", N(Flag('A'))},
          {"Picture1 flag", N(Flag('M'))}, {"Picture1 tooltip", Tip('M')},
          {"Picture2 flag", N(Flag('A'))}, {"Picture2 tooltip", Tip('A')},
          {"Picture3 flag", N(Flag('A'))}, {"Picture3 tooltip", Tip('A')},
          {"flag show", "stopped"}, {"Text1", "Прошу срочной медицинской помощи"}}},
        {"a digit as second character: refused, then looked up", true, QStringLiteral("M1A"),
         {{"Combo2 entry", N(Flag('M'))}, {"Combo5 entry", N(Flag('1'))}, {"Combo6 entry", N(Flag('A'))},
          {"Picture1 flag", N(Flag('M'))}, {"Picture1 tooltip", Tip('M')},
          {"Picture2 tooltip", Tip('1')},
          {"Picture3 flag", N(Flag('A'))}, {"Picture3 tooltip", Tip('A')},
          {"flag show", "stopped"}, {"Text1", none}}},
        {"a code the medical file lacks", true, QStringLiteral("MAZ"),
         {{"Combo2 entry", N(Flag('M'))}, {"Combo5 entry", N(Flag('A'))}, {"Combo6 entry", N(Flag('Z'))},
          {"Picture1 flag", N(Flag('M'))}, {"Picture1 tooltip", Tip('M')},
          {"Picture2 flag", N(Flag('A'))}, {"Picture2 tooltip", Tip('A')},
          {"Picture3 flag", N(Flag('Z'))}, {"Picture3 tooltip", Tip('Z')},
          {"flag show", "stopped"}, {"Text1", none}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.medical ? OpenMedical() : OpenGeneral();
        ClickLink(r.medical ? 8 : 0);
        f().StartFlagShow();
        f().Combo2.setCurrentIndex(Flag('B'));  // earlier entries, set without a pick
        f().Combo4.setCurrentIndex(Flag('5'));
        f().Text1.SetText(QStringLiteral("прежний текст"));
        const Look before = LookAt(f());
        rt::ComboBox& list = r.medical ? f().Combo8 : f().Combo7;
        const int entry = EntryOf(list, r.entry);
        Pick(list, entry);
        Look changes = r.changes;
        changes[r.medical ? "Combo8 entry" : "Combo7 entry"] = N(entry);  // the picked entry stays shown
        ExpectLook(before, changes);
    }
}

// The boxes' pick steps run on every pick, also when a box shows the entry already:
// the next signal with the same first letter, and the same signal again, decode in full.
TEST_F(Composition, EveryPickRunsThePickStepsAgain) {
    OpenGeneral();
    ClickLink(0);
    Pick(f().Combo7, EntryOf(f().Combo7, QStringLiteral("AC1")));
    ASSERT_EQ(ShownFlag(f(), f().Picture3), Flag('1'));
    struct Row {
        const char* what;
        QString entry;
        QString meaning;
        int third;  // Picture3
    };
    const Row rows[] = {
        {"the same first letter", QStringLiteral("AA "), QStringLiteral("Неопознанное судно"), -1},
        {"the same entry again", QStringLiteral("AA "), QStringLiteral("Неопознанное судно"), -1},
        {"three characters after two", QStringLiteral("AC1"), QStringLiteral("Я покидаю судно, шлюпки спущены"),
         Flag('1')},
        {"and once more", QStringLiteral("AC1"), QStringLiteral("Я покидаю судно, шлюпки спущены"), Flag('1')},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        f().Picture3.SetPicture(f().Picture6[Flag('X')].Picture());  // only a new pick puts it right
        Pick(f().Combo7, EntryOf(f().Combo7, r.entry));
        EXPECT_EQ(f().Text1.Text(), r.meaning);
        EXPECT_EQ(ShownFlag(f(), f().Picture1), Flag('A'));
        EXPECT_EQ(ShownFlag(f(), f().Picture3), r.third);
    }
}

}  // namespace
