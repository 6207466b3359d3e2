// Buttons, drop-down boxes and text boxes on a real display: a drop-down list opens
// below its box at most eight entries tall with a scroll bar; a button and a box show a
// flat face in their own colour with the classic edge, and their captions; a text
// box's menu speaks Russian and its paste is cut to the room left. With
// CONTROLS_SHOTS set to a folder, the screen is saved there for a look.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "runtime/testing/testing.h"
#include "tests/support/screen_shots.h"

namespace {

constexpr rt::ColorRef kFace = rt::RGB(255, 255, 192);  // a light yellow: no style's own colour

class ControlsForm : public rt::Form {
public:
    ControlsForm() {
        SetClientSize(9000, 6000);
        Combo1.Move(600, 600, 1590, 315);
        for (int i = 1; i <= 41; ++i) Combo1.AddItem(QStringLiteral("Флаг %1").arg(i));
        Combo1.SetBackColor(kFace);
        Combo1.SetForeColor(rt::RGB(0, 0, 192));
        Combo1.SetListIndex(0);
        Command1.Move(3600, 600, 2295, 375);
        Command1.SetCaption(QStringLiteral("Общий раздел"));
        Command1.SetGraphical(true);
        Command1.SetBackColor(kFace);
        Text1.Move(600, 4200, 2400, 315);
        Text1.SetMaxLength(4);
    }
    rt::ComboBox Combo1{this};
    rt::CommandButton Command1{this};
    rt::TextBox Text1{this};
};

QImage Screen() { return screen_shots::Screen(200); }
void Save(const QImage& screen, const QString& name) { screen_shots::Keep(screen, "CONTROLS_SHOTS", name); }

QRect OnScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class RealControls : public ::testing::Test {
protected:
    void SetUp() override {
        f = &rt::form<ControlsForm>();
        f->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Text1.setFocus();  // the box shows its entry selected while it has the focus
    }
    rt::testing::Harness h;
    ControlsForm* f = nullptr;
};

TEST_F(RealControls, ADropDownListOpensEightEntriesTallBelowItsBox) {
    f->Combo1.showPopup();
    QTest::qWait(300);
    QAbstractItemView* list = f->Combo1.view();
    QWidget* popup = list->window();
    ASSERT_TRUE(popup->isVisible());
    Save(Screen(), QStringLiteral("list_open"));
    const int row = list->visualRect(list->model()->index(0, 0)).height();
    ASSERT_GT(row, 0);
    const int frame = popup->height() - list->viewport()->height();
    EXPECT_LE(list->viewport()->height(), 8 * row + 2);
    EXPECT_GE(list->viewport()->height(), 8 * row - 2);
    EXPECT_LE(frame, 12);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // Below the box, as wide as it, not over it
    const QRect box = OnScreen(&f->Combo1);
    const QRect shown(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    EXPECT_GE(shown.top(), box.bottom());
    EXPECT_EQ(shown.left(), box.left());
    EXPECT_EQ(shown.width(), box.width());
    f->Combo1.hidePopup();
}

// Inside the edge, the face is the control's own colour all across, but where the
// caption stands; the caption is drawn in its colour.
TEST_F(RealControls, AButtonAndADropDownBoxHaveAFlatFaceAndTheirCaptions) {
    const QImage screen = Screen();
    Save(screen, QStringLiteral("flat_faces"));
    const QColor face = rt::ToQColor(kFace);
    struct Row {
        const char* what;
        QWidget* w;
        QRect faceOnly;  // in the control: a part of the face the caption never reaches
        QRect caption;   // where the caption stands
        QColor ink;
    };
    QWidget* button = &f->Command1;
    QWidget* box = &f->Combo1;
    const int textLeft = (button->width() - button->fontMetrics().horizontalAdvance(f->Command1.text())) / 2;
    const Row rows[] = {
        {"button", button, QRect(2, 2, textLeft - 4, button->height() - 4),
         QRect(textLeft, 2, button->width() - 2 * textLeft, button->height() - 4), QColor(0, 0, 0)},
        {"drop-down box", box, QRect(2, 2, 2, box->height() - 4),
         QRect(4, 2, box->fontMetrics().horizontalAdvance(f->Combo1.Text()), box->height() - 4), QColor(0, 0, 192)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QRect at = OnScreen(r.w);
        int other = 0;
        for (int y = r.faceOnly.top(); y <= r.faceOnly.bottom(); ++y)
            for (int x = r.faceOnly.left(); x <= r.faceOnly.right(); ++x)
                other += screen.pixelColor(at.topLeft() + QPoint(x, y)) != face;
        EXPECT_EQ(other, 0);
        int inked = 0;
        for (int y = r.caption.top(); y <= r.caption.bottom(); ++y)
            for (int x = r.caption.left(); x <= r.caption.right(); ++x) {
                // Nearer the caption's colour than the face's
                const QColor c = screen.pixelColor(at.topLeft() + QPoint(x, y));
                auto distance = [&](const QColor& to) {
                    return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
                           std::abs(c.blue() - to.blue());
                };
                inked += distance(r.ink) < distance(face);
            }
        EXPECT_GT(inked, 20);
        // The classic edge: dark below and right
        EXPECT_EQ(screen.pixelColor(at.bottomRight()).rgb(),
                  (r.w == button ? rt::SysQColor(rt::COLOR_3DDKSHADOW) : rt::SysQColor(rt::COLOR_BTNHIGHLIGHT)).rgb());
    }
    // The drop-down button in the button face, flat as well
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    EXPECT_EQ(screen.pixelColor(OnScreen(box).topLeft() + arrow.topLeft() + QPoint(3, 2)).rgb(),
              rt::SysQColor(rt::COLOR_BTNFACE).rgb());
}

QMenu* OpenContextMenu(rt::TextBox& box) {
    const QPoint at = OnScreen(&box).center();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("3")});
    QTest::qWait(300);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Texts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section('\t', 0, 0).remove('&');
    return texts;
}

TEST_F(RealControls, ATextBoxMenuSpeaksRussianAndItsPasteIsCutToFit) {
    f->Text1.SetText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3456"));
    QMenu* menu = OpenContextMenu(f->Text1);
    ASSERT_NE(menu, nullptr);
    Save(Screen(), QStringLiteral("text_box_menu"));
    const QStringList texts = Texts(menu);
    EXPECT_TRUE(texts.contains(QStringLiteral("Вставить"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Копировать"))) << texts.join(", ").toStdString();
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section('\t', 0, 0).remove('&') == QStringLiteral("Вставить")) paste = a;
    ASSERT_NE(paste, nullptr);
    const QRect item = menu->actionGeometry(paste).translated(menu->mapToGlobal(QPoint(0, 0)));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(item.center().x()), QString::number(item.center().y()),
                       QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("1234"));
}

TEST_F(RealControls, QtsOwnDialogButtonsSpeakRussian) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove('&'), QStringLiteral("Да"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text().remove('&'), QStringLiteral("Нет"));
}

}  // namespace
