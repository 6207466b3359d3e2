// The code-book window: its controls as designed, the flag lists, start-up, the
// running-copy warning, the exit question, closing, the about box and the web link.
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "SuiteSettings.h"
#include "runtime/desktop/url.h"
#include "spr.h"
#include "support.h"

using namespace signals_test;
using rt::testing::Harness;
using zeltan::Form1;
using zeltan::spr;

namespace {

// ---------------------------------------------------------------- design

TEST(WindowDesign, ControlsAtTheirPlaces) {
    Harness h;
    Form1& f = ShownWindow();
    struct Row {
        const char* name;
        rt::Control& c;
        double left, top, width, height;  // 0: not fixed by the design
        bool visible;
    };
    const Row rows[] = {
        {"Text1", f.Text1, 1913, 1680, 7095, 1335, true},
        {"Combo1", f.Combo1, 1913, 3240, 1680, 0, true},
        {"Combo2", f.Combo2, 3840, 3240, 1680, 0, true},
        {"Combo3", f.Combo3, 5640, 3240, 1680, 0, true},
        {"Combo4", f.Combo4, 7440, 3240, 1680, 0, true},
        {"Combo5", f.Combo5, 5640, 3240, 1680, 0, false},
        {"Combo6", f.Combo6, 7440, 3240, 1680, 0, false},
        {"Label19", f.Label19, 2963, 240, 0, 0, true},
        {"Label1", f.Label1, 4868, 1080, 0, 0, true},
        {"Label3", f.Label3, 2400, 3600, 0, 0, true},
        {"Label4", f.Label4, 4320, 3600, 0, 0, true},
        {"Label5", f.Label5, 6120, 3600, 0, 0, true},
        {"Label6", f.Label6, 7920, 3600, 0, 0, true},
        {"Command10", f.Command10, 2880, 3960, 2295, 255, true},
        {"Command11", f.Command11, 5760, 3960, 2295, 255, true},
        {"Command4", f.Command4, 9360, 3240, 1335, 255, true},
        {"Command5", f.Command5, 9360, 3720, 1335, 255, true},
        {"Command6", f.Command6, 9360, 4200, 1335, 255, true},
        {"Command7", f.Command7, 120, 3240, 1335, 255, true},
        {"Command8", f.Command8, 120, 3720, 1335, 255, true},
        {"Command9", f.Command9, 120, 4200, 1335, 255, true},
        {"Label2", f.Label2, 4905, 4560, 0, 0, true},
        {"Combo7", f.Combo7, 1913, 5040, 7095, 0, true},
        {"Combo8", f.Combo8, 1920, 5040, 7095, 0, false},
        {"Command1", f.Command1, 1913, 5520, 2295, 255, true},
        {"Command2", f.Command2, 4313, 5520, 2295, 255, true},
        {"Command3", f.Command3, 6713, 5520, 2295, 255, true},
        {"Label9", f.Label9, 2190, 6000, 0, 0, false},
        {"Label10", f.Label10, 5790, 6000, 0, 0, false},
        {"Label11", f.Label11, 2190, 6240, 0, 0, false},
        {"Label12", f.Label12, 5790, 6240, 0, 0, false},
        {"Label13", f.Label13, 2190, 6480, 0, 0, false},
        {"Label14", f.Label14, 5790, 6480, 0, 0, false},
        {"Label15", f.Label15, 2190, 6720, 0, 0, false},
        {"Label16", f.Label16, 5790, 6720, 0, 0, false},
        {"Label17", f.Label17, 4020, 6240, 0, 0, false},
        {"Label18", f.Label18, 4560, 6600, 0, 0, false},
        {"Picture1", f.Picture1, 120, 120, 1110, 735, true},
        {"Picture2", f.Picture2, 120, 960, 1110, 735, true},
        {"Picture3", f.Picture3, 120, 1800, 1110, 735, true},
        {"Image1", f.Image1, 9480, 120, 1320, 1065, true},
        {"Image3", f.Image3, 120, 6840, 0, 0, true},
        {"Image2", f.Image2, 120, 6840, 0, 0, false},
        {"Image5", f.Image5, 9480, 6840, 0, 0, true},
        {"Image4", f.Image4, 9480, 6840, 0, 0, false},
        {"Image6", f.Image6, 4800, 6240, 1320, 465, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.c.Left(), r.left);
        EXPECT_EQ(r.c.Top(), r.top);
        if (r.width) {
            EXPECT_EQ(r.c.Width(), r.width);
        }
        if (r.height) {
            EXPECT_EQ(r.c.Height(), r.height);
        }
        EXPECT_EQ(r.c.Visible(), r.visible);
        // Nothing reaches past the window's client area
        EXPECT_LE(r.c.Left() + r.c.Width(), f.ScaleWidth());
        EXPECT_LE(r.c.Top() + r.c.Height(), f.ScaleHeight());
    }
    EXPECT_EQ(f.Width(), 10920);
    EXPECT_EQ(f.Height(), 7860);
    EXPECT_FALSE(f.MaxButton());
    EXPECT_TRUE(f.MinButton());
    EXPECT_EQ(f.Caption(), suite::kClubName);
    EXPECT_EQ(f.Image6.ToolTip(), suite::kClubName);
}

TEST(WindowDesign, CaptionsAndToolTips) {
    Harness h;
    Form1& f = ShownWindow();
    struct Row {
        rt::CommandButton& b;
        const char* caption;
        const char* toolTip;
    };
    const Row buttons[] = {
        {f.Command10, "Общий раздел", "Значения двухбуквенных сигналов + цифра"},
        {f.Command11, "Медицинский раздел", "Значения трехбуквенных сигналов"},
        {f.Command1, "Однобуквенный сигнал", "Выберите нужное вам значение в текстовом поле вверху"},
        {f.Command2, "Общий раздел", "Все значения выбранного подраздела будут показаны в текстовом поле над кнопкой"},
        {f.Command3, "Медицинский раздел", "Все значения выбранного подраздела будут показаны в текстовом поле над кнопкой"},
        {f.Command4, "Таблица I", "Таблица дополнений I"},
        {f.Command5, "Таблица II", "Таблица дополнений II"},
        {f.Command6, "Таблица III", "Таблица дополнений III"},
        {f.Command7, "Таблица M-I", "Части тела"},      // Latin M
        {f.Command8, "Таблица М-II", "Список общих болезней"},  // Cyrillic М
        {f.Command9, "Таблица М-III", "Список медикаментов"},
    };
    for (const Row& r : buttons) {
        EXPECT_EQ(r.b.Caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(r.b.ToolTip(), QString::fromUtf8(r.toolTip));
    }
    EXPECT_EQ(f.Command7.Caption()[8], QChar('M'));
    EXPECT_EQ(f.Command8.Caption()[8], QChar(0x041C));
    EXPECT_EQ(f.Label19.Caption(), QStringLiteral("Международный свод сигналов"));
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Разбор сигнала"));
    EXPECT_EQ(f.Label2.Caption(), QStringLiteral("Набор сигнала"));
    EXPECT_EQ(f.Combo1.ToolTip(), QStringLiteral("Однобуквенный сигнал"));
    EXPECT_EQ(f.Combo6.ToolTip(), QStringLiteral("2-ая цифра трехбуквенного сигнала Медицинского раздела"));
    EXPECT_EQ(f.Label6.ToolTip(), QStringLiteral("3-ий флаг или цифра двух- или трехбуквенного сигнала"));
    EXPECT_EQ(f.Image1.ToolTip(), QStringLiteral("Запуск показа флагов"));
    EXPECT_EQ(f.Image3.ToolTip(), QStringLiteral("О программе"));
    EXPECT_EQ(f.Image5.ToolTip(), QStringLiteral("Сход с борта"));
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("Требование медицинской помощи"));
}

// One order in every flag list and in the picture set.
TEST(WindowDesign, FlagListsFollowTheFlagTable) {
    Harness h;
    Form1& f = ShownWindow();
    for (rt::ComboBox* box : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6}) {
        EXPECT_EQ(box->ListCount(), 41);
        EXPECT_EQ(box->ListIndex(), -1);
    }
    EXPECT_EQ(f.Combo7.ListCount(), 0);
    EXPECT_EQ(f.Combo8.ListCount(), 0);
    struct Row {
        int index;
        const char* oneLetter;
        const char* letter;
        const char* spoken;
    };
    const Row rows[] = {
        {0, "alfa", "A", "Алфа"},
        {9, "juliett", "J", "Джулиэт"},
        {20, "uniform", "U", "Юниформ (Униформ)"},
        {23, "X-ray", "X", "Эксрэй"},
        {24, "yankee", "Y", " Янки"},
        {25, "zulu", "Z", "Зулу"},
        {26, "1", "1", "Унауан"},
        {34, "9", "9", "Ноувэнайнэ"},
        {35, "0", "0", "Надазэро"},
        {36, "Ответный вымпел", "Ответный вымпел", "Ответный вымпел"},
        {37, "1 заменяющий", "1 заменяющий", "1-ый заменяющий"},
        {40, "4 заменяющий", "4 заменяющий", "4-ый заменяющий"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(f.Combo1.List(r.index), QString::fromUtf8(r.oneLetter));
        for (rt::ComboBox* box : {&f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6})
            EXPECT_EQ(box->List(r.index), QString::fromUtf8(r.letter));
        EXPECT_EQ(f.Picture6[r.index].ToolTip(), QString::fromUtf8(r.spoken));
    }
    for (int i = 0; i < 26; ++i) EXPECT_EQ(f.Combo2.List(i), QString(QChar('A' + i)));
    for (int i = 0; i < 41; ++i) {
        EXPECT_FALSE(f.Picture6[i].Visible());
        EXPECT_FALSE(f.Picture6[i].Picture().isNull());
    }
}

// ---------------------------------------------------------------- start-up

TEST(WindowStartUp, HintTimersAndEmptyBoxes) {
    Harness h;
    Form1& f = ShownWindow();
    EXPECT_EQ(f.Text1.Text(), zeltan::kStartHint);
    EXPECT_EQ(f.Combo7.ListIndex(), -1);
    EXPECT_EQ(f.flagShowIndex, 0);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 5200);
    EXPECT_EQ(f.Timer2.Interval(), 3300);
    EXPECT_EQ(f.Timer3.Interval(), 2100);
    EXPECT_TRUE(h.world.boxes.empty());
    for (rt::PictureBox* box : {&f.Picture1, &f.Picture2, &f.Picture3}) {
        EXPECT_TRUE(box->Picture().isNull());
        EXPECT_EQ(box->ToolTip(), QString());
    }
}

