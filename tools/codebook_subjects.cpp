// codebook_subjects <data folder>
// Rewrites the subject lists of the composition (or1.txt to or8.txt, mr1.txt, mr2.txt) from the
// meanings of zeltan1.txt and medic.txt: each entry is its code, two blanks and the meaning, whole
// when it fits the list, else with runs of words left out, each run marked "[…]". The first word of a
// meaning always stays, and so does the last but for brackets that end the meaning; so do the words
// in which a group differs from the other groups of its family in the same list (a base group and its
// complements: the direction, the reason, the count), and where it can, its numbers and the word
// where it parts from another entry; the groups of a family lose the same words where they can. A
// run never breaks brackets and never follows a preposition or a conjunction. Headings, empty lines
// and the order of the entries stay; an entry whose code no longer decodes is dropped; a general
// signal that stands in no list goes in after the signal before it; two entries of one list that
// read alike are reported. Files are UTF-8 with LF.
#include <QFile>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The composition lists show about 85 characters of an entry (Combo7 and Combo8, less the scroll bar).
constexpr qsizetype kWidth = 85;
constexpr qsizetype kTextColumn = 5;
constexpr qsizetype kRoom = kWidth - kTextColumn;
const QString kMark = QStringLiteral("[\u2026]");
// How much longer than the shortest of its family a wide meaning may be to lose the same words
constexpr qsizetype kAlikeSlack = 15;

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

// A word as the family comparison sees it: without the punctuation that ends it.
QString Bare(const QString& word) {
    qsizetype n = word.size();
    while (n > 0 && QStringView(u",;:.?!").contains(word[n - 1])) --n;
    return word.left(n);
}

int BracketDelta(const QString& word) {
    int d = 0;
    for (QChar c : word) {
        if (c == u'(' || c == u'\u00AB') ++d;
        else if (c == u')' || c == u'\u00BB') --d;
    }
    return d;
}

// Words after which a run may not be left out: the entry would end its piece on a preposition,
// a conjunction or a particle.
bool IsFunctionWord(const QString& word) {
    static const QSet<QString> words = {
        u"в"_s,     u"во"_s,    u"на"_s,   u"с"_s,       u"со"_s,      u"к"_s,       u"ко"_s,
        u"о"_s,     u"об"_s,    u"обо"_s,  u"от"_s,      u"до"_s,      u"по"_s,      u"за"_s,
        u"из"_s,    u"у"_s,     u"для"_s,  u"при"_s,     u"без"_s,     u"над"_s,     u"под"_s,
        u"через"_s, u"между"_s, u"перед"_s, u"и"_s,      u"или"_s,     u"а"_s,       u"но"_s,
        u"что"_s,   u"чтобы"_s, u"как"_s,  u"когда"_s,   u"если"_s,    u"ли"_s,      u"не"_s,
        u"ни"_s,    u"же"_s,    u"—"_s,    u"..."_s,     u"который"_s, u"которое"_s, u"которая"_s,
        u"которые"_s, u"которого"_s, u"которой"_s, u"котором"_s, u"которым"_s, u"которую"_s};
    QString w = word;
    while (w.startsWith(u'(') || w.startsWith(u'\u00AB')) w.remove(0, 1);
    return words.contains(w.toLower());
}

// A meaning as words, with what the fitting needs to know of them.
struct Words {
    QStringList w;
    std::vector<qsizetype> before;  // characters of the words before word i, with their blanks
    std::vector<int> depth;         // brackets open before word i
    qsizetype Span(qsizetype a, qsizetype b) const { return before[b] - before[a] - 1; }  // words a..b-1 and blanks
    qsizetype size() const { return w.size(); }
};

Words Split(const QString& meaning) {
    Words s;
    s.w = meaning.split(u' ');
    s.before.push_back(0);
    s.depth.push_back(0);
    for (const QString& word : s.w) {
        s.before.push_back(s.before.back() + word.size() + 1);
        s.depth.push_back(s.depth.back() + BracketDelta(word));
    }
    return s;
}

