#include "Form1.h"

#include <QFile>

#include "CheckRunningCopy.h"
#include "ConfirmExit.h"
#include "ImageButton.h"
#include "OpenWebLink.h"
#include "codebook.h"
#include "flags.h"
#include "modGradient.h"
#include "runtime/forms/app.h"
#include "runtime/forms/msgbox.h"
#include "runtime/system/cp1251.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "spr.h"

namespace zeltan {

const QString kCodeBookBoxTitle = QStringLiteral("МТ \"VOD-65\"");
const QString kExitBoxTitle = QStringLiteral("ZOR-65");
const QString kStartHint = QStringLiteral(
    "Для разбора сигнала выберите кнопкой Общий или Медицинский разделы. Однобуквенный сигнал можно разобрать сразу.");
const QString kFirstFlagGiven = QStringLiteral("Вы ввели первый флаг двухбуквенного или трехбуквенного сигнала!");
const QString kFirstFlagMissing = QStringLiteral("Вы не ввели первый флаг сигнала!");
const QString kSecondFlagMissing = QStringLiteral("Вы не ввели второй флаг сигнала!");
const QString kMedicalLetterGiven = QStringLiteral("Вы ввели вторую букву к сигналу Медицинского раздела!");
const QString kMedicalDigitRefused = QStringLiteral("Карамба! Вы ввели цифру, а не букву!");
const QString kNoSuchSignal = QStringLiteral("Сигнала с таким сочетанием флагов не сушествует!");

QString CodeBookUnreadable(const char* name) {
    return QStringLiteral("Не удалось прочитать файл свода сигналов «%1».").arg(QLatin1String(name));
}

std::string CodeBookFile(const char* name) {
    const QString path = rt::NativePath(rt::AppPath() + QStringLiteral("\\Data\\") + QLatin1String(name));
    return QFile::encodeName(path).toStdString();
}

QString FromCodeBook(const std::string& bytes) { return rt::FromCp1251(QByteArray::fromStdString(bytes)); }
std::string ToCodeBook(const QString& text) { return rt::ToCp1251(text).toStdString(); }

Form1::Form1() {
    Design();
    Combo1.Click = [this] { LookupOneLetterSignal(); };
    Combo2.Click = [this] { PickFirstFlag(); };
    Combo3.Click = [this] { LookupTwoLetterSignal(); };
    Combo4.Click = [this] { LookupThreeCharSignal(); };
    Combo5.Click = [this] { PickMedicalLetter(); };
    Combo6.Click = [this] { LookupMedicalSignal(); };
    Command10.Click = [this] { SelectDecodingSection(Section::General); };
    Command11.Click = [this] { SelectDecodingSection(Section::Medical); };
    Image1.Click = [this] { StartFlagShow(); };
    ImageButton(Image3, Image2, [this] { ShowAbout(); });
    ImageButton(Image5, Image4, [this] { ExitPicture(); });
    Image6.Click = [this] { WebLink(); };
    Timer1.Tick = [this] { FlagShowTick(Picture1); };
    Timer2.Tick = [this] { FlagShowTick(Picture2); };
    Timer3.Tick = [this] { FlagShowTick(Picture3); };
    Command2.Click = [this] { OpenComposition(Section::General); };
    Command3.Click = [this] { OpenComposition(Section::Medical); };
    for (int link = 0; link < kSubjectLinkCount; ++link) SubjectLinks()[link]->Click = [this, link] { FillSubjectList(link); };
    Combo7.Click = [this] { SpreadSignalToFlags(Section::General); };
    Combo8.Click = [this] { SpreadSignalToFlags(Section::Medical); };
    Command1.Click = [this] { ListOneLetterSignals(); };
    rt::CommandButton* tables[] = {&Command4, &Command5, &Command6, &Command7, &Command8, &Command9};
    for (int table = 0; table < 6; ++table) tables[table]->Click = [this, table] { ShowTable(table); };
}

void Form1::Load() {
    // Asked to stop by the desktop: closed as its close box closes it
    rt::SetStopEnding([] {
        if (rt::loaded<Form1>()) rt::Unload(rt::form<Form1>(), rt::vbAppWindows);
    });
    modGradient::InstallGradientCaption(*this, kCaptionBandInset);
    CheckRunningCopy(QStringLiteral("zeltan"), QStringLiteral("Программа уже на борту!"), kCodeBookBoxTitle);
    Text1.SetText(kStartHint);
    Combo7.SetListIndex(-1);
    flagShowIndex = 0;
}

// Whatever closes the window: never cancelled, nothing asked.
bool Form1::QueryUnload(int) { return false; }

void Form1::Unload() {
    if (rt::loaded<spr>()) rt::Unload(rt::form<spr>());
}

// ---------------------------------------------------------------- shared steps

void Form1::StopFlagShow() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
}

void Form1::EmptyFlagDisplay() {
    Picture1.SetPicture(QPixmap());
    Picture2.SetPicture(QPixmap());
    Picture3.SetPicture(QPixmap());
}

void Form1::ShowFlag(rt::PictureBox& box, int index) {
    if (index >= 0 && index < flags::kFlagCount) box.SetPicture(Picture6[index].Picture());
}

void Form1::NameFlag(rt::PictureBox& box, int index) {
    if (index >= 0 && index < flags::kFlagCount) box.SetToolTip(Picture6[index].ToolTip());
}

// ---------------------------------------------------------------- start-up buttons

