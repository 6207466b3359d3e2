// The month grids, the holiday of the day and the recolouring of a month.
#include "Form1.h"

#include <algorithm>

#include "calendar/core/MonthGrid.h"
#include "runtime/system/datetime.h"

namespace tarvelle {

namespace {

static_assert(core::kGridCells == kMonthCells);

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

core::Today TodayNow() {
    const QDate d = rt::Today();
    return {{d.year(), d.month(), d.day()}, rt::ShortDateText(d).toStdString()};
}

// A month's day cells as the fill and the recolouring see them.
class MonthCellLabels : public core::GridCells {
public:
    explicit MonthCellLabels(rt::ControlArray<rt::Label>& cells) : cells_(cells) {}
    // A write that changes nothing is left out, so that only changed cells repaint.
    std::string Caption(int k) const override { return in(k) ? cells_[k].Caption().toStdString() : std::string(); }
    void SetCaption(int k, std::string_view t) override {
        const QString text = Text(t);
        if (in(k) && cells_[k].Caption() != text) cells_[k].SetCaption(text);
    }
    void SetColour(int k, core::Colour c) override {
        if (in(k) && cells_[k].ForeColor() != c) cells_[k].SetForeColor(c);
    }
    void SetToolTip(int k, std::string_view t) override {
        const QString text = Text(t);
        if (in(k) && cells_[k].ToolTip() != text) cells_[k].SetToolTip(text);
    }
    void SetBorder(int k) override {
        if (in(k) && !cells_[k].Border()) cells_[k].SetBorder(true);
    }

private:
    bool in(int k) const { return k >= 0 && k < kMonthCells && cells_.Exists(k); }
    rt::ControlArray<rt::Label>& cells_;
};

}  // namespace

void Form1::FillMonthGrid(int month) {
    MonthCellLabels cells(MonthCells(month));
    FillCounters& c = Counters(month);
    if (core::FillTick(month + 1, c.cellCounter, c.dayCounter, cells, TodayNow(), [this] { return LeapYear(gridYear); }))
        MonthTimer(month).SetEnabled(false);
}

bool Form1::LeapYear(std::int16_t& year) {
    const QDate today = rt::Today();
    gridYear = static_cast<std::int16_t>(today.year());
    Label114.SetCaption(rt::ShortDateText(today).left(6) + QString::number(year));
    return core::IsLeapYear(year);
}

void Form1::ShowDayHoliday() {
    Label113.SetTop(WeekdayHeader(6, 0).Top());  // July's Monday, Label59
    Label113.SetLeft(ScreenWidth() / 2 - Label113.Width() / 2);
    todayDate = rt::Today();
    const auto e = core::DayHolidayOf({todayDate.year(), todayDate.month(), todayDate.day()});
    if (e.colour) Label113.SetForeColor(*e.colour);
    if (e.caption) {
        Label113.SetCaption(Text(*e.caption));
        FitHolidayCaption();
    }
}

// Room for the holiday, centred on the screen, between July's grid on the left and
// August's on the right, with a small gap to each.
double Form1::HolidayRoom() {
    constexpr double kGap = 120;
    double left = 0, right = ScreenWidth();
    for (int r = 0; r < kWeekdays; ++r) {
        left = std::max(left, WeekdayHeader(6, r).Left() + WeekdayHeader(6, r).Width());
        right = std::min(right, WeekdayHeader(7, r).Left());
    }
    for (int k = 0; k < kMonthCells; ++k) {
        rt::Label& july = MonthCells(6)[k];
        left = std::max(left, july.Left() + july.Width());
        right = std::min(right, MonthCells(7)[k].Left());
    }
    const double middle = ScreenWidth() / 2;
    return 2 * (std::min(middle - left, right - middle) - kGap);
}

void Form1::FitHolidayCaption() {
    rt::FontSpec font = holidayFont_;
    Label113.SetFont(font);
    const double room = HolidayRoom();
    // Quarter points smaller until the widest line fits; never below the grids' own size
    constexpr double kSmallest = 8.25;
    while (Label113.Width() > room && font.points > kSmallest) {
        font.points -= 0.25;
        Label113.SetFont(font);
    }
}

void Form1::RecolorMonth(int month) {
    RandomPaletteColor();
    MonthName(month).SetForeColor(static_cast<rt::ColorRef>(colorValue));
    MonthCellLabels cells(MonthCells(month));
    core::RecolourGrid(month + 1, static_cast<core::Colour>(colorValue), cells);
}

}  // namespace tarvelle
