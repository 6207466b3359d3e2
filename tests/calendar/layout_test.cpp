// The window as designed, and its layout moved to screens of other sizes.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <string>
#include <vector>
#include <unistd.h>

#include "Form1.h"
#include "Seascapes.h"
#include "calendar_support.h"
#include "runtime/testing/testing.h"
#include "tests/support/waiting_pipe.h"

using calendar_test::Near;
using rt::testing::Harness;
using tarvelle::Form1;

namespace {

const char16_t* const kWeekdays[7] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

// The table of months, read from the design's own place list.
struct MonthRow {
    const char16_t* name;
    double nameLeft, nameTop, headerLeft, x0, y0;
    bool wide;
};
const MonthRow kMonths[12] = {
    {u"Январь", 1080, 1200, 360, 720, 1560, false},    {u"Февраль", 3840, 1200, 3240, 3600, 1560, false},
    {u"Март", 10680, 1200, 9840, 10200, 1560, true},   {u"Апрель", 13680, 1200, 12960, 13320, 1560, false},
    {u"Май", 1080, 3600, 360, 720, 3960, false},       {u"Июнь", 13680, 3600, 12960, 13320, 3960, false},
    {u"Июль", 1080, 6000, 360, 720, 6360, false},      {u"Август", 13680, 6000, 12960, 13320, 6480, false},
    {u"Сентябрь", 1080, 8400, 360, 720, 8760, false},  {u"Октябрь", 3960, 8400, 3240, 3600, 8760, false},
    {u"Ноябрь", 10680, 8400, 9840, 10200, 8760, true}, {u"Декабрь", 13680, 8400, 12960, 13320, 8760, false},
};

TEST(Design, MonthBlocksStandAtTheirPlaces) {
    Form1 f;
    EXPECT_EQ(f.Labels().size(), 546u);
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        const MonthRow& r = kMonths[m];
        EXPECT_EQ(f.MonthName(m).Caption(), QString::fromUtf16(r.name));
        EXPECT_EQ(f.MonthName(m).Left(), r.nameLeft);
        EXPECT_EQ(f.MonthName(m).Top(), r.nameTop);
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(f.WeekdayHeader(m, row).Caption(), QString::fromUtf16(kWeekdays[row]));
            EXPECT_EQ(f.WeekdayHeader(m, row).Left(), r.headerLeft);
            EXPECT_EQ(f.WeekdayHeader(m, row).Top(), r.y0 + 240 * row);
            EXPECT_EQ(f.WeekdayHeader(m, row).ForeColor(), rt::RGB(128, 64, 0));
        }
        for (int k = 0; k < 37; ++k) {
            rt::Label& cell = f.MonthCells(m)[k];
            EXPECT_EQ(cell.Caption(), QString::number(k + 1));
            EXPECT_EQ(cell.Top(), r.y0 + 240 * (k % 7));
            EXPECT_EQ(cell.ForeColor(), rt::RGB(0, 0, 0));
            EXPECT_TRUE(cell.ToolTip().isEmpty());
        }
    }
}

TEST(Design, WeekColumnsAreIrregularAndWiderInMarchAndNovember) {
    struct Row {
        int month, cell;
        double left;
    };
    const Row rows[] = {
        {0, 0, 720},    {0, 7, 960},    {0, 14, 1320},  {0, 21, 1680},  {0, 28, 2040},  {0, 35, 2400},
        {0, 36, 2400},  {2, 0, 10200},  {2, 7, 10560},  {2, 14, 10920}, {2, 21, 11280}, {2, 28, 11640},
        {2, 36, 12000}, {10, 35, 12000}, {10, 8, 10560}, {11, 36, 15000}, {7, 36, 15000},
    };
    Form1 f;
    for (const Row& r : rows) EXPECT_EQ(f.MonthCells(r.month)[r.cell].Left(), r.left) << r.month << "/" << r.cell;
    // Column 5 holds Monday and Tuesday only
    EXPECT_EQ(f.MonthCells(0)[36].Top(), 1560 + 240);
}