// Another copy holds zeltan's lock: the warning, and the end before the hint.
TEST(WindowStartUp, SecondCopyWarnsAndEnds) {
    QTemporaryDir locks;
    const QByteArray previous = qgetenv("RT_LOCK_DIR");
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    const int other = ::open(QFile::encodeName(locks.path() + QStringLiteral("/zeltan.lock")).constData(),
                             O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    {
        Harness h;
        h.world.answers.push_back(rt::vbOK);
        h.Run([] { ShownWindow(); });
        ASSERT_EQ(h.world.boxes.size(), 1u);
        EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Гром и молния!\nПрограмма уже на борту!"));
        EXPECT_EQ(h.world.boxes[0].title, QStringLiteral("МТ \"VOD-65\""));
        EXPECT_EQ(h.world.boxes[0].style, rt::vbOKOnly | rt::vbExclamation);
        EXPECT_EQ(h.world.ends, 1);
        ASSERT_TRUE(rt::loaded<Form1>());
        EXPECT_FALSE(rt::form<Form1>().Visible());
        EXPECT_NE(rt::form<Form1>().Text1.Text(), zeltan::kStartHint);
    }
    ::close(other);
    qputenv("RT_LOCK_DIR", previous);
}

// ---------------------------------------------------------------- web link

// The web picture opens the page and deletes the shortcut; with no program on the
// desktop to open web pages, the code book's box says so first.
TEST(WindowWebLink, OpensThePageOrSaysThereIsNoBrowserAndDeletesTheShortcut) {
    for (bool browser : {true, false}) {
        SCOPED_TRACE(browser);
        Harness h;
        ProgramFolder folder;
        h.world.browserPresent = browser;
        if (!browser) h.world.answers.push_back(rt::vbOK);
        Form1& f = ShownWindow();
        rt::testing::Click(f.Image6);
        EXPECT_EQ(h.world.urls.size(), browser ? 1u : 0u);
        ASSERT_EQ(h.world.boxes.size(), browser ? 0u : 1u);
        if (!browser) {
            EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Не найдена программа для просмотра веб-страниц."));
            EXPECT_EQ(h.world.boxes[0].title, QStringLiteral("МТ \"VOD-65\""));
        }
        EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/TEMP.URL")));
        EXPECT_EQ(h.world.ends, 0);
    }
}

// ---------------------------------------------------------------- exit and closing

TEST(WindowExit, YesUnloadsBothWindowsAndEnds) {
    Harness h;
    Form1& f = ShownWindow();
    rt::testing::Click(f.Image3);
    ASSERT_TRUE(rt::loaded<spr>());
    h.world.answers.push_back(rt::vbYes);
    h.Run([&] { rt::testing::Click(f.Image5); });
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Гром и молния!\nХотите сойти с борта ?"));
    EXPECT_EQ(h.world.boxes[0].title, QStringLiteral("ZOR-65"));
    EXPECT_EQ(h.world.boxes[0].style, rt::vbYesNo | rt::vbQuestion);
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_FALSE(rt::loaded<Form1>());
    EXPECT_FALSE(rt::loaded<spr>());
}

TEST(WindowExit, NoLeavesEverythingAsItWas) {
    for (bool showRuns : {true, false}) {
        SCOPED_TRACE(showRuns);
        Harness h;
        ProgramFolder folder;
        WriteCodeBook(folder);
        Form1& f = ShownWindow();
        rt::testing::ClickButton(f.Command10);
        rt::testing::Pick(f.Combo2, Flag('A'));
        rt::testing::Pick(f.Combo3, Flag('C'));
        if (showRuns) f.Timer1.SetEnabled(true), f.Timer2.SetEnabled(true), f.Timer3.SetEnabled(true);
        const QString text = f.Text1.Text();
        const qint64 picture = f.Picture2.Picture().cacheKey();
        h.world.answers.push_back(rt::vbNo);
        rt::testing::Click(f.Image5);
        EXPECT_EQ(h.world.ends, 0);
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Image5.Visible());
        EXPECT_FALSE(f.Image4.Visible());
        EXPECT_EQ(f.Text1.Text(), text);
        EXPECT_EQ(f.Combo3.ListIndex(), Flag('C'));
        EXPECT_EQ(f.Picture2.Picture().cacheKey(), picture);
        EXPECT_EQ(f.Timer1.Enabled(), showRuns);
        EXPECT_EQ(f.msgAnswer, rt::vbNo);
    }
}

