#pragma once
// The azimuth-and-distance worksheet: azimuth A and distance D from the observer to a
// landmark by the table functions S and T on the sphere (Command1), or with the
// corrections for the Krasovsky ellipsoid (Command4). The task menu picks the task
// and its captions; which compute button is visible is the task.
#include "AzimuthDistance.h"
#include "Worksheet.h"

// The form's values (azimuth_distance::Values) last from one click to the next.
class vizat5 : public Worksheet, public azimuth_distance::Values {
public:
    vizat5();
    void Load() override;
    bool QueryUnload(int unloadMode) override;

    void CalcAzimuthDistance();           // Command1
    void CalcCorrectedAzimuthDistance();  // Command4
    void ClearForm();                     // Command2
    void PrintTable();                    // Command3
    void ReturnToTaskMenu();              // closing

    // The grid is drawn first so that its cells lie above it.
    rt::Shape Shape1{this};
    rt::Line Line1{this}, Line2{this}, Line3{this}, Line4{this}, Line5{this}, Line6{this}, Line7{this};
    rt::Line Line8{this}, Line9{this}, Line10{this}, Line12{this}, Line13{this};

    // Heading and status line.
    rt::Label Label1{this}, Label56{this};
    // Input captions: observer's latitude and longitude, landmark's latitude and longitude.
    rt::Label Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this};
    rt::Label Label10{this}, Label9{this}, Label8{this}, Label64{this}, Label63{this}, Label62{this};
    // Row titles: φ*, Δλ (two labels), x, φ, y, A, 90 - D, D.
    rt::Label Label11{this}, Label65{this}, Label12{this}, Label13{this}, Label14{this}, Label15{this},
        Label16{this}, Label17{this}, Label66{this};
    // Cells, row by row: degrees, "o", minutes, letter, values.
    rt::Label Label18{this}, Label25{this}, Label26{this}, Label39{this}, Label45{this}, Label70{this};  // φ*
    rt::Label Label19{this}, Label27{this}, Label20{this}, Label40{this}, Label46{this}, Label48{this},
        Label71{this};  // Δλ
    rt::Label Label21{this}, Label28{this}, Label22{this}, Label41{this}, Label47{this}, Label49{this},
        Label72{this};  // x
    rt::Label Label23{this}, Label29{this}, Label24{this}, Label42{this}, Label50{this}, Label73{this};  // φ
    rt::Label Label32{this}, Label31{this}, Label30{this}, Label44{this}, Label51{this}, Label53{this};  // y
    rt::Label Label35{this}, Label34{this}, Label43{this}, Label33{this}, Label59{this}, Label57{this},
        Label52{this}, Label54{this};                                           // A
    rt::Label Label38{this}, Label37{this}, Label36{this}, Label55{this};  // 90 - D
    rt::Label Label68{this}, Label67{this}, Label69{this}, Label60{this};  // D
    // Results of the corrected task under the grid.
    rt::Label Label61{this}, Label74{this};

    // Observer: latitude, longitude; landmark: latitude, longitude (degrees, minutes, letter).
    rt::TextBox Text1{this}, Text2{this}, Text3{this};
    rt::TextBox Text4{this}, Text5{this}, Text6{this};
    rt::TextBox Text7{this}, Text8{this}, Text9{this};
    rt::TextBox Text10{this}, Text11{this}, Text12{this};

    rt::CommandButton Command3{this}, Command2{this}, Command1{this}, Command4{this};

private:
    void Design();
    azimuth_distance::Inputs Boxes() const;
    // The rows from T(φ*) to the circular azimuth, and the corrected task's lines.
    void ShowSphere(const azimuth_distance::Result& r);
    void ShowCorrection(const azimuth_distance::Correction& c);
};
