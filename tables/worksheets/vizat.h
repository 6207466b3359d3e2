#pragma once
// The table-functions form: S(a) and T(a) of an angle, and the angle back from S or T
// with its supplement, by its own arithmetic (table_functions); the form reads the
// boxes and shows the results.
#include <optional>

#include "TableFunctions.h"
#include "runtime/forms/controls.h"

class vizat : public rt::Form {
public:
    vizat();
    void Load() override;
    void Unload() override;

    // Round(log10(1/|cos a|), 5) of the typed angle (table_functions::LgSecant);
    // ugolok receives 1/|cos a|. Empty when a statement of the computation fails.
    std::optional<double> Log10(double& ugolok);
    // Round(log10|tan a|, 5) of the typed angle (table_functions::LgTangent); ta
    // receives |tan a|. Empty when the angle does not convert.
    std::optional<double> Log9(double& ta);

    // Handlers
    void CalcTandS();
    void CalcAngleByS();
    void CalcAngleByT();
    void ClearTableFunctions();
    void ReturnToTaskMenu();
    void StartCalculator();

    // Form values: they live while the form is loaded
    double radFactor = 0;  // table_functions::kRadFactor once loaded
    double angleDeg[2] = {0, 0};
    QString hintText;
    double resultS = 0;
    double resultT = 0;
    double searchAngle = 0;
    double secantValue = 0;   // 1/|cos a| from Log10
    double tangentValue = 0;  // |tan a| from Log9

    rt::Label Label12{this};
    rt::Label Label3{this};
    rt::TextBox Text1{this};
    rt::Label Label4{this};
    rt::TextBox Text2{this};
    rt::Label Label5{this};
    rt::TextBox Text3{this};
    rt::Label Label6{this};
    rt::TextBox Text4{this};
    rt::CommandButton Command1{this};
    rt::CommandButton Command2{this};
    rt::CommandButton Command3{this};
    rt::CommandButton Command4{this};
    rt::Label Label9{this};
    // The two result rows
    rt::Label Label11{this};
    rt::Label Label1{this};
    rt::Label Label7{this};
    rt::Label Label2{this};
    rt::Label Label8{this};
    rt::Label Label10{this};
    rt::Label Label14{this};
    rt::Label Label15{this};
    rt::Label Label16{this};
    rt::Label Label17{this};
    rt::Image Image4{this};
    rt::Image Image5{this};
    rt::Image Image2{this};
    rt::Image Image1{this};
    rt::Image Image3{this};

private:
    void Design();
    void ShowStatus(const QString& text, int paletteIndex);
    void ShowResultLabels(bool on);
    void ShowAngles(const table_functions::AnglePair& pair, bool viaS);
    void LayOutResultRows();
};

// The help text of the form's status line.
extern const QString kTableFunctionsHelp;
