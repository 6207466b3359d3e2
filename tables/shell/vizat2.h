#pragma once
// The task menu: nine entries, each opening (and adapting) a worksheet.
#include "runtime/forms/controls.h"

class vizat2 : public rt::Form {
public:
    vizat2();
    void Unload() override;

    // The entries, in the order of the menu's table
    void OpenTableFunctions();
    void OpenGeneralCase();
    void OpenHourAngle90();
    void OpenXEqualsLatitude();
    void OpenAzimuthDistance();
    void OpenAzimuthDistanceFromLandmark();
    void OpenCorrectedAzimuthDistance();
    void OpenLandmarkCoordinates();
    void OpenObserverCoordinates();
    // Closing the menu
    void ReturnToTitle();

    rt::Label Label11{this};
    rt::Label Label2{this};
    rt::Label Label3{this};
    rt::Label Label5{this};
    rt::Label Label6{this};
    rt::Label Label7{this};
    rt::Label Label1{this};
    rt::Label Label9{this};
    rt::Label Label10{this};
    rt::Label Label8{this};

private:
    void Design();
};
