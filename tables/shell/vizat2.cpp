#include "vizat2.h"

#include "TaskWindows.h"
#include "mt.h"
#include "vizat.h"
#include "vizat3.h"
#include "vizat4.h"
#include "vizat5.h"

vizat2::vizat2() {
    Design();
    Label2.Click = [this] { OpenTableFunctions(); };
    Label3.Click = [this] { OpenGeneralCase(); };
    Label5.Click = [this] { OpenHourAngle90(); };
    Label6.Click = [this] { OpenXEqualsLatitude(); };
    Label1.Click = [this] { OpenAzimuthDistance(); };
    Label8.Click = [this] { OpenAzimuthDistanceFromLandmark(); };
    Label7.Click = [this] { OpenCorrectedAzimuthDistance(); };
    Label9.Click = [this] { OpenLandmarkCoordinates(); };
    Label10.Click = [this] { OpenObserverCoordinates(); };
}

void vizat2::Unload() { ReturnToTitle(); }

// Each entry writes into its form (which loads it first), then shows the form and
// hides the menu. A form is let go when it closes, so each opening starts from its
// design state.

void vizat2::OpenTableFunctions() {
    rt::form<vizat>().Show();
    Hide();
}

// vizat4: general case
void vizat2::OpenGeneralCase() {
    rt::form<vizat4>().OpenIn(vizat4::Case::General);
    Hide();
}

// vizat4: hour angle of 90 degrees
void vizat2::OpenHourAngle90() {
    rt::form<vizat4>().OpenIn(vizat4::Case::HourAngle90);
    Hide();
}

// vizat4: x equal to the latitude
void vizat2::OpenXEqualsLatitude() {
    rt::form<vizat4>().OpenIn(vizat4::Case::XEqualsLatitude);
    Hide();
}

// vizat5 as designed
void vizat2::OpenAzimuthDistance() {
    rt::form<vizat5>().Show();
    Hide();
}

// vizat5: bearing and distance from the landmark
void vizat2::OpenAzimuthDistanceFromLandmark() {
    vizat5& f = rt::form<vizat5>();
    f.Label1.SetCaption(QStringLiteral("Вычисление азимута и расстояния от наземного ориентира"));
    f.Label16.SetCaption(QStringLiteral("Q"));
    f.Label16.SetToolTip(QString());
    f.Label66.SetToolTip(QString());
    f.Command1.SetCaption(QStringLiteral("Вычислить Q и D"));
    f.Show();
    Hide();
}

// vizat5: corrected for the ellipsoid
void vizat2::OpenCorrectedAzimuthDistance() {
    vizat5& f = rt::form<vizat5>();
    f.Command1.SetVisible(false);
    f.Command4.SetVisible(true);
    f.Label56.SetCaption(QStringLiteral("с введением поправок в сферические расстояние и азимут"));
    f.Label56.SetForeColor(rt::PaletteColor(4));
    CentreOnForm(f, f.Label56);
    f.Show();
    Hide();
}

// vizat3 as designed
void vizat2::OpenLandmarkCoordinates() {
    rt::form<vizat3>().Show();
    Hide();
}

// vizat3: the observer's coordinates from a landmark's
void vizat2::OpenObserverCoordinates() {
    vizat3& f = rt::form<vizat3>();
    f.Label1.SetCaption(QStringLiteral("Вычисление координат наблюдателя по Q и D от ориентира"));
    CentreOnForm(f, f.Label1);
    f.Label16.SetCaption(QStringLiteral("Q"));
    f.Label8.SetCaption(QStringLiteral("j"));
    f.Label61.SetCaption(QStringLiteral("l"));
    f.Label10.SetCaption(QStringLiteral("Азимут от ориентира в градусах, минутах"));
    f.Show();
    Hide();
}

void vizat2::ReturnToTitle() { rt::form<mt>().Show(); }

void ShowTaskMenu() { rt::form<vizat2>().Show(); }
