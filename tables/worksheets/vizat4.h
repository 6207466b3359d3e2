#pragma once
// The altitude-and-azimuth worksheet: h and A of a body from latitude, declination
// and local hour angle by the table functions S and T. One form, three cases; which
// compute button is visible (set by the task menu) is the case.
#include "Altitude.h"
#include "Worksheet.h"

// The form's values (altitude::Values) last from one click to the next.
class vizat4 : public Worksheet, public altitude::Values {
public:
    // The three cases, each with its compute button.
    using Case = altitude::Case;

    vizat4();
    void Load() override;
    // Opens the worksheet in a case: the case's condition in the status line and its
    // compute button, the only one visible.
    void OpenIn(Case c);
    bool QueryUnload(int unloadMode) override;

    // Compute buttons, one for each case.
    void CalcGeneralCase();       // Command1
    void CalcHourAngle90();       // Command4
    void CalcXEqualsLatitude();   // Command5
    void ClearForm();             // Command2
    void PrintTable();            // Command3
    void ReturnToTaskMenu();      // closing

    // The grid is drawn first so that its cells lie above it.
    rt::Shape Shape1{this};
    rt::Line Line1{this}, Line2{this}, Line3{this}, Line4{this}, Line5{this}, Line6{this};
    rt::Line Line8{this}, Line9{this}, Line10{this}, Line12{this}, Line13{this};

    // Heading, status line, input captions.
    rt::Label Label1{this}, Label56{this};
    rt::Label Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this},
        Label8{this}, Label9{this}, Label10{this};
    // Row titles.
    rt::Label Label11{this}, Label12{this}, Label13{this}, Label14{this}, Label15{this},
        Label16{this}, Label17{this};
    // Cells of the grid.
    rt::Label Label18{this}, Label19{this}, Label20{this}, Label21{this}, Label22{this},
        Label23{this}, Label24{this}, Label25{this}, Label26{this}, Label27{this}, Label28{this},
        Label29{this}, Label30{this}, Label31{this}, Label32{this}, Label33{this}, Label34{this},
        Label35{this}, Label36{this}, Label37{this}, Label38{this}, Label39{this}, Label40{this},
        Label41{this}, Label42{this}, Label43{this}, Label44{this}, Label45{this}, Label46{this},
        Label47{this}, Label48{this}, Label49{this}, Label50{this}, Label51{this}, Label52{this},
        Label53{this}, Label54{this}, Label55{this};
    // Extras of the t = 90 case.
    rt::Label Label57{this}, Label58{this}, Label59{this}, Label60{this}, Label61{this};

    // Latitude, declination, hour angle: degrees, minutes, letter.
    rt::TextBox Text1{this}, Text2{this}, Text3{this};
    rt::TextBox Text4{this}, Text5{this}, Text6{this};
    rt::TextBox Text7{this}, Text8{this}, Text9{this};

    rt::CommandButton Command3{this}, Command2{this}, Command1{this}, Command4{this}, Command5{this};

private:
    void Design();
    altitude::Inputs Boxes() const;
    // The prologue's cells; the hour angle of 90 degrees shows no table values there.
    void ShowPrologue(const altitude::Prologue& p, bool tableValues);
};
