// The altitude worksheet on a real display after each case's worked example: every
// grid cell inside its column and row, no two texts overlapping, nothing cut off.
// With VIZAT4_SHOTS set to a folder, the window's image is saved there for a look.
#include <QDir>
#include <QRect>

#include "vizat4_support.h"

using namespace vizat4_test;

namespace {

// Column rules of the grid, frame edges included, in twips.
const double kColumns[] = {810, 1200, 2640, 3120, 5190, 7320, 9585};
const double kGridTop = 1080, kGridBottom = 3615, kRow = 360;

std::vector<rt::Label*> GridLabels(vizat4& f) {
    std::vector<rt::Label*> all;
    for (rt::Label* l : {&f.Label11, &f.Label12, &f.Label13, &f.Label14, &f.Label15, &f.Label16, &f.Label17,
                         &f.Label18, &f.Label19, &f.Label20, &f.Label21, &f.Label22, &f.Label23, &f.Label24,
                         &f.Label25, &f.Label26, &f.Label27, &f.Label28, &f.Label29, &f.Label30, &f.Label31,
                         &f.Label32, &f.Label33, &f.Label34, &f.Label35, &f.Label36, &f.Label37, &f.Label38,
                         &f.Label39, &f.Label40, &f.Label41, &f.Label42, &f.Label43, &f.Label44, &f.Label45,
                         &f.Label46, &f.Label47, &f.Label48, &f.Label49, &f.Label50, &f.Label51, &f.Label52,
                         &f.Label53, &f.Label54, &f.Label55, &f.Label57, &f.Label58, &f.Label59, &f.Label60,
                         &f.Label61})
        if (l->Visible() && !l->Caption().isEmpty()) all.push_back(l);
    return all;
}

// A rectangle in pixels of the client area between two rules (the rules' own pixels
// excluded).
QRect Between(double left, double top, double right, double bottom) {
    return QRect(QPoint(rt::Px(left) + 1, rt::Px(top) + 1), QPoint(rt::Px(right) - 1, rt::Px(bottom) - 1));
}

void ExpectCellsInsideTheirColumns(vizat4& f) {
    for (rt::Label* l : GridLabels(f)) {
        const QRect r = l->QLabel::geometry();
        // the text's own width, not the label's (a wider label would hide nothing)
        const QRect text(r.topLeft(), QSize(l->fontMetrics().horizontalAdvance(l->text()), r.height()));
        bool inside = false;
        for (int c = 0; c + 1 < 7 && !inside; ++c)
            for (double top = kGridTop; top < kGridBottom - 1 && !inside; top += kRow)
                inside = Between(kColumns[c], top, kColumns[c + 1], std::min(top + kRow, kGridBottom))
                             .contains(text);
        EXPECT_TRUE(inside) << "cell \"" << l->Caption().toStdString() << "\" at " << r.x() << "," << r.y()
                            << " size " << text.width() << "x" << text.height();
    }
}

void ExpectNoOverlap(const std::vector<QWidget*>& widgets) {
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            EXPECT_FALSE(widgets[i]->geometry().intersects(widgets[j]->geometry()))
                << widgets[i]->objectName().toStdString() << " overlaps " << widgets[j]->objectName().toStdString()
                << ": " << widgets[i]->geometry().x() << "," << widgets[i]->geometry().y() << " and "
                << widgets[j]->geometry().x() << "," << widgets[j]->geometry().y();
}

std::vector<QWidget*> Named(std::initializer_list<std::pair<rt::Control*, const char*>> controls) {
    std::vector<QWidget*> out;
    for (auto [c, name] : controls) {
        if (!c->Visible()) continue;
        c->Widget()->setObjectName(name);
        out.push_back(c->Widget());
    }
    return out;
}

void ExpectTextsApart(vizat4& f) {
    std::vector<QWidget*> cells;
    for (rt::Label* l : GridLabels(f)) {
        l->setObjectName(l->Caption());
        cells.push_back(l);
    }
    ExpectNoOverlap(cells);
    ExpectNoOverlap(Named({{&f.Label1, "heading"}, {&f.Label56, "status"}, {&f.Shape1, "grid"}}));
    ExpectNoOverlap(Named({{&f.Label2, "Label2"}, {&f.Label3, "Label3"}, {&f.Label4, "Label4"},
                           {&f.Label5, "Label5"}, {&f.Label6, "Label6"}, {&f.Label7, "Label7"},
                           {&f.Label8, "Label8"}, {&f.Label9, "Label9"}, {&f.Label10, "Label10"},
                           {&f.Text1, "Text1"}, {&f.Text2, "Text2"}, {&f.Text3, "Text3"}, {&f.Text4, "Text4"},
                           {&f.Text5, "Text5"}, {&f.Text6, "Text6"}, {&f.Text7, "Text7"}, {&f.Text8, "Text8"},
                           {&f.Text9, "Text9"}, {&f.Command1, "Command1"}, {&f.Command2, "Command2"},
                           {&f.Command3, "Command3"}, {&f.Command4, "Command4"}, {&f.Command5, "Command5"}}));
    // Everything lies within the client area: nothing cut at its edges.
    const QRect client = f.Client()->rect();
    for (QWidget* w : f.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(client.contains(w->geometry())) << "cut off: " << w->objectName().toStdString() << " "
                                                    << w->geometry().x() << "," << w->geometry().y() << " "
                                                    << w->geometry().width() << "x" << w->geometry().height();
    }
}

void Save(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("VIZAT4_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

struct LayoutCase {
    const char* name;
    Case c;
    Inputs in;
};

class Layout : public Vizat4Test, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, CellsStayInTheirColumnsAfterTheWorkedExample) {
    const LayoutCase& lc = GetParam();
    vizat4& f = OpenCase(lc.c);
    if (!lc.in.latDeg.isEmpty()) {
        TypeInputs(f, lc.in);
        Compute(f, lc.c);
    }
    rt::testing::Flush();
    ExpectCellsInsideTheirColumns(f);
    ExpectTextsApart(f);
    Save(f.grab().toImage(), lc.name);
    // and the printed page, with the same grid
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(h.world.printed.size(), 1u);
    Save(h.world.printed[0], QString(lc.name) + "_page");
}

INSTANTIATE_TEST_SUITE_P(
    Vizat4, Layout,
    ::testing::Values(LayoutCase{"design", Case::General, {}},
                      LayoutCase{"general", Case::General, {"50", "0", "N", "20", "0", "N", "30", "0", "W"}},
                      LayoutCase{"general_t_over_90", Case::General,
                                 {"40", "0", "N", "30", "0", "N", "100", "0", "W"}},
                      LayoutCase{"hour_angle_90", Case::HourAngle90,
                                 {"50", "0", "N", "20", "0", "N", "90", "0", "W"}},
                      LayoutCase{"x_equals_latitude", Case::XEqualsLatitude,
                                 {"50", "30", "N", "40", "0", "N", "46", "14", "W"}},
                      // the widest texts the boxes allow: refused, with the complaint
                      LayoutCase{"wide_inputs", Case::General,
                                 {"359.", "59.9", "S", "-1.5", "59.9", "N", "359.", "59.9", "E"}},
                      LayoutCase{"wide_valid_inputs", Case::General,
                                 {"89.9", "5.9", "S", "45.5", "59.9", "N", "179.", "59.9", "E"}},
                      // the limits of T and an altitude below the horizon
                      LayoutCase{"zero_angles", Case::General, {"50", "0", "N", "0", "0", "N", "0", "0", "W"}},
                      LayoutCase{"below_horizon", Case::General, {"50", "0", "N", "20", "0", "S", "70", "0", "W"}},
                      LayoutCase{"hour_angle_90_below", Case::HourAngle90,
                                 {"50", "0", "N", "20", "0", "S", "90", "0", "E"}},
                      // an answer the method cannot give
                      LayoutCase{"no_answer", Case::General, {"45", "", "N", "45", "0", "N", "0", "1", "W"}}),
    rt::testing::RowName{});

}  // namespace