// The close box asks nothing, also with the about box open, and both windows go.
TEST(WindowClosing, CloseBoxClosesBothWithoutAQuestion) {
    for (bool aboutOpen : {false, true}) {
        SCOPED_TRACE(aboutOpen);
        Harness h;
        Form1& f = ShownWindow();
        if (aboutOpen) rt::testing::Click(f.Image3);
        ASSERT_EQ(rt::loaded<spr>(), aboutOpen);
        rt::testing::ClickCloseBox(f);
        EXPECT_TRUE(h.world.boxes.empty());
        EXPECT_FALSE(rt::loaded<Form1>());
        EXPECT_FALSE(rt::loaded<spr>());
        EXPECT_EQ(h.world.ends, 0);
    }
}

// Asked to stop by the desktop: closed as by the close box, about box and all, and ended.
TEST(WindowClosing, StopSignalClosesBothWithoutAQuestionAndEnds) {
    Harness h;
    Form1& f = ShownWindow();
    rt::testing::Click(f.Image3);
    ASSERT_TRUE(rt::loaded<spr>());
    rt::StopRequested();
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_FALSE(rt::loaded<Form1>());
    EXPECT_FALSE(rt::loaded<spr>());
    EXPECT_EQ(h.world.ends, 1);
}

// ---------------------------------------------------------------- about box