void Form1::SelectDecodingSection(Section section) {
    for (rt::ComboBox* box : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) box->SetListIndex(-1);
    const bool general = section == Section::General;
    Combo3.SetVisible(general);
    Combo4.SetVisible(general);
    Combo5.SetVisible(!general);
    Combo6.SetVisible(!general);
    StopFlagShow();
    Text1.SetText(QString());
}

void Form1::ShowAbout() { rt::form<spr>().Show(); }

void Form1::ExitPicture() {
    msgAnswer = static_cast<std::int16_t>(
        ConfirmExit(QStringLiteral("Гром и молния!") + QChar(10) + kExitQuestion, kExitBoxTitle));
    if (msgAnswer == rt::vbNo) return;
    rt::Unload(*this);
    rt::End();
}

// The opener has read the shortcut by the time it returns.
void Form1::WebLink() {
    OpenWebLink();
    DeleteWebLink();
}

// ---------------------------------------------------------------- decoding

void Form1::LookupOneLetterSignal() {
    const int picked = Combo1.ListIndex();
    StopFlagShow();
    for (rt::ComboBox* box : {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) box->SetListIndex(-1);
    EmptyFlagDisplay();
    ShowFlag(Picture1, picked);
    signalCode = Combo1.Text();
    const std::string key = ToCodeBook(signalCode);
    foundLine.clear();
    const auto found = codebook::FindOneLetterLine(CodeBookFile(codebook::kOneLetterFile), key);
    const auto& line = found.line;
    if (line) foundLine = FromCodeBook(*line);
    NameFlag(Picture1, picked);
    Text1.SetText(line             ? FromCodeBook(codebook::OneLetterMeaning(*line, key.size()))
                  : found.readable ? QString()
                                   : CodeBookUnreadable(codebook::kOneLetterFile));
    // A pennant or a substitute is shown and named, with no meaning (none is lost with
    // a file that cannot be read)
    if (picked >= flags::kLetterCount) Text1.SetText(QString());
}

void Form1::PickFirstFlag() {
    const int picked = Combo2.ListIndex();
    StopFlagShow();
    EmptyFlagDisplay();
    ShowFlag(Picture1, picked);
    Text1.SetText(kFirstFlagGiven);
    NameFlag(Picture1, picked);
}

void Form1::LookupTwoLetterSignal() {
    const int picked = Combo3.ListIndex();
    if (Text1.Text().isEmpty()) {
        Text1.SetText(kFirstFlagMissing);
        return;
    }
    ShowFlag(Picture2, picked);
    signalCode = Combo2.Text() + Combo3.Text();
    const std::string key = ToCodeBook(signalCode);
    foundLine.clear();
    QString matchedCode;
    const auto found = codebook::FindTwoLetterLine(CodeBookFile(codebook::kGeneralFile), key);
    const auto& line = found.line;
    if (line) {
        foundLine = FromCodeBook(*line);
        matchedCode = FromCodeBook(codebook::LineCode(*line));
    }
    Text1.SetText(line ? FromCodeBook(codebook::TwoLetterMeaning(*line, key.size())) : QString());
    NameFlag(Picture2, picked);
    // The signal is complete with two flags
    if (matchedCode.size() == 2) Combo4.SetListIndex(-1);
    if (!line) Text1.SetText(found.readable ? kNoSuchSignal : CodeBookUnreadable(codebook::kGeneralFile));
}

void Form1::LookupThreeCharSignal() {
    LookupThreeChars(Combo3, Combo4, codebook::kGeneralFile, codebook::kGeneralLines);
}

void Form1::PickMedicalLetter() {
    const int picked = Combo5.ListIndex();
    if (picked < flags::kLetterCount) {
        ShowFlag(Picture2, picked);
        Text1.SetText(kMedicalLetterGiven);
    } else {
        Text1.SetText(kMedicalDigitRefused);
    }
    NameFlag(Picture2, picked);
}

void Form1::LookupMedicalSignal() {
    LookupThreeChars(Combo5, Combo6, codebook::kMedicalFile, codebook::kMedicalLines);
}

// The three-character look-up of either section: Combo2 and the section's two boxes.
void Form1::LookupThreeChars(rt::ComboBox& second, rt::ComboBox& third, const char* file, int bound) {
    const int picked = third.ListIndex();
    ShowFlag(Picture3, picked);
    if (Text1.Text().isEmpty()) {
        Text1.SetText(kSecondFlagMissing);
        return;
    }
    signalCode = Combo2.Text() + second.Text() + third.Text();
    foundLine.clear();
    const auto found = codebook::FindThreeCharLine(CodeBookFile(file), ToCodeBook(signalCode), bound);
    const auto& line = found.line;
    if (line) foundLine = FromCodeBook(*line);
    Text1.SetText(line ? FromCodeBook(codebook::ThreeCharMeaning(*line)) : QString());
    if (!line) Text1.SetText(found.readable ? kNoSuchSignal : CodeBookUnreadable(file));
    NameFlag(Picture3, picked);
}

// ---------------------------------------------------------------- flag show

void Form1::FlagShowTick(rt::PictureBox& box) {
    flagShowIndex = static_cast<std::int16_t>(flagShowIndex + 1);
    if (flagShowIndex >= flags::kLetterCount) flagShowIndex = 0;
    ShowFlag(box, flagShowIndex);
}

void Form1::StartFlagShow() {
    Timer1.SetEnabled(true);
    Timer2.SetEnabled(true);
    Timer3.SetEnabled(true);
    Text1.SetText(QString());
}

}  // namespace zeltan