// A run of words a..b-1 that can be left out: not the first word, not the last one but with the
// brackets that end the meaning, nothing kept (keep), brackets closed within it, and no preposition
// or conjunction before it.
bool CanLeaveOut(const Words& s, const std::vector<bool>& keep, qsizetype a, qsizetype b) {
    // The last word may go only with the brackets it closes, when they end the meaning.
    bool closing = b == s.size() && a < b && s.depth[a] == 0 && s.w[a].startsWith(u'(');
    for (qsizetype i = a + 1; closing && i < b; ++i) closing = s.depth[i] > 0;
    if (a < 1 || (b > s.size() - 1 && !closing) || a >= b) return false;
    if (IsFunctionWord(s.w[a - 1])) return false;
    if (s.depth[b] != s.depth[a]) return false;
    for (qsizetype i = a; i < b; ++i) {
        if (keep[i]) return false;
        if (s.depth[i + 1] < s.depth[a]) return false;
    }
    return true;
}

struct Run {
    qsizetype a, b;
};

// Characters the runs save (each run's words give way to the mark).
qsizetype Saved(const Words& s, const Run& r) { return s.Span(r.a, r.b) - kMark.size(); }

// A pause before word i: the word before ends a clause or brackets, or word i opens brackets.
bool PauseBefore(const Words& s, qsizetype i) {
    if (i <= 0 || i >= s.size()) return true;
    const QChar end = s.w[i - 1].back();
    return end == u',' || end == u';' || end == u':' || end == u'.' || end == u')' || end == u'?' ||
           s.w[i].startsWith(u'(');
}

// How much a choice of runs costs the reader: the characters lost (half of those in brackets), more
// for every mark, and more again for a mark that does not stand at a pause.
qsizetype Cost(const Words& s, const std::vector<Run>& runs) {
    qsizetype c = 0;
    for (const Run& r : runs) {
        // Brackets hold what a reader misses least: an alternative, an aside
        const bool aside = s.w[r.a].startsWith(u'(') && s.w[r.b - 1].endsWith(u')') &&
                           std::all_of(s.depth.begin() + r.a + 1, s.depth.begin() + r.b,
                                       [&](int d) { return d > s.depth[r.a]; });
        c += (aside ? s.Span(r.a, r.b) / 2 : s.Span(r.a, r.b)) + 24;
        if (!PauseBefore(s, r.a)) c += 16;
        if (!PauseBefore(s, r.b)) c += 16;
    }
    return c;
}

QString Render(const Words& s, const std::vector<Run>& runs) {
    QStringList out;
    qsizetype i = 0;
    for (const Run& r : runs) {
        for (; i < r.a; ++i) out << s.w[i];
        out << kMark;
        i = r.b;
    }
    for (; i < s.size(); ++i) out << s.w[i];
    return out.join(u' ');
}

// The meaning as the list shows it: whole when it fits, else with one or two runs left out, at the
// least cost, keeping the words marked keep; an empty text when no such choice fits.
QString Fitted(const QString& meaning, const std::vector<bool>& keepIn) {
    if (meaning.size() <= kRoom) return meaning;
    const Words s = Split(meaning);
    std::vector<bool> keep = keepIn;
    keep.resize(s.size(), false);
    std::vector<Run> runs;
    for (qsizetype a = 1; a < s.size(); ++a)
        for (qsizetype b = a + 1; b <= s.size(); ++b)
            if (CanLeaveOut(s, keep, a, b)) runs.push_back({a, b});
    const qsizetype need = meaning.size() - kRoom;
    std::vector<Run> best;
    qsizetype bestCost = -1;
    const auto consider = [&](std::vector<Run> choice) {
        qsizetype saved = 0;
        for (const Run& r : choice) saved += Saved(s, r);
        if (saved < need) return;
        const qsizetype c = Cost(s, choice);
        if (bestCost < 0 || c < bestCost) {
            bestCost = c;
            best = std::move(choice);
        }
    };
    for (const Run& r : runs) consider({r});
    for (const Run& r : runs)
        for (const Run& q : runs)
            if (q.a > r.b) consider({r, q});  // a kept word between the two marks
    return bestCost < 0 ? QString() : Render(s, best);
}

