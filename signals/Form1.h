#pragma once
// The code-book window of zeltan: the one working window, alive until the program ends.
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/forms/timer.h"
#include "runtime/forms/controls.h"
#include "codebook.h"

namespace zeltan {

// The two sections of the code book.
enum class Section { General, Medical };

// zeltan's last gradient band of the caption reaches the gradient's full width.
inline constexpr int kCaptionBandInset = 0;

// Title of the running-copy warning.
extern const QString kCodeBookBoxTitle;
// Title of the exit question, in Latin letters.
extern const QString kExitBoxTitle;
// The texts that the decoding shows in the output box.
extern const QString kStartHint;
extern const QString kFirstFlagGiven;
extern const QString kFirstFlagMissing;
extern const QString kSecondFlagMissing;
extern const QString kMedicalLetterGiven;
extern const QString kMedicalDigitRefused;
extern const QString kNoSuchSignal;
// In place of a meaning, a list or a table when the code-book file `name` cannot be
// read: missing, not a regular file, or closed to this user.
QString CodeBookUnreadable(const char* name);

// A code-book file: the program's folder, "\Data\" and the name, as the file system
// spells it.
std::string CodeBookFile(const char* name);
// A line or piece of a code-book file (windows-1251) as text, and back.
QString FromCodeBook(const std::string& bytes);
std::string ToCodeBook(const QString& text);

class Form1 : public rt::Form {
public:
    Form1();
    void Load() override;
    bool QueryUnload(int unloadMode) override;
    void Unload() override;

    // Handlers
    void SelectDecodingSection(Section section);
    void ShowAbout();
    void ExitPicture();
    void WebLink();
    void LookupOneLetterSignal();
    void PickFirstFlag();
    void LookupTwoLetterSignal();
    void LookupThreeCharSignal();
    void PickMedicalLetter();
    void LookupMedicalSignal();
    void FlagShowTick(rt::PictureBox& box);
    void StartFlagShow();
    void OpenComposition(Section section);
    // link: 0 for Label9 to 9 for Label18
    void FillSubjectList(int link);
    void SpreadSignalToFlags(Section section);
    void ListOneLetterSignals();
    // table: 0 to 5 for Command4 to Command9
    void ShowTable(int table);

    // Steps that several handlers share
    void StopFlagShow();
    void EmptyFlagDisplay();
    void ShowFlag(rt::PictureBox& box, int index);
    void NameFlag(rt::PictureBox& box, int index);

    // The window's variables
    std::int16_t msgAnswer = 0;
    QString signalCode;
    QString foundLine;
    std::int16_t flagShowIndex = 0;

    rt::Label Label19{this};
    rt::Label Label1{this};
    rt::TextArea Text1{this};
    rt::ComboBox Combo1{this};
    rt::ComboBox Combo2{this};
    rt::ComboBox Combo3{this};
    rt::ComboBox Combo4{this};
    rt::ComboBox Combo5{this};
    rt::ComboBox Combo6{this};
    rt::Label Label3{this};
    rt::Label Label4{this};
    rt::Label Label5{this};
    rt::Label Label6{this};
    rt::CommandButton Command10{this};
    rt::CommandButton Command11{this};
    rt::CommandButton Command4{this};
    rt::CommandButton Command5{this};
    rt::CommandButton Command6{this};
    rt::CommandButton Command7{this};
    rt::CommandButton Command8{this};
    rt::CommandButton Command9{this};
    rt::Label Label2{this};
    rt::ComboBox Combo7{this};
    rt::ComboBox Combo8{this};
    rt::CommandButton Command1{this};
    rt::CommandButton Command2{this};
    rt::CommandButton Command3{this};
    rt::Label Label9{this};
    rt::Label Label10{this};
    rt::Label Label11{this};
    rt::Label Label12{this};
    rt::Label Label13{this};
    rt::Label Label14{this};
    rt::Label Label15{this};
    rt::Label Label16{this};
    rt::Label Label17{this};
    rt::Label Label18{this};
    rt::PictureBox Picture1{this};
    rt::PictureBox Picture2{this};
    rt::PictureBox Picture3{this};
    rt::ControlArray<rt::PictureBox> Picture6{this};
    rt::Image Image1{this};
    rt::Image Image3{this};
    rt::Image Image2{this};
    rt::Image Image5{this};
    rt::Image Image4{this};
    rt::Image Image6{this};
    rt::Timer Timer1{this};
    rt::Timer Timer2{this};
    rt::Timer Timer3{this};

    static constexpr int kSubjectLinkCount = 10;
    // Label9 to Label18 in order
    std::array<rt::Label*, kSubjectLinkCount> SubjectLinks();

private:
    void Design();
    void LookupThreeChars(rt::ComboBox& second, rt::ComboBox& third, const char* file, int bound);
    void PickCharacter(rt::ComboBox& box, const QString& character);
    void ShowPieces(const codebook::Listing& listing, const char* file);
};

}  // namespace zeltan
