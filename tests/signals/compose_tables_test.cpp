// The one-letter list and the six tables in the output box, and the output box itself:
// scrollable and selectable, never typeable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "codebook.h"
#include "compose_support.h"
#include "table_items_fixture.h"

using namespace signals_test;
using rt::testing::ClickButton;
using rt::testing::Pick;
using zeltan::Form1;

namespace {

class Tables : public ComposeWindow {
public:
    void WriteBytes(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder.DataPath());
        QFile file(folder.DataPath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    // A general signal composed, the show running again, a list in Combo7.
    void Busy() {
        ClickButton(f().Command2);
        rt::testing::Click(f().Label9);
        Pick(f().Combo7, 2);  // AC1
        f().Timer1.SetEnabled(true);
        f().Timer2.SetEnabled(true);
        f().Timer3.SetEnabled(true);
        ASSERT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно, шлюпки спущены"));
    }
};

struct TableButton {
    const char* file;
    rt::CommandButton Form1::*button;
};
const TableButton kTableButtons[] = {{"tabl1.txt", &Form1::Command4},  {"tabl2.txt", &Form1::Command5},
                                     {"tabl3.txt", &Form1::Command6},  {"tablM1.txt", &Form1::Command7},
                                     {"tablM2.txt", &Form1::Command8}, {"tablM3.txt", &Form1::Command9}};

// ---------------------------------------------------------------- one-letter list

TEST_F(Tables, OneLetterListShowsEveryLineUnchanged) {
    QStringList lines{QStringLiteral("alfa    У меня спущен водолаз"), QString(), QStringLiteral("  отступ и хвост  ")};
    for (int k = 4; k <= 26; ++k) lines << QStringLiteral("строка %1").arg(k);
    lines << QStringLiteral("zulu    за 26-й строкой") << QStringLiteral("Ответный вымпел - примечание");
    folder.Write(QStringLiteral("1bukva.txt"), lines);
    Busy();
    const Look before = LookAt(f());
    ClickButton(f().Command1);
    const Look after = LookAt(f());
    EXPECT_EQ(f().Text1.Text(), Listing(lines));
    std::set<std::string> changed{"Text1", "flag show", "Image6 shown", "Picture1 flag", "Picture2 flag",
                                  "Picture3 flag"};
    for (int n = 9; n <= 16; ++n) changed.insert("Label" + std::to_string(n) + " shown");
    // The flag boxes, the lists and which list is shown stay; the tooltips too
    EXPECT_EQ(Changed(before, after), changed);
    for (rt::Label* link : f().SubjectLinks()) EXPECT_FALSE(link->Visible());
    EXPECT_EQ(after.at("flag show"), "stopped");
    EXPECT_EQ(after.at("Image6 shown"), "yes");
    EXPECT_EQ(after.at("Picture1 flag"), "-1");
}

// Nothing to list: the box is emptied; nothing that can be read: the box names the
// file; at once either way.
TEST_F(Tables, OneLetterListOfAnEmptyFileIsEmptyOfAMissingOrStrangeOneNamesIt) {
    const QString name = QStringLiteral("1bukva.txt");
    const QString unreadable = zeltan::CodeBookUnreadable("1bukva.txt");
    struct Row {
        const char* what;
        std::function<void(Tables&)> spoil;
        QString shown;
    };
    const Row rows[] = {
        {"missing", [&](Tables& t) { QFile::remove(t.folder.DataPath(name)); }, unreadable},
        {"empty", [&](Tables& t) { t.folder.Write(name, {}); }, QString()},
        {"a pipe", [&](Tables& t) { t.folder.Pipe(name); }, unreadable},
        {"a link to /dev/zero", [&](Tables& t) { t.folder.LinkToZeros(name); }, unreadable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.spoil(*this);
        f().Text1.SetText(QStringLiteral("прежний текст"));
        ClickButton(f().Command1);
        EXPECT_EQ(f().Text1.Text(), r.shown);
    }
}

// A line of a megabyte reaches the box cut to what a person reads; the lines after it
// come whole. Likewise in a table and in a subject list.
TEST_F(Tables, AMegabyteLineIsShownCut) {
    const QString huge(1 << 20, QChar(0x0436));  // ж
    const QString shown = huge.left(int(codebook::kListedLine));
    folder.Write(QStringLiteral("1bukva.txt"), {QStringLiteral("alfa ") + huge, QStringLiteral("bravo")});
    ClickButton(f().Command1);
    EXPECT_EQ(f().Text1.Text(), Listing({(QStringLiteral("alfa ") + huge).left(shown.size()), QStringLiteral("bravo")}));
    folder.Write(QStringLiteral("tabl1.txt"), {huge, QStringLiteral("конец")});
    ClickButton(f().Command4);
    EXPECT_EQ(f().Text1.Text(), Listing({shown, QStringLiteral("конец")}));
    folder.Write(QStringLiteral("or1.txt"), {QStringLiteral("AC ") + huge, QStringLiteral("AD1 второй")});
    ClickButton(f().Command2);
    rt::testing::Click(f().Label9);
    ASSERT_EQ(f().Combo7.ListCount(), 2);
    EXPECT_EQ(f().Combo7.List(0), (QStringLiteral("AC ") + huge).left(shown.size()));
    EXPECT_EQ(f().Combo7.List(1), QStringLiteral("AD1 второй"));
}

// ---------------------------------------------------------------- tables

// Each button shows its own file, one item a line; nothing else changes.
TEST_F(Tables, EachButtonShowsItsTable) {
    for (const TableButton& t : kTableButtons)
        folder.Write(QLatin1String(t.file), {QStringLiteral("Таблица из %1").arg(QLatin1String(t.file)),
                                             QStringLiteral("0 - ноль,\"1 - один, два\"")});
    Busy();
    for (const TableButton& t : kTableButtons) {
        SCOPED_TRACE(t.file);
        const Look before = LookAt(f());
        ClickButton(f().*t.button);
        EXPECT_EQ(f().Text1.Text(), Listing({QStringLiteral("Таблица из %1").arg(QLatin1String(t.file)),
                                             QStringLiteral("0 - ноль"), QStringLiteral("1 - один, два")}));
        // The meaning is replaced; the flags, their tooltips and the show stay
        EXPECT_EQ(Changed(before, LookAt(f())), std::set<std::string>{"Text1"});
    }
    EXPECT_EQ(ShownFlag(f(), f().Picture3), Flag('1'));
    EXPECT_EQ(LookAt(f()).at("flag show"), "running");
}

TEST_F(Tables, TableItemsFollowTheirRules) {
    WriteBytes(QStringLiteral("tablM2.txt"), Cp1251Bytes(TableFixtureLines()));
    ClickButton(f().Command8);
    EXPECT_EQ(f().Text1.Text(), Listing(TableFixtureItems()));
}

// An empty table file empties the output box and leaves it empty; one that is
// missing or cannot be read leaves the box naming it. Nothing else changes.
TEST_F(Tables, AnEmptyTableLeavesTheBoxEmptyAMissingOneIsNamed) {
    const QString unreadable = zeltan::CodeBookUnreadable("tabl3.txt");
    struct Row {
        const char* what;
        std::function<void(Tables&)> spoil;
        QString shown;
    };
    const Row rows[] = {
        {"missing", [](Tables& t) { QFile::remove(t.folder.DataPath(QStringLiteral("tabl3.txt"))); }, unreadable},
        {"empty", [](Tables& t) { t.WriteBytes(QStringLiteral("tabl3.txt"), {}); }, QString()},
        {"a folder", [](Tables& t) { QDir().mkpath(t.folder.DataPath(QStringLiteral("tabl3.txt"))); }, unreadable},
        {"a pipe", [](Tables& t) { t.folder.Pipe(QStringLiteral("tabl3.txt")); }, unreadable},
        {"a link to /dev/zero", [](Tables& t) { t.folder.LinkToZeros(QStringLiteral("tabl3.txt")); }, unreadable},
        {"no Data folder", [](Tables& t) { QDir(t.folder.DataPath()).removeRecursively(); }, unreadable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        WriteCodeBook(folder);
        WriteSubjects(folder);
        Busy();
        QFile::remove(folder.DataPath(QStringLiteral("tabl3.txt")));
        r.spoil(*this);
        const Look before = LookAt(f());
        ClickButton(f().Command6);
        EXPECT_EQ(f().Text1.Text(), r.shown);
        EXPECT_EQ(Changed(before, LookAt(f())), std::set<std::string>{"Text1"});
        QDir(folder.DataPath(QStringLiteral("tabl3.txt"))).removeRecursively();
    }
}

// After a list or a table the output box is not empty: a second flag is not refused.
TEST_F(Tables, AfterAListOrATableTheNextFlagIsNotRefused) {
    folder.Write(QStringLiteral("tabl1.txt"), {QStringLiteral("Таблица I")});
    for (rt::CommandButton* button : {&f().Command1, &f().Command4}) {
        SCOPED_TRACE(button->Caption().toStdString());
        ClickButton(f().Command10);
        ClickButton(*button);
        Pick(f().Combo3, Flag('C'));
        EXPECT_EQ(f().Text1.Text(), zeltan::kNoSuchSignal);  // the key "C" alone
    }
}

// ---------------------------------------------------------------- the output box

TEST_F(Tables, TheOutputBoxScrollsAndSelectsButTakesNoTyping) {
    QStringList lines;
    for (int k = 1; k <= 300; ++k) lines << QStringLiteral("%1 - пункт таблицы").arg(k);
    folder.Write(QStringLiteral("tabl2.txt"), {lines.join(',')});
    ClickButton(f().Command5);
    const QString shown = f().Text1.Text();
    ASSERT_EQ(shown, Listing(lines));
    QApplication::processEvents();

    // Scrolls
    QScrollBar* bar = f().Text1.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);  // from the top
    f().Text1.setFocus();
    rt::testing::Key(&f().Text1, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);

    // Selects, by keyboard and by mouse, and copies
    rt::testing::Key(&f().Text1, Qt::Key_Home, Qt::ControlModifier);
    rt::testing::Key(&f().Text1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(f().Text1.textCursor().selectedText(), QStringLiteral("1 - пункт таблицы") + QChar::ParagraphSeparator);
    QTest::mouseDClick(f().Text1.viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(f().Text1.textCursor().selectedText().isEmpty());
    rt::testing::Key(&f().Text1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f().Text1.textCursor().selectedText().size(), shown.size());
    rt::testing::Key(&f().Text1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), shown.toStdString());

    // Takes no typing: characters, Cyrillic ones, Enter, deleting, cutting, pasting,
    // undoing and dropping all leave the text as shown
    QApplication::clipboard()->setText(QStringLiteral("вставка"));
    rt::testing::Key(&f().Text1, Qt::Key_End, Qt::ControlModifier);
    rt::testing::Type(&f().Text1, QStringLiteral("xЖ 1\b"));
    for (const auto& [key, mods] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Return, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},
             {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
             {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}}) {
        rt::testing::Key(&f().Text1, Qt::Key_Home, Qt::ControlModifier);
        rt::testing::Key(&f().Text1, Qt::Key_Down, Qt::ShiftModifier);
        rt::testing::Key(&f().Text1, key, mods);
    }
    QMimeData dropped;
    dropped.setText(QStringLiteral("капля"));
    QDragEnterEvent enter(QPoint(8, 8), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(f().Text1.viewport(), &enter);
    QDropEvent drop(QPointF(8, 8), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(f().Text1.viewport(), &drop);
    EXPECT_EQ(f().Text1.Text(), shown);
}

}  // namespace
