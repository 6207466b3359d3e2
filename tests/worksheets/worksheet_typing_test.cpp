// What every worksheet reads from its boxes, driven as a navigator types: the same
// numbers give the same rows whatever was clicked before in any worksheet, a point and
// a comma both type a decimal, and the letter boxes take their letters by any way of
// putting text in. The answers of these inputs are checked against exact spherical
// trigonometry in core_reference_test (its rows "fractions" and
// "degrees_with_a_fraction").
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

#include "landmark_support.h"
#include "modMat.h"
#include "modSfera.h"
#include "tests/support/paste_menu.h"
#include "vizat.h"
#include "vizat4_support.h"

namespace {

using worksheet_test::Retype;

// Everything a form shows: each label's caption (and whether it shows), its colour,
// and each box's text.
QStringList Shown(rt::Form& f) {
    QStringList rows;
    for (QLabel* q : f.Client()->findChildren<QLabel*>()) {
        auto* l = dynamic_cast<rt::Label*>(q);
        if (!l) continue;
        rows << QStringLiteral("%1|%2|%3").arg(l->Caption()).arg(l->Visible()).arg(l->ForeColor());
    }
    for (QLineEdit* q : f.Client()->findChildren<QLineEdit*>())
        if (auto* b = dynamic_cast<rt::TextBox*>(q)) rows << QStringLiteral("box|") + b->Text();
    return rows;
}

// The rows without the boxes, which keep what was typed.
QStringList Cells(const QStringList& rows) {
    QStringList cells;
    for (const QString& r : rows)
        if (!r.startsWith(QLatin1String("box|"))) cells << r;
    return cells;
}

// The rows of two clicks are the same; else the first that differ.
void ExpectSameRows(const QStringList& a, const QStringList& b) {
    EXPECT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << "row " << i << ": \"" << a[i].toStdString() << "\" and \"" << b[i].toStdString() << "\"";
            return;
        }
}

template <class F>
QStringList ShownAndClosed(F& f) {
    const QStringList rows = Shown(f);
    rt::Unload(f);
    return rows;
}

// One click of a worksheet on inputs typed with the given decimal separator in their
// fractions: what it shows, the form closed again.
struct Task {
    const char* name;
    std::function<QStringList(QChar)> run;
};

QString With(QChar sep, const char* text) { return QString::fromUtf8(text).replace('.', sep); }

QStringList Altitude(vizat4_test::Case c, const vizat4_test::Inputs& in) {
    vizat4& f = vizat4_test::OpenCase(c);
    vizat4_test::TypeInputs(f, in);
    vizat4_test::Compute(f, c);
    return ShownAndClosed(f);
}

QStringList AzimuthDistance(bool corrected, const landmark_test::Positions& in) {
    vizat5& f = corrected ? landmark_test::OpenCorrectedAzimuthDistance() : landmark_test::OpenAzimuthDistance();
    landmark_test::TypePositions(f, in);
    landmark_test::Compute(f);
    return ShownAndClosed(f);
}

QStringList Coordinates(const landmark_test::Bearing& in) {
    vizat3& f = landmark_test::OpenLandmarkCoordinates();
    landmark_test::TypeBearing(f, in);
    landmark_test::Compute(f);
    return ShownAndClosed(f);
}

QStringList TableFunctions(QChar sep) {
    vizat& f = rt::form<vizat>();
    f.Show();
    Retype(f.Text1, With(sep, "30.25"));
    Retype(f.Text2, With(sep, "30.5"));
    rt::testing::ClickButton(f.Command1);
    QStringList rows = Shown(f);
    Retype(f.Text3, "3010");
    rt::testing::ClickButton(f.Command2);
    rows << Shown(f);
    return ShownAndClosed(f);
}

using vizat4_test::Case;

