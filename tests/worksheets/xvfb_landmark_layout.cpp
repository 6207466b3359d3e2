// The azimuth-and-distance and the coordinates worksheets on a real display after a
// computation: every grid cell inside its column and row, no two texts overlapping,
// nothing cut off at the window's edges. With LANDMARK_SHOTS set to a folder, the
// window's image is saved there for a look.
#include <QDir>
#include <QRect>
#include <algorithm>

#include "landmark_support.h"

using namespace landmark_test;

namespace {

// A rectangle in pixels of the client area between two rules (the rules' own pixels
// excluded).
QRect Between(double left, double top, double right, double bottom) {
    return QRect(QPoint(rt::Px(left) + 1, rt::Px(top) + 1), QPoint(rt::Px(right) - 1, rt::Px(bottom) - 1));
}

// The drawn text of a label (a wider label would hide nothing).
QRect TextRect(rt::Label* l) {
    const QRect r = l->QLabel::geometry();
    return QRect(r.topLeft(), QSize(l->fontMetrics().horizontalAdvance(l->text()), r.height()));
}

struct Grid {
    std::vector<double> columns;  // rules, frame edges included, twips
    double top, bottom;
};

std::vector<rt::Label*> Shown(std::initializer_list<rt::Label*> labels) {
    std::vector<rt::Label*> out;
    for (rt::Label* l : labels)
        if (l->Visible() && !l->Caption().isEmpty()) out.push_back(l);
    return out;
}

void ExpectInsideTheirCells(const Grid& g, const std::vector<rt::Label*>& cells) {
    for (rt::Label* l : cells) {
        const QRect text = TextRect(l);
        bool inside = false;
        for (size_t c = 0; c + 1 < g.columns.size() && !inside; ++c)
            for (double top = g.top; top < g.bottom - 1 && !inside; top += 360)
                inside = Between(g.columns[c], top, g.columns[c + 1], std::min(top + 360, g.bottom)).contains(text);
        EXPECT_TRUE(inside) << "cell \"" << l->Caption().toStdString() << "\" at " << text.x() << "," << text.y()
                            << " size " << text.width() << "x" << text.height();
    }
}

void ExpectApart(const std::vector<std::pair<QRect, std::string>>& items) {
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(items[i].first.intersects(items[j].first))
                << items[i].second << " overlaps " << items[j].second;
}

std::vector<std::pair<QRect, std::string>> Texts(const std::vector<rt::Label*>& labels) {
    std::vector<std::pair<QRect, std::string>> out;
    for (rt::Label* l : labels) out.push_back({TextRect(l), l->Caption().toStdString()});
    return out;
}

std::vector<std::pair<QRect, std::string>> Widgets(std::initializer_list<std::pair<rt::Control*, const char*>> cs) {
    std::vector<std::pair<QRect, std::string>> out;
    for (auto [c, name] : cs)
        if (c->Visible()) {
            rt::Label* l = dynamic_cast<rt::Label*>(c);
            if (l && !l->wordWrap())
                out.push_back({TextRect(l), name});
            else
                out.push_back({c->Widget()->geometry(), name});
        }
    return out;
}

// Everything visible lies within the client area.
void ExpectNothingCut(rt::Form& f) {
    const QRect client = f.Client()->rect();
    for (QWidget* w : f.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(client.contains(w->geometry()))
            << "cut off at " << w->geometry().x() << "," << w->geometry().y() << " " << w->geometry().width() << "x"
            << w->geometry().height();
    }
}

void Save(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("LANDMARK_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

void ExpectLaidOut(vizat5& f);
void ExpectLaidOut(vizat3& f);

// The window as shown, then its printed page: the print button hides the inputs and
// the heading and shows them again.
template <class F>
void ShotAndPrint(F& f, const char* name, rt::testing::World& world) {
    Save(f.grab().toImage(), name);
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(world.printed.size(), 1u);
    Save(world.printed[0], QString(name) + "_page");
    ExpectLaidOut(f);
}

// --- vizat5 ---

const Grid kGrid5{{840, 1680, 3360, 3840, 5670, 7680, 9615}, 840, 3735};

std::vector<rt::Label*> GridCells(vizat5& f) {
    return Shown({&f.Label11, &f.Label65, &f.Label12, &f.Label13, &f.Label14, &f.Label15, &f.Label16, &f.Label17,
                  &f.Label66, &f.Label18, &f.Label25, &f.Label26, &f.Label39, &f.Label45, &f.Label70, &f.Label19,
                  &f.Label27, &f.Label20, &f.Label40, &f.Label46, &f.Label48, &f.Label71, &f.Label21, &f.Label28,
                  &f.Label22, &f.Label41, &f.Label47, &f.Label49, &f.Label72, &f.Label23, &f.Label29, &f.Label24,
                  &f.Label42, &f.Label50, &f.Label73, &f.Label32, &f.Label31, &f.Label30, &f.Label44, &f.Label51,
                  &f.Label53, &f.Label35, &f.Label34, &f.Label43, &f.Label33, &f.Label59, &f.Label57, &f.Label52,
                  &f.Label54, &f.Label38, &f.Label37, &f.Label36, &f.Label55, &f.Label68, &f.Label67, &f.Label69,
                  &f.Label60});
}

void ExpectLaidOut(vizat5& f) {
    const std::vector<rt::Label*> cells = GridCells(f);
    ExpectInsideTheirCells(kGrid5, cells);
    ExpectApart(Texts(cells));
    ExpectApart(Widgets({{&f.Label1, "heading"}, {&f.Label56, "status"}, {&f.Shape1, "grid"},
                         {&f.Label61, "Label61"}, {&f.Label74, "Label74"}}));
    ExpectApart(Widgets({{&f.Label61, "Label61"}, {&f.Label74, "Label74"}, {&f.Label2, "Label2"},
                         {&f.Label5, "Label5"}, {&f.Label10, "Label10"}, {&f.Label64, "Label64"},
                         {&f.Text1, "Text1"}, {&f.Text4, "Text4"}, {&f.Text7, "Text7"}, {&f.Text10, "Text10"}}));
    ExpectApart(Widgets({{&f.Label2, "Label2"}, {&f.Label3, "Label3"}, {&f.Label4, "Label4"},
                         {&f.Label5, "Label5"}, {&f.Label6, "Label6"}, {&f.Label7, "Label7"},
                         {&f.Label10, "Label10"}, {&f.Label9, "Label9"}, {&f.Label8, "Label8"},
                         {&f.Label64, "Label64"}, {&f.Label63, "Label63"}, {&f.Label62, "Label62"},
                         {&f.Text1, "Text1"}, {&f.Text2, "Text2"}, {&f.Text3, "Text3"}, {&f.Text4, "Text4"},
                         {&f.Text5, "Text5"}, {&f.Text6, "Text6"}, {&f.Text7, "Text7"}, {&f.Text8, "Text8"},
                         {&f.Text9, "Text9"}, {&f.Text10, "Text10"}, {&f.Text11, "Text11"},
                         {&f.Text12, "Text12"}, {&f.Command1, "Command1"}, {&f.Command2, "Command2"},
                         {&f.Command3, "Command3"}, {&f.Command4, "Command4"}}));
    ExpectNothingCut(f);
}

enum class Task5 { Sphere, FromLandmark, Corrected };

struct Layout5 {
    const char* name;
    Task5 task;
    Positions in;
};
void PrintTo(const Layout5& c, std::ostream* os) { *os << c.name; }

class Vizat5Layout : public LandmarkTest, public ::testing::WithParamInterface<Layout5> {};

TEST_P(Vizat5Layout, CellsStayInTheirColumns) {
    const Layout5& c = GetParam();
    vizat5& f = c.task == Task5::Corrected      ? OpenCorrectedAzimuthDistance()
                : c.task == Task5::FromLandmark ? OpenAzimuthDistanceFromLandmark()
                                                : OpenAzimuthDistance();
    if (!c.in.lat.isEmpty()) {
        TypePositions(f, c.in);
        Compute(f);
    }
    rt::testing::Flush();
    ExpectLaidOut(f);
    ShotAndPrint(f, c.name, h.world);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5Layout,
    ::testing::Values(
        Layout5{"vizat5_design", Task5::Sphere, {}},
        Layout5{"vizat5_sphere", Task5::Sphere, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"}},
        Layout5{"vizat5_from_landmark", Task5::FromLandmark,
                {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"}},
        Layout5{"vizat5_corrected", Task5::Corrected,
                {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"}},
        // long texts: a distance of thousands of miles, negative reduced minutes, 340 degrees of Δλ
        Layout5{"vizat5_wide", Task5::Corrected,
                {"10", "3", "S", "170", "59.9", "E", "80", "1", "N", "170", "59.9", "W"}},
        // the longest result lines: thousands of kilometres, negative corrections
        Layout5{"vizat5_long_results", Task5::Corrected,
                {"60", "0", "N", "0", "0", "E", "10", "0", "N", "60", "0", "E"}},
        // beyond 90 degrees of distance, contrary names, and a refused latitude
        Layout5{"vizat5_far", Task5::Sphere, {"50", "0", "N", "0", "0", "E", "30", "0", "S", "100", "0", "E"}},
        Layout5{"vizat5_refused", Task5::Sphere, {"9999", "0", "N", "0", "0", "E", "30", "0", "S", "100", "0", "E"}},
        // 30 miles: T(90 - D) of six digits in the last column
        Layout5{"vizat5_short_distance", Task5::Sphere,
                {"50", "0", "N", "10", "0", "E", "50", "30", "N", "10", "0", "E"}}),
    rt::testing::RowName{});

// --- vizat3 ---

const Grid kGrid3{{810, 1650, 3330, 3810, 5640, 7650, 9585}, 720, 3615};

std::vector<rt::Label*> GridCells(vizat3& f) {
    return Shown({&f.Label66, &f.Label17, &f.Label16, &f.Label15, &f.Label14, &f.Label13, &f.Label65, &f.Label12,
                  &f.Label11, &f.Label18, &f.Label25, &f.Label26, &f.Label19, &f.Label27, &f.Label20, &f.Label45,
                  &f.Label21, &f.Label28, &f.Label22, &f.Label41, &f.Label46, &f.Label48, &f.Label23, &f.Label29,
                  &f.Label24, &f.Label47, &f.Label49, &f.Label32, &f.Label31, &f.Label30, &f.Label39, &f.Label50,
                  &f.Label35, &f.Label34, &f.Label43, &f.Label72, &f.Label51, &f.Label53, &f.Label38, &f.Label37,
                  &f.Label36, &f.Label33, &f.Label52, &f.Label54, &f.Label68, &f.Label67, &f.Label69, &f.Label40,
                  &f.Label55});
}

// A caption shown on one line, unbroken.
void ExpectOneLine(rt::Label& caption) {
    const QLabel& q = caption;
    EXPECT_LT(q.height(), 2 * q.fontMetrics().lineSpacing()) << caption.Caption().toStdString();
    EXPECT_LE(q.fontMetrics().horizontalAdvance(caption.Caption()), q.width()) << caption.Caption().toStdString();
}

void ExpectLaidOut(vizat3& f) {
    // the letters' captions keep their "N (S)" and "W (E)" together
    ExpectOneLine(f.Label4);
    ExpectOneLine(f.Label7);
    const std::vector<rt::Label*> cells = GridCells(f);
    ExpectInsideTheirCells(kGrid3, cells);
    ExpectApart(Texts(cells));
    ExpectApart(Widgets({{&f.Label1, "heading"}, {&f.Label56, "status"}, {&f.Shape1, "grid"},
                         {&f.Label8, "Label8"}, {&f.Label70, "Label70"}, {&f.Label61, "Label61"},
                         {&f.Label71, "Label71"}}));
    ExpectApart(Widgets({{&f.Label8, "Label8"}, {&f.Label70, "Label70"}, {&f.Label61, "Label61"},
                         {&f.Label71, "Label71"}, {&f.Label2, "Label2"}, {&f.Label5, "Label5"},
                         {&f.Label10, "Label10"}, {&f.Label9, "Label9"}, {&f.Text1, "Text1"}, {&f.Text4, "Text4"},
                         {&f.Text7, "Text7"}}));
    ExpectApart(Widgets({{&f.Label2, "Label2"}, {&f.Label3, "Label3"}, {&f.Label4, "Label4"},
                         {&f.Label5, "Label5"}, {&f.Label6, "Label6"}, {&f.Label7, "Label7"},
                         {&f.Label10, "Label10"}, {&f.Label60, "Label60"}, {&f.Label9, "Label9"},
                         {&f.Text1, "Text1"}, {&f.Text2, "Text2"}, {&f.Text3, "Text3"}, {&f.Text4, "Text4"},
                         {&f.Text5, "Text5"}, {&f.Text6, "Text6"}, {&f.Text7, "Text7"}, {&f.Text8, "Text8"},
                         {&f.Text9, "Text9"}, {&f.Text10, "Text10"}, {&f.Command1, "Command1"},
                         {&f.Command2, "Command2"}, {&f.Command3, "Command3"}}));
    ExpectNothingCut(f);
}

struct Layout3 {
    const char* name;
    bool observer;
    Bearing in;
};
void PrintTo(const Layout3& c, std::ostream* os) { *os << c.name; }

class Vizat3Layout : public LandmarkTest, public ::testing::WithParamInterface<Layout3> {};

TEST_P(Vizat3Layout, CellsStayInTheirColumns) {
    const Layout3& c = GetParam();
    vizat3& f = c.observer ? OpenObserverCoordinates() : OpenLandmarkCoordinates();
    if (!c.in.lat.isEmpty()) {
        TypeBearing(f, c.in);
        Compute(f);
    }
    rt::testing::Flush();
    ExpectLaidOut(f);
    ShotAndPrint(f, c.name, h.world);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, Vizat3Layout,
    ::testing::Values(Layout3{"vizat3_design", false, {}},
                      Layout3{"vizat3_landmark", false, {"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"}},
                      Layout3{"vizat3_observer", true, {"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"}},
                      // across the equator: negative x, and the longitude wrapped round 180 degrees
                      Layout3{"vizat3_wide", false,
                              {"5", "0", "N", "179", "50.5", "E", "150", "0", "", "600"}},
                      Layout3{"vizat3_due_east", false, {"50", "0", "N", "10", "0", "E", "90", "0", "", "300"}},
                      Layout3{"vizat3_far", false, {"50", "0", "N", "10", "0", "E", "30", "0", "NE", "7000"}},
                      // a short distance: T(90 - D) of six digits
                      Layout3{"vizat3_short_distance", false,
                              {"35", "40", "N", "10", "30", "W", "45", "0", "", "5"}}),
    rt::testing::RowName{});

}  // namespace