TEST(Design, LabelsPicturesAndTimers) {
    Form1 f;
    struct Row {
        rt::Label* label;
        double left, top;
        rt::ColorRef color;
        bool autoSize;
        const char16_t* toolTip;
    };
    const Row rows[] = {
        {&f.Label12, 8175, 2040, rt::RGB(0, 255, 0), false, u"Выбор цвета щелчком мышки"},
        {&f.Label112, 5625, 3840, rt::RGB(0, 0, 255), true, u"Выбор цвета шрифта - щелчком мышки"},
        {&f.Label113, 2880, 6600, rt::RGB(128, 0, 0), true, u"Выбор шрифта - щелчком мышки"},
        {&f.Label114, 7080, 10680, rt::RGB(128, 0, 0), false, u"Выбор цвета шрифта - щелчком мышки"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.label->Left(), r.left);
        EXPECT_EQ(r.label->Top(), r.top);
        EXPECT_EQ(r.label->ForeColor(), r.color);
        EXPECT_EQ(r.label->AutoSize(), r.autoSize);
        EXPECT_EQ(r.label->ToolTip(), QString::fromUtf16(r.toolTip));
        EXPECT_FALSE(r.label->autoFillBackground()) << "transparent";
    }
    EXPECT_EQ(f.Label12.Width(), 2010);
    EXPECT_EQ(f.Label114.Width(), 2570);
    EXPECT_EQ(f.Label112.Caption(), QStringLiteral("Морские праздники России"));
    EXPECT_TRUE(f.Label12.Caption().isEmpty());
    EXPECT_TRUE(f.Label113.Caption().isEmpty());
    EXPECT_TRUE(f.Label114.Caption().isEmpty());
    EXPECT_EQ(f.Label11.ToolTip(), QStringLiteral("Все названия месяцев: щелчок мышки - выбор цвета шрифта дней месяца"));
    EXPECT_TRUE(f.Label21.ToolTip().isEmpty());
    EXPECT_FALSE(f.Label85.AutoSize());
    EXPECT_TRUE(f.Label21.AutoSize());

    // Pictures at their pixel sizes; the background holder hidden
    EXPECT_EQ(f.Image1.Picture().size(), QSize(43, 31));
    EXPECT_EQ(f.Image2.Picture().size(), QSize(91, 71));
    EXPECT_EQ(f.Image3.Picture().size(), QSize(110, 75));
    EXPECT_EQ(f.PctFon.Picture().size(), QSize(1680, 1260));
    EXPECT_FALSE(f.PctFon.Visible());
    EXPECT_EQ(f.Image2.ToolTip(), QStringLiteral("Отбуксируй меня на глубоководье!"));

    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f.MonthTimer(m).Interval(), 1);
        EXPECT_TRUE(f.MonthTimer(m).Enabled());
    }
    EXPECT_EQ(f.Timer13.Interval(), 1000);
    EXPECT_EQ(f.Timer14.Interval(), 1500);
    EXPECT_TRUE(f.Timer13.Enabled() && f.Timer14.Enabled());
    EXPECT_EQ(f.BorderStyle(), rt::Form::BorderNone);
    EXPECT_EQ(f.Caption(), QStringLiteral("Form1"));
    EXPECT_TRUE(f.AutoRedraw());
}

// ---------------------------------------------------------------- screen sizes

// Steps 7 and 8 of the load on a screen of w x h pixels, on a form in its design state.
void LayOut(Form1& f, int w, int h) {
    f.CenterPictures(rt::Twips(w));
    f.CenterLayout(rt::Twips(w), rt::Twips(h));
}