// Fractions of the degrees and of the minutes in every worksheet.
const Task kTasks[] = {
    {"altitude_general",
     [](QChar s) {
         return Altitude(Case::General, {With(s, "35.5"), With(s, "40"), "N", "20", With(s, "30.5"), "N", "30",
                                         With(s, "15.5"), "W"});
     }},
    {"altitude_hour_angle_90",
     [](QChar s) {
         return Altitude(Case::HourAngle90, {With(s, "50.5"), "0", "N", "20", With(s, "0.5"), "N", "90", "0", "W"});
     }},
    {"altitude_x_equals_latitude",
     [](QChar s) {
         return Altitude(Case::XEqualsLatitude, {"50", With(s, "30.0"), "N", "40", "0", "N", "46", "14", "W"});
     }},
    {"sphere",
     [](QChar s) {
         return AzimuthDistance(false, {With(s, "35.5"), "40", "N", "10", With(s, "30.5"), "W", "40",
                                        With(s, "15.5"), "N", "5", With(s, "20.5"), "E"});
     }},
    {"corrected",
     [](QChar s) {
         return AzimuthDistance(true, {"35", With(s, "40.5"), "N", "10", With(s, "30.5"), "W", "40",
                                       With(s, "15.5"), "N", "5", With(s, "20.5"), "E"});
     }},
    {"coordinates",
     [](QChar s) {
         return Coordinates({With(s, "35.5"), "40", "N", "10", With(s, "30.5"), "W", "65", With(s, "8.1"), "",
                             With(s, "797.9")});
     }},
    {"table_functions", TableFunctions},
};

class WorksheetTyping : public ::testing::Test {
protected:
    void TearDown() override { rt::SetDecimalSeparator(QChar('\0')); }
    rt::testing::Harness h;
};

// The same numbers give the same rows, fresh or after a click in each other worksheet,
// whatever that click left in the module's values (the current angle, the latitude's
// correction).
TEST_F(WorksheetTyping, TheSameNumbersGiveTheSameRowsWhateverWasClickedBefore) {
    rt::SetDecimalSeparator('.');
    for (const Task& task : kTasks) {
        SCOPED_TRACE(task.name);
        modMat::curAngle = modSfera::latCorrection = modSfera::latCorrectionPerMinute = 0;  // program start
        const QStringList fresh = task.run('.');
        for (const Task& before : kTasks) {
            if (&before == &task) continue;
            SCOPED_TRACE(std::string("after ") + before.name);
            before.run('.');
            ExpectSameRows(task.run('.'), fresh);
        }
    }
}

// A point and a comma both type the decimal separator, under a decimal comma and a
// decimal point alike; the rows show the numbers with the separator in use.
TEST_F(WorksheetTyping, APointAndACommaTypeTheSameDecimal) {
    // The override, then the user's own locale (ru_RU and de_DE under CTest).
    for (const QChar separator : {QChar(','), QChar('.'), QChar('\0')}) {
        rt::SetDecimalSeparator(separator);
        const QChar sep = rt::DecimalSeparator();
        SCOPED_TRACE(std::string("separator ") + char(sep.unicode()));
        for (const Task& task : kTasks) {
            SCOPED_TRACE(task.name);
            const QStringList point = Cells(task.run('.')), comma = Cells(task.run(','));
            ExpectSameRows(point, comma);
            // no complaint: the numbers were read
            EXPECT_FALSE(point.join('\n').contains(QStringLiteral("данные!")));
            // the answers are written with the separator in use
            const QChar other = sep == ',' ? QChar('.') : QChar(',');
            for (const QString& row : point)
                if (row.contains(QRegularExpression(QStringLiteral("\\d[.,]\\d"))))
                    EXPECT_FALSE(row.contains(QRegularExpression(QStringLiteral("\\d[") + other + "]\\d")))
                        << row.toStdString();
        }
    }
}

// --- the letter boxes ---

struct LetterBox {
    const char* name;
    std::function<rt::TextBox&()> open;
    QString admitted;  // its letters
};

