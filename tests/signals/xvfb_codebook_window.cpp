// The code-book window on a real display: at start, after a general and a medical
// signal and with the about box, no control overlaps another or is cut off, texts fit
// their controls, and the flags are on the screen in their colours. With ZELTAN_SHOTS
// set to a folder, the screen is saved there for a look.
#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>

#include "flags.h"
#include "spr.h"
#include "compose_support.h"
#include "tests/support/screen_shots.h"

using namespace signals_test;
using rt::testing::Harness;
using zeltan::Form1;

namespace {

struct Named {
    rt::Control* c;
    const char* name;
};

std::vector<Named> Controls(Form1& f) {
    return {{&f.Label19, "Label19"},   {&f.Label1, "Label1"},     {&f.Text1, "Text1"},       {&f.Combo1, "Combo1"},
            {&f.Combo2, "Combo2"},     {&f.Combo3, "Combo3"},     {&f.Combo4, "Combo4"},     {&f.Combo5, "Combo5"},
            {&f.Combo6, "Combo6"},     {&f.Label3, "Label3"},     {&f.Label4, "Label4"},     {&f.Label5, "Label5"},
            {&f.Label6, "Label6"},     {&f.Command10, "Command10"}, {&f.Command11, "Command11"},
            {&f.Command4, "Command4"}, {&f.Command5, "Command5"}, {&f.Command6, "Command6"}, {&f.Command7, "Command7"},
            {&f.Command8, "Command8"}, {&f.Command9, "Command9"}, {&f.Label2, "Label2"},     {&f.Combo7, "Combo7"},
            {&f.Combo8, "Combo8"},     {&f.Command1, "Command1"}, {&f.Command2, "Command2"}, {&f.Command3, "Command3"},
            {&f.Label9, "Label9"},     {&f.Label10, "Label10"},   {&f.Label11, "Label11"},   {&f.Label12, "Label12"},
            {&f.Label13, "Label13"},   {&f.Label14, "Label14"},   {&f.Label15, "Label15"},   {&f.Label16, "Label16"},
            {&f.Label17, "Label17"},   {&f.Label18, "Label18"},   {&f.Picture1, "Picture1"}, {&f.Picture2, "Picture2"},
            {&f.Picture3, "Picture3"}, {&f.Image1, "Image1"},     {&f.Image3, "Image3"},     {&f.Image2, "Image2"},
            {&f.Image5, "Image5"},     {&f.Image4, "Image4"},     {&f.Image6, "Image6"}};
}

// The room a control's text needs, and the room it has.
int TextNeed(rt::Control& c) {
    QWidget* w = c.Widget();
    if (auto* l = dynamic_cast<rt::Label*>(&c)) return l->fontMetrics().horizontalAdvance(l->text());
    if (auto* b = dynamic_cast<rt::CommandButton*>(&c)) return b->fontMetrics().horizontalAdvance(b->text()) + 6;
    if (auto* box = dynamic_cast<rt::ComboBox*>(&c)) {
        // Every entry within the field left of the drop-down arrow
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        int widest = 0;
        for (int i = 0; i < box->ListCount(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->List(i)));
        return widest + (w->width() - field.width());
    }
    return w->width();
}

void ExpectLaidOut(Form1& f, const char* state) {
    SCOPED_TRACE(state);
    std::vector<Named> shown;
    for (const Named& n : Controls(f))
        if (n.c->Widget()->isVisible()) shown.push_back(n);
    const QRect client = f.Client()->rect();
    for (const Named& n : shown) {
        const QRect g = n.c->Widget()->geometry();
        EXPECT_TRUE(client.contains(g)) << n.name << " is cut off at the window's edge";
        EXPECT_LE(TextNeed(*n.c), g.width()) << n.name << "'s text does not fit";
        if (auto* b = dynamic_cast<rt::CommandButton*>(n.c)) {
            EXPECT_LE(b->fontMetrics().height(), g.height()) << n.name << "'s text is cut at top or bottom";
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].c->Widget()->geometry().intersects(shown[j].c->Widget()->geometry()))
                << shown[i].name << " overlaps " << shown[j].name;
}

QImage Screen() { return screen_shots::Screen(200); }
void Save(const QImage& screen, const QString& name) { screen_shots::Keep(screen, "ZELTAN_SHOTS", name); }

QColor FlagColour(flags::Colour c) {
    const flags::Rgb v = flags::ColourValue(c);
    return QColor(v.r, v.g, v.b);
}

// The colour on the screen at a share of a display box's inside.
QColor OnScreen(const QImage& screen, rt::PictureBox& box, double x, double y) {
    const QPoint inside(2 + static_cast<int>(x * (box.Widget()->width() - 4)),
                        2 + static_cast<int>(y * (box.Widget()->height() - 4)));
    return screen.pixelColor(box.Widget()->mapToGlobal(inside));
}

class RealWindow : public CodeBookWindow {
protected:
    void SetUp() override {
        CodeBookWindow::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};

TEST_F(RealWindow, AtStartUp) {
    ExpectLaidOut(f(), "start");
    Save(Screen(), QStringLiteral("zeltan_start"));
    // The 41 flag pictures side by side, for a look
    QImage sheet(8 * 80, 6 * 55, QImage::Format_RGB32);
    sheet.fill(rt::ToQColor(rt::GetSysColor(rt::COLOR_INACTIVECAPTIONTEXT)));
    QPainter p(&sheet);
    for (int i = 0; i < flags::kFlagCount; ++i) p.drawPixmap(5 + i % 8 * 80, 5 + i / 8 * 55, f().Picture6[i].Picture());
    p.end();
    Save(sheet, QStringLiteral("zeltan_flags"));
}

TEST_F(RealWindow, GeneralSignalAndItsFlags) {
    rt::testing::ClickButton(f().Command10);
    rt::testing::Pick(f().Combo2, Flag('A'));
    rt::testing::Pick(f().Combo3, Flag('C'));
    rt::testing::Pick(f().Combo4, Flag('1'));
    ASSERT_EQ(f().Text1.Text(), QStringLiteral("Я покидаю судно, шлюпки спущены"));
    ExpectLaidOut(f(), "general signal");
    const QImage screen = Screen();
    Save(screen, QStringLiteral("zeltan_general"));
    using flags::Colour;
    struct Row {
        rt::PictureBox* box;
        double x, y;
        Colour colour;
    };
    const Row rows[] = {
        {&f().Picture1, 0.2, 0.5, Colour::White}, {&f().Picture1, 0.6, 0.2, Colour::Blue},
        {&f().Picture2, 0.5, 0.1, Colour::Blue},  {&f().Picture2, 0.5, 0.5, Colour::Red},
        {&f().Picture2, 0.5, 0.3, Colour::White}, {&f().Picture3, 0.25, 0.5, Colour::Red},
        {&f().Picture3, 0.05, 0.5, Colour::White}, {&f().Picture3, 0.6, 0.5, Colour::White},
    };
    for (const Row& r : rows)
        EXPECT_EQ(OnScreen(screen, *r.box, r.x, r.y).rgb(), FlagColour(r.colour).rgb())
            << "at " << r.x << ", " << r.y;
    // Around the flags, each in its own proportions and centred, the box's own colour
    // shows: beside the letter flags, above and below the long pennant
    const QColor back = rt::ToQColor(rt::GetSysColor(rt::COLOR_INACTIVECAPTIONTEXT));
    for (const Row& r : {Row{&f().Picture1, 0.97, 0.5}, Row{&f().Picture1, 0.02, 0.5}, Row{&f().Picture2, 0.02, 0.5},
                         Row{&f().Picture3, 0.25, 0.1}, Row{&f().Picture3, 0.25, 0.9}, Row{&f().Picture3, 0.97, 0.1}})
        EXPECT_EQ(OnScreen(screen, *r.box, r.x, r.y).rgb(), back.rgb()) << "at " << r.x << ", " << r.y;
}

TEST_F(RealWindow, MedicalSignal) {
    rt::testing::ClickButton(f().Command11);
    rt::testing::Pick(f().Combo2, Flag('M'));
    rt::testing::Pick(f().Combo5, Flag('A'));
    rt::testing::Pick(f().Combo6, Flag('A'));
    ASSERT_EQ(f().Text1.Text(), QStringLiteral("Прошу срочной медицинской помощи"));
    ExpectLaidOut(f(), "medical signal");
    const QImage screen = Screen();
    Save(screen, QStringLiteral("zeltan_medical"));
    EXPECT_EQ(OnScreen(screen, f().Picture1, 0.5, 0.5).rgb(), FlagColour(flags::Colour::White).rgb());
    EXPECT_EQ(OnScreen(screen, f().Picture1, 0.5, 0.1).rgb(), FlagColour(flags::Colour::Blue).rgb());
}

// The composing half: the links of a section open with a subject loaded and a signal
// spread into the flags; the links in the highlight colour.
TEST_F(RealWindow, CompositionLists) {
    WriteSubjects(folder);
    struct Row {
        const char* what;
        rt::CommandButton* section;
        rt::Label* link;
        rt::ComboBox* list;
        QString meaning;
    };
    const Row rows[] = {
        {"zeltan_compose_general", &f().Command2, &f().Label9, &f().Combo7, QStringLiteral("Я покидаю судно, шлюпки спущены")},
        {"zeltan_compose_medical", &f().Command3, &f().Label17, &f().Combo8, QStringLiteral("Прошу срочной медицинской помощи")},
    };
    for (const Row& r : rows) {
        rt::testing::ClickButton(*r.section);
        rt::testing::Click(*r.link);
        rt::testing::Pick(*r.list, r.list == &f().Combo7 ? 2 : 0);
        ASSERT_EQ(f().Text1.Text(), r.meaning);
        ExpectLaidOut(f(), r.what);
        const QImage screen = Screen();
        Save(screen, QString::fromUtf8(r.what));
        const QColor highlight = rt::ToQColor(rt::GetSysColor(rt::COLOR_HIGHLIGHT));
        for (rt::Label* link : f().SubjectLinks()) {
            if (!link->Visible()) continue;
            const QRect g(link->mapToGlobal(QPoint(0, 0)), link->size());
            int inked = 0;
            for (int y = g.top(); y <= g.bottom(); ++y)
                for (int x = g.left(); x <= g.right(); ++x) inked += screen.pixelColor(x, y) == highlight;
            EXPECT_GT(inked, 20) << link->Caption().toStdString();
        }
    }
}

// A drop-down list opens below its box, eight entries tall with a scroll bar, and
// leaves the output box in view.
void ExpectListOpensEightEntriesTall(Form1& f, rt::ComboBox& box, const QString& shot) {
    ASSERT_GT(box.ListCount(), 8);
    box.showPopup();
    QTest::qWait(300);
    QAbstractItemView* list = box.view();
    QWidget* popup = list->window();
    ASSERT_TRUE(popup->isVisible());
    Save(Screen(), shot);
    const int row = list->visualRect(list->model()->index(0, 0)).height();
    EXPECT_LE(list->viewport()->height(), 8 * row + 2);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    const QRect shown(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    EXPECT_GE(shown.top(), box.mapToGlobal(QPoint(0, box.height())).y() - 1);
    EXPECT_FALSE(shown.intersects(QRect(f.Text1.mapToGlobal(QPoint(0, 0)), f.Text1.size())));
    box.hidePopup();
    QTest::qWait(100);
}

TEST_F(RealWindow, AFlagListOpensEightEntriesTall) {
    ExpectListOpensEightEntriesTall(f(), f().Combo2, QStringLiteral("zeltan_flag_list_open"));
}

TEST_F(RealWindow, TableAndOneLetterList) {
    QStringList table{QStringLiteral("Таблица дополнений II"), QStringLiteral("Характер требуемой помощи"), QString()};
    for (int k = 0; k <= 9; ++k) table << QStringLiteral("\"%1 - Средства, пункт %1\"").arg(k);
    folder.Write(QStringLiteral("tabl2.txt"), table);
    rt::testing::ClickButton(f().Command5);
    ASSERT_TRUE(f().Text1.Text().startsWith(QStringLiteral("Таблица дополнений II\n")));
    ExpectLaidOut(f(), "table");
    Save(Screen(), QStringLiteral("zeltan_table"));
    rt::testing::ClickButton(f().Command1);
    ASSERT_TRUE(f().Text1.Text().startsWith(QStringLiteral("alfa")));
    ExpectLaidOut(f(), "one-letter list");
    Save(Screen(), QStringLiteral("zeltan_one_letter"));
}

// A code-book file that cannot be read is named in the output box, whole in view.
TEST_F(RealWindow, AFileThatCannotBeReadIsNamed) {
    QFile::remove(folder.DataPath(QStringLiteral("zeltan1.txt")));
    rt::testing::ClickButton(f().Command10);
    rt::testing::Pick(f().Combo2, Flag('A'));
    rt::testing::Pick(f().Combo3, Flag('C'));
    ASSERT_EQ(f().Text1.Text(), zeltan::CodeBookUnreadable("zeltan1.txt"));
    ExpectLaidOut(f(), "file not read");
    Save(Screen(), QStringLiteral("zeltan_file_not_read"));
    EXPECT_EQ(f().Text1.verticalScrollBar()->maximum(), 0);
}

TEST_F(RealWindow, WithTheAboutBox) {
    rt::testing::Click(f().Image3);
    ASSERT_TRUE(rt::loaded<zeltan::spr>());
    zeltan::spr& box = rt::form<zeltan::spr>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect client = box.Client()->rect();
    std::vector<std::pair<QWidget*, const char*>> shown = {{&box.Label19, "Label19"}, {&box.Label1, "Label1"},
                                                           {&box.Label2, "Label2"},   {&box.Label3, "Label3"},
                                                           {&box.Label4, "Label4"},   {&box.Command1, "Command1"}};
    for (auto& [w, name] : shown) {
        EXPECT_TRUE(client.contains(w->geometry())) << name << " is cut off";
        auto* l = qobject_cast<QLabel*>(w);
        const int need = l && l->wordWrap() ? l->heightForWidth(w->width()) : l ? l->fontMetrics().height()
                                                                                 : w->fontMetrics().height();
        EXPECT_GE(w->height(), need) << name << "'s text is cut";
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].first->geometry().intersects(shown[j].first->geometry()))
                << shown[i].second << " overlaps " << shown[j].second;
    Save(Screen(), QStringLiteral("zeltan_about"));
}

}  // namespace

namespace {

// The window on the code book as built beside the program.
class RealCodeBook : public ::testing::Test {
protected:
    void SetUp() override {
        const QString program = QStringLiteral(SUITE_DIR "/prog");
        if (!QFileInfo::exists(program + QStringLiteral("/Data/zeltan1.txt"))) GTEST_SKIP() << "no code book built";
        rt::SetAppPath(program);
    }
    void TearDown() override { rt::SetAppPath(QString()); }

