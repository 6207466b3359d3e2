// codebook_subjects <data folder>
// Rewrites the subject lists of the composition (or1.txt to or8.txt, mr1.txt, mr2.txt) from the
// meanings of zeltan1.txt and medic.txt: each entry is its code, two blanks and the meaning, cut at a
// word outside brackets and marked " […]" when the whole entry would be wider than the list. Headings,
// empty lines and the order of the entries stay; an entry whose code no longer decodes is dropped; a
// general signal that stands in no list goes in after the signal before it. Files are UTF-8 with LF.
#include <QFile>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// The composition lists are about 85 characters wide (Combo7 and Combo8).
constexpr qsizetype kWidth = 85;
constexpr qsizetype kTextColumn = 5;
const QString kCutMark = QStringLiteral(" [\u2026]");

bool IsFlagChar(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

QString CodeOf(const QString& line) { return line.left(3).trimmed(); }

bool IsEntry(const QString& line) { return line.size() >= 3 && IsFlagChar(line[0]); }

bool ReadLines(const QString& path, QStringList& lines) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(in.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    return true;
}

bool WriteLines(const QString& path, const QStringList& lines) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write((lines.join(u'\n') + u'\n').toUtf8());
    return out.commit();
}

// The signals of a section file in file order, and code to meaning.
struct Section {
    QStringList codes;
    QMap<QString, QString> meanings;
};

bool ReadSection(const QString& path, Section& s) {
    QStringList lines;
    if (!ReadLines(path, lines)) return false;
    for (const QString& line : lines) {
        if (line.size() <= kTextColumn || !IsEntry(line)) continue;
        const QString code = CodeOf(line);
        if (s.meanings.contains(code)) continue;
        s.codes.push_back(code);
        s.meanings.insert(code, line.mid(kTextColumn));
    }
    return true;
}

int OpenBrackets(QStringView t) {
    int depth = 0;
    for (QChar c : t) {
        if (c == u'(' || c == u'\u00AB') ++depth;
        else if ((c == u')' || c == u'\u00BB') && depth > 0) --depth;
    }
    return depth;
}

// The meaning as the list shows it: whole when it fits, else its longest beginning that ends before a
// blank (or before a comma, semicolon or colon and a blank), outside brackets, followed by the mark.
QString Fitted(const QString& meaning) {
    const qsizetype room = kWidth - kTextColumn;
    if (meaning.size() <= room) return meaning;
    for (qsizetype p = room - kCutMark.size(); p > 0; --p) {
        const QChar next = meaning[p];
        const bool atWord = next == u' ' || ((next == u',' || next == u';' || next == u':') && p + 1 < meaning.size() &&
                                             meaning[p + 1] == u' ');
        if (!atWord || meaning[p - 1] == u' ' || OpenBrackets(QStringView(meaning).left(p)) > 0) continue;
        return meaning.left(p) + kCutMark;
    }
    return meaning;
}

QString Entry(const QString& code, const QString& meaning) { return code.leftJustified(3) + QStringLiteral("  ") + Fitted(meaning); }

struct List {
    QString name;
    QStringList lines;
};

// Rewrites the entries of a section's lists; reports dropped codes.
void Rewrite(QList<List>& lists, const Section& s) {
    for (List& list : lists) {
        QStringList out;
        for (const QString& line : list.lines) {
            if (!IsEntry(line)) {
                out.push_back(line);
                continue;
            }
            const QString code = CodeOf(line);
            if (!s.meanings.contains(code)) {
                std::fprintf(stderr, "%s: %s dropped, it is no signal of its section\n", qPrintable(list.name),
                             qPrintable(code));
                continue;
            }
            out.push_back(Entry(code, s.meanings.value(code)));
        }
        list.lines = out;
    }
}

// Puts every signal that stands in no list after the signal before it (before the one after it when
// none before is listed).
void InsertMissing(QList<List>& lists, const Section& s) {
    QMap<QString, QPair<int, qsizetype>> place;  // code -> list, line
    const auto index = [&] {
        place.clear();
        for (int l = 0; l < lists.size(); ++l)
            for (qsizetype i = 0; i < lists[l].lines.size(); ++i)
                if (IsEntry(lists[l].lines[i])) place.insert(CodeOf(lists[l].lines[i]), {l, i});
    };
    index();
    if (place.isEmpty()) return;
    for (qsizetype n = 0; n < s.codes.size(); ++n) {
        const QString& code = s.codes[n];
        if (place.contains(code)) continue;
        int list = -1;
        qsizetype at = 0;
        for (qsizetype k = n - 1; k >= 0 && list < 0; --k)
            if (place.contains(s.codes[k])) {
                list = place.value(s.codes[k]).first;
                at = place.value(s.codes[k]).second + 1;
            }
        for (qsizetype k = n + 1; k < s.codes.size() && list < 0; ++k)
            if (place.contains(s.codes[k])) {
                list = place.value(s.codes[k]).first;
                at = place.value(s.codes[k]).second;
            }
        lists[list].lines.insert(at, Entry(code, s.meanings.value(code)));
        std::fprintf(stderr, "%s: %s added\n", qPrintable(lists[list].name), qPrintable(code));
        index();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: codebook_subjects <data folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + u'/';
    const struct {
        const char* section;
        QStringList lists;
        bool complete;  // every signal of the section stands in one of its lists
    } parts[] = {
        {"zeltan1.txt",
         {"or1.txt", "or2.txt", "or3.txt", "or4.txt", "or5.txt", "or6.txt", "or7.txt", "or8.txt"},
         true},
        {"medic.txt", {"mr1.txt", "mr2.txt"}, false},
    };
    for (const auto& part : parts) {
        Section s;
        if (!ReadSection(dir + part.section, s)) {
            std::fprintf(stderr, "%s: cannot read\n", part.section);
            return 1;
        }
        QList<List> lists;
        for (const QString& name : part.lists) {
            List list{name, {}};
            if (!ReadLines(dir + name, list.lines)) {
                std::fprintf(stderr, "%s: cannot read\n", qPrintable(name));
                return 1;
            }
            lists.push_back(list);
        }
        Rewrite(lists, s);
        if (part.complete) InsertMissing(lists, s);
        for (const List& list : lists)
            if (!WriteLines(dir + list.name, list.lines)) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(list.name));
                return 1;
            }
    }
    return 0;
}
