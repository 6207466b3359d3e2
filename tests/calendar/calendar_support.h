#pragma once
// The screensaver window of a run that starts at a given moment of the virtual clock, in
// a folder without music or picture, and its day cells by month and day.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <cstdlib>

#include "Form1.h"
#include "deck.h"
#include "runtime/testing/testing.h"

namespace calendar_test {

constexpr rt::ColorRef kRed = rt::RGB(255, 0, 0);
constexpr rt::ColorRef kBlue = rt::RGB(0, 0, 255);
constexpr rt::ColorRef kYellow = rt::RGB(255, 255, 0);
constexpr rt::ColorRef kDarkRed = rt::RGB(128, 0, 0);
constexpr rt::ColorRef kBlack = rt::RGB(0, 0, 0);

// Colours alike within `tolerance` in each channel: a picture as drawn against its source.
inline bool Near(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QDateTime At(int y, int m, int d, int hh = 12, int mm = 0, int ss = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss, ms));
}

// Enough virtual time for every month timer to run out (37 ticks of 1 ms).
constexpr int kFillMs = 40;

class Calendar {
public:
    explicit Calendar(const QDateTime& start) : h(start), year(start.date().year()) {}
    rt::testing::Harness h;
    Deck deck;
    tarvelle::Form1& f = Shown();
    int year;

    // Month 1 to 12.
    rt::Label& Cell(int month, int k) { return f.MonthCells(month - 1)[k]; }
    // The cell of a day as QDate places it: week column by the weekday of the 1st.
    rt::Label& Day(int month, int day) { return Cell(month, QDate(year, month, 1).dayOfWeek() - 2 + day); }
    bool Filling() {
        for (int m = 0; m < 12; ++m)
            if (f.MonthTimer(m).Enabled()) return true;
        return false;
    }

private:
    static tarvelle::Form1& Shown() {
        tarvelle::Form1& f = rt::form<tarvelle::Form1>();
        f.Show();
        return f;
    }
};

}  // namespace calendar_test