// One run left out of every meaning of a family that needs fitting, within the words they all
// begin with, so that the family reads alike but for what tells its groups apart; empty texts
// when no such run serves them all.
QStringList FittedAlike(const QStringList& meanings, const std::vector<std::vector<bool>>& keeps) {
    std::vector<Words> all;
    for (const QString& m : meanings) all.push_back(Split(m));
    qsizetype common = all[0].size();
    for (const Words& w : all) {
        qsizetype p = 0;
        while (p < common && p < w.size() && w.w[p] == all[0].w[p]) ++p;
        common = p;
    }
    Run best{0, 0};
    qsizetype bestCost = -1;
    for (qsizetype a = 1; a < common; ++a)
        for (qsizetype b = a + 1; b <= common; ++b) {
            bool serves = true;
            for (std::size_t m = 0; m < all.size() && serves; ++m) {
                std::vector<bool> keep = keeps[m];
                keep.resize(all[m].size(), false);
                serves = CanLeaveOut(all[m], keep, a, b) && Saved(all[m], {a, b}) >= meanings[m].size() - kRoom;
            }
            const qsizetype c = serves ? Cost(all[0], {{a, b}}) : -1;
            if (serves && (bestCost < 0 || c < bestCost)) {
                bestCost = c;
                best = {a, b};
            }
        }
    QStringList out;
    for (const Words& w : all) out << (bestCost < 0 ? QString() : Render(w, {best}));
    return out;
}

QStringList BareWords(const QString& meaning) {
    QStringList bare;
    for (const QString& w : meaning.split(u' ')) bare << Bare(w);
    return bare;
}

// A meaning's words as compared, and those outside brackets with their places.
struct Skeleton {
    QStringList words, outside;
    std::vector<qsizetype> at;
};

Skeleton SkeletonOf(const QString& meaning) {
    const Words s = Split(meaning);
    Skeleton k;
    k.words = BareWords(meaning);
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s.depth[i] == 0 && !s.w[i].startsWith(u'(')) {
            k.outside << k.words[i];
            k.at.push_back(i);
        }
    return k;
}

// The words of an entry that tell it from the others of its list: its numbers, and the word where
// it parts from each other entry that begins alike; and where a group differs from the others of its two
// letters in the list (its family: a base group and its complements), when that difference fits the
// list with the first and the last word.
std::vector<bool> Telling(const QString& meaning, const QStringList& family, const QStringList& others) {
    const Words s = Split(meaning);
    const Skeleton own = SkeletonOf(meaning);
    std::vector<bool> keep(s.size(), false);
    // Numbers (a force, a count, a thickness) tell groups apart as well
    for (qsizetype i = 0; i < s.size() && !others.isEmpty(); ++i)
        keep[i] = std::any_of(s.w[i].begin(), s.w[i].end(), [](QChar c) { return c.isDigit(); });
    for (const QString& other : others) {
        const Skeleton b = SkeletonOf(other);
        // Where the words outside brackets part; where the words part when those are alike.
        const bool alike = own.outside == b.outside;
        const QStringList& x = alike ? own.words : own.outside;
        const QStringList& y = alike ? b.words : b.outside;
        if (x == y) continue;
        qsizetype p = 0;
        while (p < x.size() && p < y.size() && x[p] == y[p]) ++p;
        if (p < x.size()) keep[alike ? p : own.at[p]] = true;
    }
    if (family.size() < 2) return keep;
    std::vector<QStringList> all;
    for (const QString& m : family) all.push_back(BareWords(m));
    qsizetype shortest = s.size();
    for (const QStringList& b : all) shortest = std::min(shortest, b.size());
    qsizetype p = 0;
    while (p < shortest && std::all_of(all.begin(), all.end(), [&](const QStringList& b) { return b[p] == all[0][p]; }))
        ++p;
    qsizetype q = 0;
    while (q < shortest - p && std::all_of(all.begin(), all.end(), [&](const QStringList& b) {
               return b[b.size() - 1 - q] == all[0][all[0].size() - 1 - q];
           }))
        ++q;
    qsizetype from = p, to = s.size() - q;
    if (from >= to) return keep;
    // Brackets that end the meaning are left to the fitting when the difference has other words.
    if (to == s.size() && s.w[to - 1].back() != u'(') {
        qsizetype open = to - 1;
        while (open > from && s.depth[open] > 0) --open;
        if (open > from && s.depth[open] == 0 && s.w[open].startsWith(u'(') && s.depth[to] == 0) to = open;
    }
    // Shown with the first and the last word and their marks, does the difference fit?
    qsizetype width = s.Span(from, to);
    if (from > 0) width += s.w[0].size() + (from > 1 ? kMark.size() + 2 : 1);
    if (to < s.size()) width += s.w.back().size() + (to < s.size() - 1 ? kMark.size() + 2 : 1);
    if (width > kRoom) return keep;
    for (qsizetype i = from; i < to; ++i) keep[i] = true;
    return keep;
}