TEST(CenterLayout, MovesTheLayoutToTheMiddleOfTheScreen) {
    struct Row {
        int w, h;
        double dx, dy;  // twips
    };
    const Row rows[] = {
        {1024, 768, 0, 0},          // the design screen
        {1920, 1080, 6720, 2340},   // to the middle of a larger one
        {1280, 1024, 1920, 1920},
        {800, 600, -1680, -1260},   // up and left on a smaller one
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h);
        Form1 design;
        Form1 f;
        LayOut(f, r.w, r.h);
        const double sw = rt::Twips(r.w);
        // Every label of the month blocks, and the holiday of the day, moves by the shift
        for (size_t i = 0; i < f.Labels().size(); ++i) {
            rt::Label* moved = f.Labels()[i];
            rt::Label* was = design.Labels()[i];
            if (moved == &f.Label1 || moved == &f.Label2 || moved == &f.Label112 || moved == &f.Label12 ||
                moved == &f.Label114)
                continue;
            ASSERT_EQ(moved->Left(), was->Left() + r.dx) << i;
            ASSERT_EQ(moved->Top(), was->Top() + r.dy) << i;
        }
        // Centred labels
        for (rt::Label* l : {&f.Label1, &f.Label2, &f.Label112, &f.Label12, &f.Label114})
            EXPECT_EQ(l->Left(), sw / 2 - l->Width() / 2);
        EXPECT_EQ(f.Label1.Top(), 120 + r.dy);
        EXPECT_EQ(f.Label112.Top(), 3840 + r.dy);
        // The clock on September's Tuesday row, the date on its Friday row
        EXPECT_EQ(f.Label12.Top(), 8760 + 240 + r.dy);
        EXPECT_EQ(f.Label12.Top(), f.MonthCells(8)[1].Top());
        EXPECT_EQ(f.Label114.Top(), 8760 + 4 * 240 + r.dy);
        EXPECT_EQ(f.Label114.Top(), f.MonthCells(8)[4].Top());
        // Pictures centred, each on its row
        for (rt::Image* i : {&f.Image1, &f.Image2, &f.Image3}) EXPECT_EQ(i->Left(), sw / 2 - i->Width() / 2);
        EXPECT_EQ(f.Image1.Top(), 1200 + r.dy - 25);
        EXPECT_EQ(f.Image3.Top(), 1560 + 240 + r.dy);
        EXPECT_EQ(f.Image2.Top(), 8400 + r.dy - 1065);
        EXPECT_EQ(f.Label113.Left(), 2880 + r.dx);
    }
}

TEST(CenterLayout, DesignScreenMovesOnlyTheCentredControls) {
    Form1 design;
    Form1 f;
    LayOut(f, 1024, 768);
    EXPECT_EQ(f.MonthName(0).Left(), 1080);
    EXPECT_EQ(f.MonthCells(11)[36].Left(), design.MonthCells(11)[36].Left());
    EXPECT_NE(f.Label12.Top(), design.Label12.Top());
    EXPECT_NE(f.Image2.Top(), design.Image2.Top());
    EXPECT_NE(f.Image1.Left(), design.Image1.Left());
}

// ---------------------------------------------------------------- loading

QByteArray SolidJpeg(QColor c) {
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(c);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 95);
    return bytes;
}

TEST(Loading, FillsTheScreenWithTheBuiltInSeascape) {
    Harness h;
    Deck deck;
    Form1& f = rt::form<Form1>();
    const int w = rt::GetSystemMetrics(rt::SM_CXSCREEN), hgt = rt::GetSystemMetrics(rt::SM_CYSCREEN);
    EXPECT_EQ(f.Width(), rt::Twips(w));
    EXPECT_EQ(f.Height(), rt::Twips(hgt));
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    const QImage sea = QImage(tarvelle::BuiltInSeascape(QSize(w, hgt)))
                           .scaled(w, hgt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_EQ(f.Surface().size(), QSize(w, hgt));
    for (QPoint p : {QPoint(2, 2), QPoint(w - 3, 5), QPoint(w / 2, hgt / 2), QPoint(3, hgt - 3), QPoint(w - 3, hgt - 3)})
        EXPECT_TRUE(Near(f.Surface().pixelColor(p), sea.pixelColor(p))) << p.x() << "," << p.y();
    // The right way up: a pale sky above, the deeper water below the middle
    EXPECT_LT(f.Surface().pixelColor(w / 2, hgt - 3).lightness() + 40, f.Surface().pixelColor(w / 2, 2).lightness());

    EXPECT_EQ(f.todayDate, QDate(2026, 12, 15));
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f.Counters(m).cellCounter, 0);
        EXPECT_EQ(f.Counters(m).dayCounter, 1);
    }
    EXPECT_TRUE(f.musicFile.isEmpty());
    EXPECT_TRUE(h.world.sounds.empty());
    EXPECT_EQ(h.world.ends, 0);
}

// Each screen size's seascape is compiled in, a photograph of 1680 x 1260 like the others.
TEST(Loading, EveryBuiltInSeascapeIsAJpegOfTheSameSize) {
    for (const tarvelle::core::Seascape& s : tarvelle::core::Seascapes()) {
        const QString path = tarvelle::BuiltInSeascape(QSize(s.screens.front().width, s.screens.front().height));
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(path.endsWith(QString::fromLatin1(s.file.data(), qsizetype(s.file.size()))));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), QSize(1680, 1260));
        EXPECT_FALSE(reader.read().isNull());
    }
}

