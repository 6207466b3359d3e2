// The screensaver window as designed: places and sizes in twips.
#include <QCursor>

#include "Form1.h"
#include "Seascapes.h"
#include "SuitePictures.h"
#include "SuiteSettings.h"

namespace tarvelle {

namespace {

// One month block: its name, the column of weekday headers at its left and its 37 day
// cells. The headers are the design's Label<firstHeader> to Label<firstHeader + 6>.
struct MonthDesign {
    const char16_t* caption;
    rt::Label Form1::*name;
    double nameLeft, nameTop;
    int firstHeader;
    double headerLeft;
    rt::ControlArray<rt::Label> Form1::*cells;
    double x0, y0;
    bool wideColumns;  // March and November
    rt::Timer Form1::*timer;
    Form1::FillCounters Form1::*counters;
};

const MonthDesign kMonths[12] = {
    {u"Январь", &Form1::Label11, 1080, 1200, 3, 360, &Form1::Label10, 720, 1560, false, &Form1::Timer1, &Form1::january},
    {u"Февраль", &Form1::Label21, 3840, 1200, 13, 3240, &Form1::Label20, 3600, 1560, false, &Form1::Timer2, &Form1::february},
    {u"Март", &Form1::Label29, 10680, 1200, 22, 9840, &Form1::Label30, 10200, 1560, true, &Form1::Timer3, &Form1::march},
    {u"Апрель", &Form1::Label38, 13680, 1200, 31, 12960, &Form1::Label39, 13320, 1560, false, &Form1::Timer4, &Form1::april},
    {u"Май", &Form1::Label40, 1080, 3600, 41, 360, &Form1::Label48, 720, 3960, false, &Form1::Timer5, &Form1::may},
    {u"Июнь", &Form1::Label56, 13680, 3600, 49, 12960, &Form1::Label57, 13320, 3960, false, &Form1::Timer6, &Form1::june},
    {u"Июль", &Form1::Label58, 1080, 6000, 59, 360, &Form1::Label66, 720, 6360, false, &Form1::Timer7, &Form1::july},
    {u"Август", &Form1::Label67, 13680, 6000, 68, 12960, &Form1::Label75, 13320, 6480, false, &Form1::Timer8, &Form1::august},
    {u"Сентябрь", &Form1::Label76, 1080, 8400, 77, 360, &Form1::Label84, 720, 8760, false, &Form1::Timer9, &Form1::september},
    {u"Октябрь", &Form1::Label85, 3960, 8400, 86, 3240, &Form1::Label93, 3600, 8760, false, &Form1::Timer10, &Form1::october},
    {u"Ноябрь", &Form1::Label94, 10680, 8400, 95, 9840, &Form1::Label102, 10200, 8760, true, &Form1::Timer11, &Form1::november},
    {u"Декабрь", &Form1::Label103, 13680, 8400, 104, 12960, &Form1::Label111, 13320, 8760, false, &Form1::Timer12, &Form1::december},
};

// Left of week column 0 to 5 from the first cell.
constexpr double kColumnOffsets[6] = {0, 240, 600, 960, 1320, 1680};
constexpr double kWideColumnOffsets[6] = {0, 360, 720, 1080, 1440, 1800};
constexpr double kRowHeight = 240;

const char16_t* const kWeekdayCaptions[kWeekdays] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

// October's name keeps a size of its own.
constexpr double kOctoberNameWidth = 1095, kOctoberNameHeight = 195;

const QString kClubLine = QStringLiteral("Морской клуб \"Варлинг\"");

const rt::FontSpec kBlockFont{QStringLiteral("MS Sans Serif"), 8.25, true};

QString Text(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString BuiltInSeascape(QSize screen) {
    const std::string_view file = core::SeascapeFor({screen.width(), screen.height()}).file;
    return QStringLiteral(":/pictures/") + QString::fromLatin1(file.data(), qsizetype(file.size()));
}

QCursor ProgramPointer() {
    QPixmap pm = SuitePicture(QStringLiteral(":/icons/tarvelle.svg"), 32, 32);
    // An icon's hot spot is its centre
    return pm.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pm, 16, 16);
}

QCursor MusicPointer() {
    QPixmap pm = SuitePicture(QStringLiteral(":/pointers/tarvelle_note.svg"), 32, 32);
    return pm.isNull() ? ProgramPointer() : QCursor(pm, 1, 1);
}

rt::Label& Form1::MonthName(int month) { return this->*kMonths[month].name; }
rt::ControlArray<rt::Label>& Form1::MonthCells(int month) { return this->*kMonths[month].cells; }
rt::Label& Form1::WeekdayHeader(int month, int row) { return *headers_[month * kWeekdays + row]; }
rt::Timer& Form1::MonthTimer(int month) { return this->*kMonths[month].timer; }
Form1::FillCounters& Form1::Counters(int month) { return this->*kMonths[month].counters; }

void Form1::Design() {
    // The built-in seascape for this screen first: it is decoded while the rest of the
    // window is made, and stretched over the screen as the loading will paint it
    const QSize screen(rt::GetSystemMetrics(rt::SM_CXSCREEN), rt::GetSystemMetrics(rt::SM_CYSCREEN));
    PctFon.DecodePicture(BuiltInSeascape(screen), screen);
    // Borderless before anything that would paint a frame
    SetBorderStyle(BorderNone);
    SetCaption(QStringLiteral("Form1"));
    // The suite's icon drawn once at the sizes a desktop shows, with no icon engine to load
    QIcon icon;
    for (int side : {16, 32, 48}) icon.addPixmap(SuitePicture(QStringLiteral(":/icons/tarvelle.svg"), side, side));
    SetIcon(icon);
    SetAutoRedraw(true);
    SetSize(kDesignWidth, kDesignHeight);

    const QCursor pointer = ProgramPointer();
    auto text = [](rt::Label& l, double left, double top, double w, double h, const rt::FontSpec& font,
                   rt::ColorRef color, bool autoSize) {
        // The design size after the auto-size: an empty label keeps it until its first caption
        l.SetFont(font);
        l.SetForeColor(color);
        l.SetAutoSize(autoSize);
        l.Move(left, top, w, h);
    };

    text(Label1, 6218, 120, 5565, 420, {QStringLiteral("Times New Roman"), 18, true, true}, rt::RGB(0, 0, 255), true);
    Label1.SetCaption(kClubLine);
    Label1.SetToolTip(suite::kCreditLine);

    text(Label2, 7898, 600, 2205, 285, {QStringLiteral("Times New Roman"), 12, true}, rt::RGB(0, 0, 192), true);
    Label2.SetCaption(suite::kWebAddress);
    Label2.SetToolTip(suite::kWebLinkToolTip);

    text(Label12, 8175, 2040, 2010, 540, {QStringLiteral("Times New Roman"), 24, true}, rt::RGB(0, 255, 0), false);
    Label12.SetToolTip(QStringLiteral("Выбор цвета щелчком мышки"));
    Label12.SetMouseIcon(pointer);

    text(Label112, 5625, 3840, 6750, 645, {QStringLiteral("Times New Roman"), 27.75, true, true}, rt::RGB(0, 0, 255), true);
    Label112.SetCaption(QStringLiteral("Морские праздники России"));
    Label112.SetToolTip(QStringLiteral("Выбор цвета шрифта - щелчком мышки"));
    Label112.SetMouseIcon(pointer);

    text(Label113, 2880, 6600, 105, 465, {QStringLiteral("Times New Roman"), 20.25, true}, rt::RGB(128, 0, 0), true);
    holidayFont_ = Label113.Font();
    Label113.SetToolTip(QStringLiteral("Выбор шрифта - щелчком мышки"));
    Label113.SetMouseIcon(pointer);

    text(Label114, 7080, 10680, 2570, 645, {QStringLiteral("Times New Roman"), 27.75, true, true}, rt::RGB(128, 0, 0), false);
    Label114.SetToolTip(QStringLiteral("Выбор цвета шрифта - щелчком мышки"));
    Label114.SetMouseIcon(pointer);

    labels_ = {&Label1, &Label2, &Label12, &Label112, &Label113, &Label114};
    DesignMonths();

    Image1.Move(4800, 960, 645, 465);
    SetSuitePicture(Image1, QStringLiteral(":/pictures/tarvelle_music.svg"));
    Image1.SetToolTip(QStringLiteral("1 щелчок мышки - музыку включу; 2 щелчка - прочь улечу!"));
    Image1.SetMouseIcon(MusicPointer());

    Image2.Move(6960, 9360, 1365, 1065);
    SetSuitePicture(Image2, QStringLiteral(":/pictures/tarvelle_boat.svg"));
    Image2.SetToolTip(QStringLiteral("Отбуксируй меня на глубоководье!"));
    Image2.SetMouseIcon(pointer);

    Image3.Move(6480, 1680, 1650, 1125);
    SetSuitePicture(Image3, QStringLiteral(":/pictures/tarvelle_palette.svg"));
    Image3.SetToolTip(QStringLiteral("Выбор цвета шрифта дней недели"));
    Image3.SetMouseIcon(pointer);

    PctFon.Move(16440, 7320, 1335, 1095);
    PctFon.SetVisible(false);

    for (int m = 0; m < 12; ++m) {
        MonthTimer(m).SetInterval(1);
        MonthTimer(m).SetEnabled(true);
    }
    Timer13.SetInterval(1000);
    Timer13.SetEnabled(true);
    Timer14.SetInterval(1500);
    Timer14.SetEnabled(true);
}

void Form1::DesignMonths() {
    const QCursor pointer = ProgramPointer();
    for (int m = 0; m < 12; ++m) {
        const MonthDesign& d = kMonths[m];
        rt::Label& name = this->*d.name;
        name.SetFont(kBlockFont);
        name.Move(d.nameLeft, d.nameTop);
        name.SetAutoSize(true);
        name.SetCaption(Text(d.caption));
        name.SetMouseIcon(pointer);
        labels_.push_back(&name);

        for (int r = 0; r < kWeekdays; ++r) {
            auto header = std::make_unique<rt::Label>(this);
            header->SetFont(kBlockFont);
            header->SetForeColor(rt::RGB(128, 64, 0));
            header->Move(d.headerLeft, d.y0 + kRowHeight * r);
            header->SetAutoSize(true);
            header->SetCaption(Text(kWeekdayCaptions[r]));
            labels_.push_back(header.get());
            headers_.push_back(std::move(header));
        }

        const double* offsets = d.wideColumns ? kWideColumnOffsets : kColumnOffsets;
        rt::ControlArray<rt::Label>& cells = this->*d.cells;
        for (int k = 0; k < kMonthCells; ++k) {
            rt::Label& cell = cells[k];
            cell.SetFont(kBlockFont);
            // Flat: today's border is a thin dark line, seen on the light picture
            cell.SetAppearance(rt::Label::Flat);
            cell.Move(d.x0 + offsets[k / kWeekdays], d.y0 + kRowHeight * (k % kWeekdays));
            cell.SetAutoSize(true);
            cell.SetCaption(QString::number(k + 1));
            labels_.push_back(&cell);
        }
    }
    Label85.SetAutoSize(false);
    Label85.Move(Label85.Left(), Label85.Top(), kOctoberNameWidth, kOctoberNameHeight);
    Label11.SetToolTip(QStringLiteral("Все названия месяцев: щелчок мышки - выбор цвета шрифта дней месяца"));
}

}  // namespace tarvelle