struct List {
    QString name;
    QStringList lines;
};

// Writes every entry of a list from its signal's meaning.
void Refit(List& list, const Section& s) {
    QMap<QString, QStringList> families;
    QStringList all;
    for (const QString& line : list.lines)
        if (IsEntry(line)) {
            families[CodeOf(line).left(2)] << s.meanings.value(CodeOf(line));
            all << s.meanings.value(CodeOf(line));
        }
    // A family whose wide meanings can all lose the same run of their common beginning
    QMap<QString, QStringList> codesToFit;
    for (const QString& line : list.lines)
        if (IsEntry(line) && s.meanings.value(CodeOf(line)).size() > kRoom)
            codesToFit[CodeOf(line).left(2)] << CodeOf(line);
    QMap<QString, QString> alike;  // code -> text
    for (auto it = codesToFit.cbegin(); it != codesToFit.cend(); ++it) {
        // Those that need about as much left out as the one that needs least: no entry loses much
        // more than it must for the family's sake.
        qsizetype least = -1;
        for (const QString& code : it.value())
            if (least < 0 || s.meanings.value(code).size() < least) least = s.meanings.value(code).size();
        QStringList codes, meanings;
        std::vector<std::vector<bool>> keeps;
        for (const QString& code : it.value()) {
            if (s.meanings.value(code).size() > least + kAlikeSlack) continue;
            codes << code;
            meanings << s.meanings.value(code);
            keeps.push_back(Telling(meanings.back(), families.value(it.key()), all));
        }
        if (codes.size() < 2) continue;
        const QStringList texts = FittedAlike(meanings, keeps);
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty()) alike.insert(codes[i], texts[i]);
    }
    QMap<QString, QString> seen;
    for (QString& line : list.lines) {
        if (!IsEntry(line)) continue;
        const QString code = CodeOf(line);
        const QString meaning = s.meanings.value(code);
        QString text = alike.value(code);
        if (text.isEmpty()) text = Fitted(meaning, Telling(meaning, families.value(code.left(2)), all));
        if (text.isEmpty()) text = Fitted(meaning, Telling(meaning, families.value(code.left(2)), {}));
        if (text.isEmpty()) {
            std::fprintf(stderr, "%s: %s does not fit the list, kept whole\n", qPrintable(list.name), qPrintable(code));
            text = meaning;
        }
        line = code.leftJustified(3) + QStringLiteral("  ") + text;
        if (seen.contains(text) && s.meanings.value(seen.value(text)) != meaning)
            std::fprintf(stderr, "%s: %s reads as %s\n", qPrintable(list.name), qPrintable(code),
                         qPrintable(seen.value(text)));
        seen.insert(text, code);
    }
}

// Drops the entries whose codes are gone; reports them.
void DropGone(QList<List>& lists, const Section& s) {
    for (List& list : lists) {
        QStringList out;
        for (const QString& line : list.lines) {
            if (IsEntry(line) && !s.meanings.contains(CodeOf(line))) {
                std::fprintf(stderr, "%s: %s dropped, it is no signal of its section\n", qPrintable(list.name),
                             qPrintable(CodeOf(line)));
                continue;
            }
            out.push_back(line);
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
        lists[list].lines.insert(at, code.leftJustified(3) + QStringLiteral("  "));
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
        DropGone(lists, s);
        if (part.complete) InsertMissing(lists, s);
        for (List& list : lists) Refit(list, s);
        for (const List& list : lists)
            if (!WriteLines(dir + list.name, list.lines)) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(list.name));
                return 1;
            }
    }
    return 0;
}