TEST(AboutBox, OneBoxWithItsFixedTexts) {
    Harness h;
    Form1& f = ShownWindow();
    rt::testing::Press(f.Image3);
    EXPECT_FALSE(f.Image3.Visible());
    EXPECT_TRUE(f.Image2.Visible());
    EXPECT_FALSE(rt::loaded<spr>());
    rt::testing::Release(f.Image3);
    ASSERT_TRUE(rt::loaded<spr>());
    spr& box = rt::form<spr>();
    EXPECT_TRUE(box.Visible());
    EXPECT_TRUE(f.Image3.Visible());
    EXPECT_FALSE(f.Image2.Visible());
    rt::testing::Click(f.Image3);
    EXPECT_EQ(&rt::form<spr>(), &box);  // the same box, not a second one
    EXPECT_EQ(box.Caption(), QStringLiteral("VOD-65"));
    EXPECT_EQ(box.Label19.Caption(), QStringLiteral("Международный свод сигналов"));
    EXPECT_EQ(box.Label1.Caption(), QStringLiteral("VOD - 65"));
    EXPECT_EQ(box.Label2.Caption(), QStringLiteral("Версия 3.0"));
    EXPECT_EQ(box.Label3.Caption(),
              QStringLiteral("Программа для набора и разбора флажных сигналов Международного свода сигналов VOD-65."));
    EXPECT_EQ(box.Label4.Caption(), suite::kCodeBookCreditLine);
    EXPECT_EQ(box.Label4.ForeColor(), rt::RGB(128, 0, 0));
    EXPECT_EQ(box.Command1.Caption(), QStringLiteral("\u041E\u043A"));  // Cyrillic О and к
    EXPECT_FALSE(box.MaxButton());
    EXPECT_TRUE(box.MinButton());
    // Not modal: the window goes on decoding beside it
    rt::testing::Pick(f.Combo1, Flag('B'));
    EXPECT_EQ(ShownFlag(f, f.Picture1), Flag('B'));
    EXPECT_TRUE(h.world.boxes.empty());
}

