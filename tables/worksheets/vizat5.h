#pragma once
// The azimuth-and-distance worksheet: azimuth A and distance D from the observer to a
// landmark by the table functions S and T on the sphere (Command1), or with the
// corrections for the Krasovsky ellipsoid (Command4). The task menu picks the task
// and its captions; which compute button is visible is the task.
#include "Worksheet.h"

class vizat5 : public Worksheet {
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

    // Values of the form, kept from one click to the next. Longitudes are negative
    // when western.
    double shirot = 0, dolgota = 0, shirotOr = 0, dolgotaOr = 0;  // φ, λ, φ*, λ*
    double shirotOrT = 0;                                          // T(φ*)
    double razdol = 0, razdolGrad = 0, razdolMin = 0;              // Δλ
    double razdolS = 0, razdolT = 0;                               // S(Δλ), T(Δλ)
    double tx = 0, ugolX = 0, sx = 0, tp = 0;
    double ugolY = 0, sy = 0, ty = 0;
    double azimT = 0, azim = 0, azimGrad = 0, azimMin = 0, azimS = 0;  // A
    double t90D = 0, ugol90D = 0, grad90D = 0, min90D = 0;            // 90 - D
    double rasst = 0, rasstMin = 0, mili = 0;                         // D, its minutes, miles

private:
    void Design();
    // The three input checks, each a complaint; none stops the click.
    void CheckInputs();
    // The latitudes and longitudes as typed.
    void ReadPositions();
    // The spherical solution from T(φ*) to the circular azimuth. With distanceMark,
    // the 360 - A of the corrected task is written after the D row.
    void SolveOnSphere(bool distanceMark);
    // The ellipsoid's corrections of the distance and the azimuth, and their lines.
    void Correct();
};
