// The items of a table file, rule by rule, on a fixture that shows each rule.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "codebook.h"
#include "table_items_fixture.h"

using namespace signals_test;

namespace {

std::vector<std::string> Bytes(const QStringList& items) {
    std::vector<std::string> v;
    for (const QString& s : items) v.push_back(rt::ToCp1251(s).toStdString());
    return v;
}

TEST(TableItems, EachRuleOnItsLine) {
    const QStringList lines = TableFixtureLines();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(TableItemRules().size()));
    for (const TableItemRule& r : TableItemRules()) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(codebook::SplitTableItems(rt::ToCp1251(lines[r.line - 1]).toStdString()), Bytes(r.items));
    }
}

TEST(TableItems, TheWholeFileInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabl1.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cp1251Bytes(TableFixtureLines()));
    f.close();
    EXPECT_EQ(codebook::ReadTableItems(QFile::encodeName(path).toStdString()).pieces, Bytes(TableFixtureItems()));
}

}  // namespace