    Harness h;
};

// A general and a medical signal decoded from the built files, on the screen.
TEST_F(RealCodeBook, DecodesFromTheBuiltFiles) {
    Form1& f = ShownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    rt::testing::ClickButton(f.Command10);
    rt::testing::Pick(f.Combo2, Flag('A'));
    rt::testing::Pick(f.Combo3, Flag('C'));
    EXPECT_FALSE(f.Text1.Text().isEmpty());
    EXPECT_NE(f.Text1.Text(), zeltan::kNoSuchSignal);
    ExpectLaidOut(f, "general signal of the code book");
    Save(Screen(), QStringLiteral("zeltan_codebook_general"));
    rt::testing::ClickButton(f.Command11);
    rt::testing::Pick(f.Combo2, Flag('M'));
    rt::testing::Pick(f.Combo5, Flag('A'));
    rt::testing::Pick(f.Combo6, Flag('A'));
    EXPECT_FALSE(f.Text1.Text().isEmpty());
    EXPECT_NE(f.Text1.Text(), zeltan::kNoSuchSignal);
    Save(Screen(), QStringLiteral("zeltan_codebook_medical"));
    rt::testing::Pick(f.Combo1, Flag('A'));
    EXPECT_FALSE(f.Text1.Text().isEmpty());
    Save(Screen(), QStringLiteral("zeltan_codebook_one_letter"));
}

// A subject of the code book fills the composition list with many signals: it opens
// eight entries tall all the same.
TEST_F(RealCodeBook, ASubjectListOpensEightEntriesTall) {
    Form1& f = ShownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    rt::testing::ClickButton(f.Command2);
    rt::testing::Click(f.Label9);
    ExpectListOpensEightEntriesTall(f, f.Combo7, QStringLiteral("zeltan_subject_list_open"));
}

// Every entry of every subject list of the code book shows whole in the open list, as wide as
// its box: nothing of it is elided at the right, so what tells it apart stays seen.
TEST_F(RealCodeBook, EverySubjectEntryShowsWholeInTheOpenList) {
    Form1& f = ShownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto links = f.SubjectLinks();
    for (int link = 0; link < Form1::kSubjectLinkCount; ++link) {
        const bool general = link < 8;
        rt::testing::ClickButton(general ? f.Command2 : f.Command3);
        rt::testing::Click(*links[link]);
        rt::ComboBox& box = general ? f.Combo7 : f.Combo8;
        SCOPED_TRACE(links[link]->Caption().toStdString());
        ASSERT_GT(box.ListCount(), 0);
        box.showPopup();
        QTest::qWait(200);
        QAbstractItemView* list = box.view();
        ASSERT_TRUE(list->window()->isVisible());
        if (link == 2) {  // the derelict's drift, a base group and its complements
            for (int i = 0; i < box.ListCount(); ++i)
                if (box.List(i).startsWith(QStringLiteral("MJ ")))
                    list->scrollTo(list->model()->index(i, 0), QAbstractItemView::PositionAtTop);
            QTest::qWait(100);
            Save(Screen(), QStringLiteral("zeltan_subject_list_navigation"));
        }
        for (int i = 0; i < box.ListCount(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            option.fontMetrics = QFontMetrics(list->font());
            option.rect = list->visualRect(index);
            EXPECT_LE(list->itemDelegate()->sizeHint(option, index).width(), list->viewport()->width())
                << box.List(i).toStdString() << ": elided in the open list";
        }
        box.hidePopup();
        QTest::qWait(50);
    }
}

}  // namespace