const LetterBox kLetterBoxes[] = {
    {"vizat4_latitude", [] () -> rt::TextBox& { return vizat4_test::OpenCase(Case::General).Text3; }, "NS"},
    {"vizat4_declination", [] () -> rt::TextBox& { return vizat4_test::OpenCase(Case::General).Text6; }, "NS"},
    {"vizat4_hour_angle", [] () -> rt::TextBox& { return vizat4_test::OpenCase(Case::General).Text9; }, "WE"},
    {"vizat5_latitude", [] () -> rt::TextBox& { return landmark_test::OpenAzimuthDistance().Text3; }, "NS"},
    {"vizat5_longitude", [] () -> rt::TextBox& { return landmark_test::OpenAzimuthDistance().Text6; }, "WE"},
    {"vizat5_landmark_latitude", [] () -> rt::TextBox& { return landmark_test::OpenAzimuthDistance().Text9; },
     "NS"},
    {"vizat5_landmark_longitude", [] () -> rt::TextBox& { return landmark_test::OpenAzimuthDistance().Text12; },
     "WE"},
    {"vizat3_latitude", [] () -> rt::TextBox& { return landmark_test::OpenLandmarkCoordinates().Text3; }, "NS"},
    {"vizat3_longitude", [] () -> rt::TextBox& { return landmark_test::OpenLandmarkCoordinates().Text6; }, "WE"},
    {"vizat3_azimuth", [] () -> rt::TextBox& { return landmark_test::OpenLandmarkCoordinates().Text9; }, "WENS"},
};

// Ctrl+A selects the box's letter, Ctrl+C copies it, Ctrl+X cuts it and Ctrl+V pastes
// it back.
TEST_F(WorksheetTyping, TheEditingKeysWorkInTheLetterBoxes) {
    for (const LetterBox& lb : kLetterBoxes) {
        SCOPED_TRACE(lb.name);
        rt::TextBox& box = lb.open();
        const QString letter = lb.admitted.left(1);
        Retype(box, letter.toLower());
        ASSERT_EQ(box.Text(), letter);
        box.setCursorPosition(1);
        QGuiApplication::clipboard()->clear();
        rt::testing::Key(&box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box.selectedText(), letter);
        rt::testing::Key(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), letter);
        rt::testing::Key(&box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), QString());
        rt::testing::Key(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), letter);
        rt::Unload(box.Parent());
    }
}

// A paste, by the keys or the box's menu, puts in what typing its
// text would: the box's own letters upper-cased, cut to the box's length.
TEST_F(WorksheetTyping, APastePassesTheLetterFilter) {
    struct Paste {
        QString clip;
        // Cut to the box's length (vizat3's boxes have none).
        QString Admitted(const rt::TextBox& box, const QString& letters) const {
            QString kept;
            for (const QChar c : clip.toUpper())
                if (c.unicode() < 128 && letters.contains(c)) kept += c;
            return box.MaxLength() > 0 ? kept.left(box.MaxLength()) : kept;
        }
    };
    const std::function<void(rt::TextBox&)> routes[] = {
        [](rt::TextBox& b) { rt::testing::Key(&b, Qt::Key_V, Qt::ControlModifier); },
        [](rt::TextBox& b) { rt::testing::Key(&b, Qt::Key_Insert, Qt::ShiftModifier); },
        [](rt::TextBox& b) { PasteByMenu(b); },
    };
    for (const LetterBox& lb : kLetterBoxes) {
        SCOPED_TRACE(lb.name);
        rt::TextBox& box = lb.open();
        for (const Paste& p : {Paste{"x"}, Paste{"xs"}, Paste{"sw"}, Paste{"e"}, Paste{"Nord"}, Paste{"1"},
                               Paste{QStringLiteral("С")}, Paste{QStringLiteral("\b")}, Paste{"ww"}}) {
            for (const auto& route : routes) {
                box.SetText(QString());
                QGuiApplication::clipboard()->setText(p.clip);
                route(box);
                EXPECT_EQ(box.Text(), p.Admitted(box, lb.admitted))
                    << "pasted \"" << p.clip.toStdString() << "\" by route " << (&route - routes);
            }
        }
        EXPECT_FALSE(box.acceptDrops());
        rt::Unload(box.Parent());
    }
}

}  // namespace