// The deep water under the clock comes towards the viewer in smooth curves: its sides,
// where it meets the pale sea, never step sideways from one row to the next few.
TEST(Loading, TheDeepWaterUnderTheClockBendsWithoutSteps) {
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    for (const tarvelle::core::Seascape& s : tarvelle::core::Seascapes()) {
        const QImage sea(tarvelle::BuiltInSeascape(QSize(s.screens.front().width, s.screens.front().height)));
        SCOPED_TRACE(std::string(s.file));
        ASSERT_FALSE(sea.isNull());
        const int middle = sea.width() / 2;
        std::vector<int> left(sea.height(), -1), right(sea.height(), -1);
        int top = -1;
        for (int y = sea.height() / 2; y < sea.height(); ++y) {
            if (luminance(sea.pixel(middle, y)) > 0.45) continue;
            if (top < 0) top = y;
            int l = middle, r = middle;
            while (l > 0 && luminance(sea.pixel(l - 1, y)) <= 0.45) --l;
            while (r < sea.width() - 1 && luminance(sea.pixel(r + 1, y)) <= 0.45) ++r;
            left[y] = l, right[y] = r;
        }
        ASSERT_GE(top, 0) << "no deep water under the clock";
        // Below its rounded far end, to the bottom of the picture
        for (int y = top + 40; y + 4 < sea.height(); ++y) {
            ASSERT_GE(left[y], 0) << "row " << y;
            ASSERT_GE(left[y + 4], 0) << "row " << y + 4;
            EXPECT_LE(std::abs(left[y + 4] - left[y]), 6) << "left side at row " << y;
            EXPECT_LE(std::abs(right[y + 4] - right[y]), 6) << "right side at row " << y;
        }
    }
}

TEST(Loading, PictureInTheDataFolderReplacesTheSeascape) {
    Harness h;
    Deck deck({{QStringLiteral("Data/1.jpg"), SolidJpeg(QColor(20, 160, 40))}});
    Form1& f = rt::form<Form1>();
    const QImage& s = f.Surface();
    for (QPoint p : {QPoint(1, 1), QPoint(s.width() / 2, s.height() / 2), QPoint(s.width() - 2, s.height() - 2)})
        EXPECT_TRUE(Near(s.pixelColor(p), QColor(20, 160, 40))) << p.x() << "," << p.y();
}

TEST(Loading, UnreadablePictureLeavesTheSeascape) {
    Harness h;
    Deck deck({{QStringLiteral("Data/1.jpg"), QByteArray("not a picture")}});
    Form1& f = rt::form<Form1>();
    EXPECT_EQ(f.PctFon.Picture().size(), QSize(1680, 1260));
    EXPECT_EQ(h.world.ends, 0);
}

// What stands at the picture's place but is no picture file is not read, and a pipe is
// not waited for: the window loads at once over the built-in seascape.
TEST(Loading, APictureThatIsNoFileIsNotWaitedFor) {
    const std::pair<const char*, std::function<void(const QString&)>> places[] = {
        {"a folder", [](const QString& path) { QDir().mkpath(path); }},
        {"a link to an endless device",
         [](const QString& path) { ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(path).constData()), 0); }},
        {"a sparse file of two gigabytes",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(qint64(2) << 30));
         }},
    };
    for (const auto& [what, put] : places) {
        SCOPED_TRACE(what);
        Harness h;
        Deck deck({{QStringLiteral("Data/.keep"), {}}});
        put(QStringLiteral("Data/1.jpg"));
        Form1& f = rt::form<Form1>();
        EXPECT_EQ(f.PctFon.Picture().size(), QSize(1680, 1260));
        EXPECT_EQ(h.world.ends, 0);
    }
    SCOPED_TRACE("a pipe with no writer");
    Harness h;
    Deck deck({{QStringLiteral("Data/.keep"), {}}});
    WaitingPipe pipe(QStringLiteral("Data/1.jpg"));
    ASSERT_TRUE(pipe.Made());
    Form1& f = rt::form<Form1>();
    EXPECT_EQ(f.PctFon.Picture().size(), QSize(1680, 1260));
    EXPECT_EQ(pipe.LetGo(), 0) << "the load waited for a writer";
}

}  // namespace
