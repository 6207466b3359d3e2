// The composing half of the code-book window, the one-letter list and the tables.
#include <iterator>

#include "Form1.h"
#include "codebook.h"

namespace zeltan {

namespace {

constexpr int kGeneralLinks = static_cast<int>(std::size(codebook::kGeneralSubjectFiles));

// Label9 to Label16 open the general subject files, Label17 and Label18 the medical.
const char* SubjectFile(int link) {
    return link < kGeneralLinks ? codebook::kGeneralSubjectFiles[link] : codebook::kMedicalSubjectFiles[link - kGeneralLinks];
}

Section SubjectSection(int link) { return link < kGeneralLinks ? Section::General : Section::Medical; }

}  // namespace

std::array<rt::Label*, Form1::kSubjectLinkCount> Form1::SubjectLinks() {
    return {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18};
}

void Form1::OpenComposition(Section section) {
    const bool general = section == Section::General;
    (general ? Combo8 : Combo7).Clear();
    for (rt::ComboBox* box : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) box->SetListIndex(-1);
    Combo7.SetVisible(general);
    Combo8.SetVisible(!general);
    for (int link = 0; link < kSubjectLinkCount; ++link)
        SubjectLinks()[link]->SetVisible(SubjectSection(link) == section);
    EmptyFlagDisplay();
    StopFlagShow();
    Text1.SetText(QString());
    // The links take the place of the web-link picture
    Image6.SetVisible(false);
}

void Form1::FillSubjectList(int link) {
    const bool general = SubjectSection(link) == Section::General;
    rt::ComboBox& list = general ? Combo7 : Combo8;
    list.Clear();
    if (!general) {
        Combo7.SetVisible(false);
        Combo8.SetVisible(true);
    }
    Combo3.SetVisible(general);
    Combo4.SetVisible(general);
    Combo5.SetVisible(!general);
    Combo6.SetVisible(!general);
    Text1.SetText(QString());
    const codebook::Listing subjects = codebook::ReadLines(CodeBookFile(SubjectFile(link)));
    for (const std::string& line : subjects.pieces) list.AddItem(FromCodeBook(line));
    // The list stays empty; the output box says why
    if (!subjects.readable) Text1.SetText(CodeBookUnreadable(SubjectFile(link)));
}

void Form1::SpreadSignalToFlags(Section section) {
    const bool general = section == Section::General;
    Text1.SetText(QString());
    // The code: the entry's first three characters; all three taken before any box is set
    foundLine = (general ? Combo7 : Combo8).Text().left(3);
    const QString first = foundLine.mid(0, 1), second = foundLine.mid(1, 1), third = foundLine.mid(2, 1);
    PickCharacter(Combo2, first);
    PickCharacter(general ? Combo3 : Combo5, second);
    PickCharacter(general ? Combo4 : Combo6, third);
}

// Picks the box's entry that is the character, running its pick steps to their end,
// also when the box shows that entry already; with no such entry nothing happens.
void Form1::PickCharacter(rt::ComboBox& box, const QString& character) {
    if (character.isEmpty()) return;
    for (int i = 0; i < box.ListCount(); ++i) {
        if (box.List(i) == character) {
            box.SetListIndex(i);
            return;
        }
    }
}

void Form1::ListOneLetterSignals() {
    for (rt::Label* link : SubjectLinks()) link->SetVisible(false);
    StopFlagShow();
    EmptyFlagDisplay();
    Text1.SetText(QString());
    Image6.SetVisible(true);
    ShowPieces(codebook::ReadLines(CodeBookFile(codebook::kOneLetterFile)), codebook::kOneLetterFile);
}

void Form1::ShowTable(int table) {
    Text1.SetText(QString());
    ShowPieces(codebook::ReadTableItems(CodeBookFile(codebook::kTableFiles[table])), codebook::kTableFiles[table]);
}

// Text1 gets every piece followed by CR LF, in one replacement of its text; or, when
// the file could not be read, says so.
void Form1::ShowPieces(const codebook::Listing& listing, const char* file) {
    if (!listing.readable) {
        Text1.SetText(CodeBookUnreadable(file));
        return;
    }
    const std::vector<std::string>& pieces = listing.pieces;
    std::string bytes;
    std::size_t size = 0;
    for (const std::string& piece : pieces) size += piece.size() + 2;
    bytes.reserve(size);
    for (const std::string& piece : pieces) {
        bytes += piece;
        bytes += "\r\n";
    }
    Text1.SetText(FromCodeBook(bytes));
}

}  // namespace zeltan
