// A label's single-line border is drawn in the frame's colours, whatever the text's
// colour and whatever lies under a transparent label; the text keeps clear of it.
#include <QPainter>
#include <QTest>

#include "runtime/forms/controls.h"
#include "runtime/forms/form.h"
#include "runtime/testing/testing.h"

using namespace rt;
using rt::testing::Harness;

namespace {

// A borderless form, light grey, with one transparent bordered label sized to "15".
class Bordered : public Form {
public:
    Bordered() {
        SetBorderStyle(BorderNone);
        SetBackColor(RGB(230, 230, 230));
        SetSize(1500, 1500);
        Label1.SetFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        Label1.Move(300, 300);
        Label1.SetAutoSize(true);
        Label1.SetCaption(QStringLiteral("15"));
        Label1.SetBorder(true);
    }
    Label Label1{this};
};

QColor At(const QImage& img, QPoint p) { return img.pixelColor(p); }

struct Case {
    const char* what;
    Label::Look look;
    ColorRef text;
    QColor top, left, bottom, right;
};

class LabelBorder : public ::testing::TestWithParam<Case> {};

TEST_P(LabelBorder, TakesTheFramesColoursNotTheTexts) {
    const Case& c = GetParam();
    Harness h;
    Bordered& f = form<Bordered>();
    f.Label1.SetAppearance(c.look);
    f.Label1.SetForeColor(c.text);
    f.Show();
    const QImage img = f.Client()->grab().toImage();
    const QRect r = f.Label1.Widget()->geometry();
    ASSERT_GT(r.width(), 4);
    const int midX = r.center().x(), midY = r.center().y();
    EXPECT_EQ(At(img, {midX, r.top()}), c.top);
    EXPECT_EQ(At(img, {r.left(), midY}), c.left);
    EXPECT_EQ(At(img, {midX, r.bottom()}), c.bottom);
    EXPECT_EQ(At(img, {r.right(), midY}), c.right);
    // The text is drawn, in its own colour, inside the border
    int inText = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + 1; x < r.right(); ++x) inText += img.pixelColor(x, y) == ToQColor(c.text);
    EXPECT_GT(inText, 5);
}

const QColor kBlack(0, 0, 0), kShadow(128, 128, 128), kWhite(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Looks, LabelBorder,
    ::testing::Values(Case{"flat_yellow", Label::Flat, RGB(255, 255, 0), kBlack, kBlack, kBlack, kBlack},
                      Case{"flat_red", Label::Flat, RGB(255, 0, 0), kBlack, kBlack, kBlack, kBlack},
                      Case{"sunken_yellow", Label::ThreeD, RGB(255, 255, 0), kShadow, kShadow, kWhite, kWhite},
                      Case{"sunken_blue", Label::ThreeD, RGB(0, 0, 255), kShadow, kShadow, kWhite, kWhite}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

TEST(LabelBorder, AddsItsEdgeToTheSizeOfALabelSizedToItsText) {
    Harness h;
    Bordered& f = form<Bordered>();
    const int withBorder = f.Label1.Widget()->width();
    f.Label1.SetBorder(false);
    EXPECT_EQ(f.Label1.Widget()->width(), withBorder - 2);
    EXPECT_FALSE(f.Label1.Border());
    EXPECT_EQ(f.Label1.Appearance(), Label::ThreeD);  // the classic default
}

}  // namespace
