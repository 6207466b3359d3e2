#pragma once
// The coordinates worksheet: latitude and longitude of a landmark from the observer's
// position, the azimuth A and the distance D to it, by the table functions S and T on
// the sphere (the azimuth-and-distance solution run backwards). The task menu also
// opens it for the observer's position from a landmark's.
#include "Coordinates.h"
#include "Worksheet.h"

class vizat3 : public Worksheet {
public:
    vizat3();
    bool QueryUnload(int unloadMode) override;

    void CalcLandmarkCoordinates();  // Command1
    void ClearForm();                // Command2
    void PrintTable();               // Command3
    void ReturnToTaskMenu();         // closing

    // The grid is drawn first so that its cells lie above it.
    rt::Shape Shape1{this};
    rt::Line Line1{this}, Line2{this}, Line3{this}, Line4{this}, Line5{this}, Line6{this}, Line7{this};
    rt::Line Line8{this}, Line9{this}, Line10{this}, Line12{this}, Line13{this};

    // Heading and status line.
    rt::Label Label1{this}, Label56{this};
    // Input captions: latitude, longitude, azimuth and its name, distance.
    rt::Label Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this};
    rt::Label Label10{this}, Label60{this}, Label9{this};
    // Row titles: D, 90 - D, A, y, φ, x, Δλ (two labels), φ*.
    rt::Label Label66{this}, Label17{this}, Label16{this}, Label15{this}, Label14{this}, Label13{this},
        Label65{this}, Label12{this}, Label11{this};
    // Cells, row by row: degrees, "o", minutes, letter, values.
    rt::Label Label18{this}, Label25{this}, Label26{this};                                            // D
    rt::Label Label19{this}, Label27{this}, Label20{this}, Label45{this};                             // 90 - D
    rt::Label Label21{this}, Label28{this}, Label22{this}, Label41{this}, Label46{this}, Label48{this};  // A
    rt::Label Label23{this}, Label29{this}, Label24{this}, Label47{this}, Label49{this};                // y
    rt::Label Label32{this}, Label31{this}, Label30{this}, Label39{this}, Label50{this};                // φ
    rt::Label Label35{this}, Label34{this}, Label43{this}, Label72{this}, Label51{this}, Label53{this};  // x
    rt::Label Label38{this}, Label37{this}, Label36{this}, Label33{this}, Label52{this}, Label54{this};  // Δλ
    rt::Label Label68{this}, Label67{this}, Label69{this}, Label40{this}, Label55{this};                // φ*
    // The results under the grid: φ* and λ*, each a title and a value.
    rt::Label Label8{this}, Label70{this}, Label61{this}, Label71{this};

    // Latitude and longitude of the known position, the azimuth and its name, the
    // distance in miles.
    rt::TextBox Text1{this}, Text2{this}, Text3{this};
    rt::TextBox Text4{this}, Text5{this}, Text6{this};
    rt::TextBox Text7{this}, Text8{this}, Text9{this};
    rt::TextBox Text10{this};

    rt::CommandButton Command3{this}, Command2{this}, Command1{this};

    // The status line's colour at design, which a click without a complaint gives back.
    static rt::ColorRef StatusColour() { return rt::RGB(128, 64, 64); }

private:
    void Design();
    coordinates::Inputs Boxes() const;
};