// Ok and the close box both let the box go; the next opening is a fresh box.
TEST(AboutBox, DismissedAndOpenedAgainFromItsDesign) {
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        Harness h;
        Form1& f = ShownWindow();
        rt::testing::Click(f.Image3);
        spr& box = rt::form<spr>();
        box.Label2.SetCaption(QStringLiteral("changed"));
        if (byCloseBox) rt::testing::ClickCloseBox(box);
        else rt::testing::ClickButton(box.Command1);
        EXPECT_FALSE(rt::loaded<spr>());
        EXPECT_TRUE(rt::loaded<Form1>());
        rt::testing::Flush();
        rt::testing::Click(f.Image3);
        EXPECT_EQ(rt::form<spr>().Label2.Caption(), QStringLiteral("Версия 3.0"));
        EXPECT_TRUE(h.world.boxes.empty());
    }
}

// ---------------------------------------------------------------- web link

TEST(WindowWebLink, ShortcutWrittenReadThenDeleted) {
    Harness h;
    ProgramFolder folder;
    Form1& f = ShownWindow();
    QByteArray readByOpener;
    rt::SetUrlHook([&](const QString& url) {
        h.world.urls.push_back(url);
        QFile shortcut(folder.Path() + QStringLiteral("/TEMP.URL"));
        if (shortcut.open(QIODevice::ReadOnly)) readByOpener = shortcut.readAll();
    });
    rt::testing::Click(f.Image6);
    EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
    EXPECT_EQ(readByOpener, "[InternetShortcut]\r\nURL=" + suite::kWebAddress.toLatin1() + "\r\n");
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/TEMP.URL")));
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(h.world.ends, 0);
}

}  // namespace
