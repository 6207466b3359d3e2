#pragma once
// The screensaver window of tarvelle: the calendar of the year along the edges of a
// 1024 x 768 design, moved to the middle of the screen, with the title, the clock,
// the pictures and the music.
#include <QDate>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/forms/timer.h"
#include "runtime/forms/controls.h"

namespace tarvelle {

// Design size of the layout: 1024 x 768 pixels.
constexpr double kDesignWidth = 15360;
constexpr double kDesignHeight = 11520;

// The screen's size in twips.
double ScreenWidth();
double ScreenHeight();

// The built-in seascape drawn for a screen of this size in pixels, as a resource path.
QString BuiltInSeascape(QSize screen);

// Cells of a month grid and rows of its weekday headers.
constexpr int kMonthCells = 37;
constexpr int kWeekdays = 7;

class Form1 : public rt::Form {
public:
    Form1();
    void Load() override;
    void Unload() override;

    // A month's fill position: the next cell and its day counter.
    struct FillCounters {
        std::int16_t cellCounter = 0;
        std::int16_t dayCounter = 0;
    };

    // Loading steps, moving the layout to a screen of the given size (twips).
    void CenterPictures(double screenWidth);
    void CenterLayout(double screenWidth, double screenHeight);

    void StartMusic();
    void StopMusic();
    // One draw of the random sequence: colorIndex 0..15 and its palette colour.
    void RandomPaletteColor();

    // Handlers
    void KeyEnds(int keyAscii);
    void BackgroundClick();
    void DropOnBackground(rt::Control& source, double x, double y);
    void MusicPictureClick();
    void MusicPictureDblClick();
    void TowedPictureClick();
    void TowedPictureDown(int button, double x, double y);
    void HeaderColorClick();
    void LabelColorClick(rt::Label& label);
    void HolidayLabelClick();
    void WebLinkClick();
    void ClockTick();

    // Month grids, the holiday of the day and recolouring (Form1_calendar.cpp);
    // month 0 is January.
    void FillMonthGrid(int month);
    // Sets gridYear to today's year (the only caller passes gridYear), writes today's
    // date into Label114 and tells whether the year has a 29 February.
    bool LeapYear(std::int16_t& year);
    void ShowDayHoliday();
    void RecolorMonth(int month);

    // The months' controls and counters; month 0 is January.
    rt::Label& MonthName(int month);
    rt::ControlArray<rt::Label>& MonthCells(int month);
    rt::Label& WeekdayHeader(int month, int row);
    rt::Timer& MonthTimer(int month);
    FillCounters& Counters(int month);
    // The headers that other controls take their places from: September's Tuesday
    // and Friday, February's Tuesday.
    rt::Label& Label82() { return WeekdayHeader(8, 1); }
    rt::Label& Label79() { return WeekdayHeader(8, 4); }
    rt::Label& Label18() { return WeekdayHeader(1, 1); }
    // Every label of the window: 546.
    const std::vector<rt::Label*>& Labels() const { return labels_; }

    // Top line, web link, clock, title, holiday of the day, date
    rt::Label Label1{this};
    rt::Label Label2{this};
    rt::Label Label12{this};
    rt::Label Label112{this};
    rt::Label Label113{this};
    rt::Label Label114{this};

    // Month names and day cells
    rt::Label Label11{this};
    rt::ControlArray<rt::Label> Label10{this};
    rt::Label Label21{this};
    rt::ControlArray<rt::Label> Label20{this};
    rt::Label Label29{this};
    rt::ControlArray<rt::Label> Label30{this};
    rt::Label Label38{this};
    rt::ControlArray<rt::Label> Label39{this};
    rt::Label Label40{this};
    rt::ControlArray<rt::Label> Label48{this};
    rt::Label Label56{this};
    rt::ControlArray<rt::Label> Label57{this};
    rt::Label Label58{this};
    rt::ControlArray<rt::Label> Label66{this};
    rt::Label Label67{this};
    rt::ControlArray<rt::Label> Label75{this};
    rt::Label Label76{this};
    rt::ControlArray<rt::Label> Label84{this};
    rt::Label Label85{this};
    rt::ControlArray<rt::Label> Label93{this};
    rt::Label Label94{this};
    rt::ControlArray<rt::Label> Label102{this};
    rt::Label Label103{this};
    rt::ControlArray<rt::Label> Label111{this};

    // Music, the picture to tow, the colour button of the weekday headers
    rt::Image Image1{this};
    rt::Image Image2{this};
    rt::Image Image3{this};
    // Holder of the background picture, never shown
    rt::PictureBox PctFon{this};

    // Month grids January to December, clock, holiday of the day
    rt::Timer Timer1{this};
    rt::Timer Timer2{this};
    rt::Timer Timer3{this};
    rt::Timer Timer4{this};
    rt::Timer Timer5{this};
    rt::Timer Timer6{this};
    rt::Timer Timer7{this};
    rt::Timer Timer8{this};
    rt::Timer Timer9{this};
    rt::Timer Timer10{this};
    rt::Timer Timer11{this};
    rt::Timer Timer12{this};
    rt::Timer Timer13{this};
    rt::Timer Timer14{this};

    // The window's fields
    QString musicFile;
    std::int16_t colorIndex = 0;
    std::int32_t colorValue = 0;
    FillCounters january;
    QDate todayDate;
    FillCounters february;
    std::int16_t gridYear = 0;
    FillCounters march, april, may, june, july, august, september, october, november, december;
    float dragOffsetX = 0;
    float dragOffsetY = 0;

private:
    void Design();
    void DesignMonths();
    // The holiday of the day in its design font, or smaller where it would run over the
    // grids of July and August.
    void FitHolidayCaption();
    double HolidayRoom();
    std::vector<std::unique_ptr<rt::Label>> headers_;  // 7 a month, Monday first
    std::vector<rt::Label*> labels_;
    rt::FontSpec holidayFont_;
};

}  // namespace tarvelle
