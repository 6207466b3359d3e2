// A whole table in the code-book window's output box: read, converted, shown and
// painted. The largest table of the code book, a table of 2000 items, and files no
// code book holds: one line of a megabyte, a file at the reading limit of empty items
// or of empty lines.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Form1.h"
#include "codebook.h"
#include "offscreen.h"
#include "runtime/system/cp1251.h"
#include "runtime/system/files.h"
#include "runtime/system/lines.h"

namespace {

// A program folder of the benchmark's own with the table as tabl1.txt and the same
// bytes as 1bukva.txt.
class Folder {
public:
    explicit Folder(const QByteArray& table) {
        QDir().mkpath(dir_.filePath(QStringLiteral("Data")));
        for (const char* name : {"Data/tabl1.txt", "Data/1bukva.txt"}) {
            QFile f(dir_.filePath(QLatin1String(name)));
            f.open(QIODevice::WriteOnly);
            f.write(table);
        }
        rt::SetAppPath(dir_.path());
    }
    ~Folder() { rt::SetAppPath(QString()); }

private:
    QTemporaryDir dir_;
};

// 2000 items of the lengths and kinds of the real tables: plain, quoted with a comma,
// an empty line now and then; windows-1251 with CR LF.
QByteArray LargeTable() {
    QString text = QStringLiteral("Таблица дополнений\r\n");
    for (int k = 1; k < 2000; ++k) {
        if (k % 50 == 0) text += QStringLiteral("\r\n");
        else if (k % 7 == 0) text += QStringLiteral("\"%1 - Судно, которое оставалось бы возле меня\"\r\n").arg(k);
        else text += QStringLiteral("%1 - Водоотливные средства и помощь%2").arg(k).arg(k % 3 ? "\r\n" : ",");
    }
    return rt::ToCp1251(text);
}

// The largest table file of the code book beside the built program.
QByteArray LargestCodeBookTable() {
    QByteArray largest;
    for (const char* name : codebook::kTableFiles) {
        QFile f(QStringLiteral(SUITE_DIR "/prog/Data/") + QLatin1String(name));
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray bytes = f.readAll();
            if (bytes.size() > largest.size()) largest = bytes;
        }
    }
    return largest;
}

void Show(benchmark::State& state, const QByteArray& table, rt::CommandButton zeltan::Form1::*button) {
    if (table.isEmpty()) {
        state.SkipWithError("no table file");
        return;
    }
    Folder folder(table);
    zeltan::Form1& f = rt::form<zeltan::Form1>();
    for (auto _ : state) {
        (f.*button).Press();
        f.Text1.viewport()->repaint();
    }
    state.counters["lines"] = static_cast<double>(f.Text1.blockCount() - 1);
}

void ShowTable(benchmark::State& state, const QByteArray& table) { Show(state, table, &zeltan::Form1::Command4); }
void ListOneLetter(benchmark::State& state, const QByteArray& file) { Show(state, file, &zeltan::Form1::Command1); }

void BM_ShowLargestCodeBookTable(benchmark::State& state) { ShowTable(state, LargestCodeBookTable()); }
BENCHMARK(BM_ShowLargestCodeBookTable)->Unit(benchmark::kMillisecond);

void BM_ShowTableOf2000Items(benchmark::State& state) { ShowTable(state, LargeTable()); }
BENCHMARK(BM_ShowTableOf2000Items)->Unit(benchmark::kMillisecond);

void BM_ShowTableOfAMegabyteLine(benchmark::State& state) { ShowTable(state, QByteArray(1 << 20, 'x')); }
BENCHMARK(BM_ShowTableOfAMegabyteLine)->Unit(benchmark::kMillisecond);

void BM_ListOneLetterOfAMegabyteLine(benchmark::State& state) { ListOneLetter(state, QByteArray(1 << 20, 'x')); }
BENCHMARK(BM_ListOneLetterOfAMegabyteLine)->Unit(benchmark::kMillisecond);

void BM_ShowTableOfEmptyItemsToTheLimit(benchmark::State& state) {
    ShowTable(state, QByteArray(int(rt::kMaxTextFileBytes), ','));
}
BENCHMARK(BM_ShowTableOfEmptyItemsToTheLimit)->Unit(benchmark::kMillisecond);

void BM_ListOneLetterOfEmptyLinesToTheLimit(benchmark::State& state) {
    ListOneLetter(state, QByteArray(int(rt::kMaxTextFileBytes), '\n'));
}
BENCHMARK(BM_ListOneLetterOfEmptyLinesToTheLimit)->Unit(benchmark::kMillisecond);

// Lines of a given length up to the reading limit.
QByteArray LinesToTheLimit(int length) {
    QByteArray line(length, 'x');
    line += "\r\n";
    QByteArray all;
    while (all.size() + line.size() <= int(rt::kMaxTextFileBytes)) all += line;
    return all;
}

void BM_ListOneLetterOfLinesToTheLimit(benchmark::State& state) {
    ListOneLetter(state, LinesToTheLimit(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ListOneLetterOfLinesToTheLimit)->Arg(80)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunFormBenchmarks(argc, argv, [] { rt::form<zeltan::Form1>().Show(); });
}
