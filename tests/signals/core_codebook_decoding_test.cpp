// Every signal of the code book, as the program reads it from its run-time folder,
// goes through the look-up its flag boxes run and must show the meaning on its own line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codebook.h"
#include "flags.h"

namespace {

std::string DataPath(const char* name) {
    return std::string(SUITE_DIR) + "/prog/Data/" + name;
}

// The entry of the letter list (Combo2 to Combo6) whose text is the character, as a
// pick would give it; empty when no flag carries it.
std::string LetterEntry(char c) {
    for (const flags::Flag& f : flags::kFlags)
        if (std::string(f.letterEntry) == std::string(1, c)) return f.letterEntry;
    return {};
}

// The key the boxes join for a code: one letter-list entry per character.
std::string PickedKey(const std::string& code) {
    std::string key;
    for (char c : code) key += LetterEntry(c);
    return key;
}

struct Signal {
    int line;          // 1-based
    std::string code;  // trimmed columns 1 to 3
    std::string text;  // the whole line
};

std::vector<Signal> SignalsOf(const std::string& path) {
    std::vector<Signal> out;
    const std::vector<std::string> lines = codebook::ReadLines(path).pieces;
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back({int(i) + 1, codebook::LineCode(lines[i]), lines[i]});
    return out;
}

std::string Where(const char* file, const Signal& s) {
    std::ostringstream out;
    out << file << ':' << s.line << " (" << s.code << ')';
    return out.str();
}

// The run-time folder is built with the programs only.
class CodeBookDecoding : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef CODEBOOK_BUILT
        GTEST_SKIP() << "the code book is built into the run-time folder with the programs (SUITE_GUI)";
#endif
    }
};

}  // namespace

TEST_F(CodeBookDecoding, EveryGeneralSignalShowsItsOwnMeaningThroughItsLookUp) {
    const std::string path = DataPath(codebook::kGeneralFile);
    const std::vector<Signal> signals = SignalsOf(path);
    ASSERT_FALSE(signals.empty()) << path << ": no lines";
    for (const Signal& s : signals) {
        const std::string key = PickedKey(s.code);
        ASSERT_EQ(key, s.code) << Where(codebook::kGeneralFile, s) << ": a character is no flag of the letter list";
        // Columns 6 on: what both look-ups show of a line laid out as stored
        const std::string meaning = s.text.substr(5);
        if (key.size() == 2) {
            const auto found = codebook::FindTwoLetterLine(path, key).line;
            ASSERT_TRUE(found) << Where(codebook::kGeneralFile, s) << ": the two-letter look-up finds nothing";
            EXPECT_EQ(*found, s.text) << Where(codebook::kGeneralFile, s) << ": another line is found first";
            EXPECT_EQ(codebook::TwoLetterMeaning(*found, key.size()), meaning)
                << Where(codebook::kGeneralFile, s);
        } else {
            const auto found = codebook::FindThreeCharLine(path, key, codebook::kGeneralLines).line;
            ASSERT_TRUE(found) << Where(codebook::kGeneralFile, s) << ": the three-character look-up finds nothing";
            EXPECT_EQ(*found, s.text) << Where(codebook::kGeneralFile, s) << ": another line is found first";
            EXPECT_EQ(codebook::ThreeCharMeaning(*found), meaning) << Where(codebook::kGeneralFile, s);
        }
    }
}

TEST_F(CodeBookDecoding, EveryMedicalSignalShowsItsOwnMeaningThroughTheMedicalLookUp) {
    const std::string path = DataPath(codebook::kMedicalFile);
    const std::vector<Signal> signals = SignalsOf(path);
    ASSERT_FALSE(signals.empty()) << path << ": no lines";
    for (const Signal& s : signals) {
        const std::string key = PickedKey(s.code);
        ASSERT_EQ(key.size(), 3u) << Where(codebook::kMedicalFile, s) << ": not three flags of the letter list";
        const auto found = codebook::FindThreeCharLine(path, key, codebook::kMedicalLines).line;
        ASSERT_TRUE(found) << Where(codebook::kMedicalFile, s) << ": the medical look-up finds nothing";
        EXPECT_EQ(*found, s.text) << Where(codebook::kMedicalFile, s) << ": another line is found first";
        EXPECT_EQ(codebook::ThreeCharMeaning(*found), s.text.substr(5)) << Where(codebook::kMedicalFile, s);
    }
}

TEST_F(CodeBookDecoding, EveryLetterFlagShowsItsOwnOneLetterMeaning) {
    const std::string path = DataPath(codebook::kOneLetterFile);
    const std::vector<std::string> lines = codebook::ReadLines(path).pieces;
    for (int i = 0; i < flags::kLetterCount; ++i) {
        const std::string name = flags::kFlags[i].oneLetterEntry;
        // Its own line: the one of the first 26 that holds the name as its first word
        std::string own;
        for (int n = 0; n < codebook::kOneLetterLines && n < int(lines.size()); ++n)
            if (lines[n].compare(0, name.size() + 1, name + ' ') == 0) own = lines[n];
        ASSERT_FALSE(own.empty()) << name << ": no line of its own among the first 26";
        const auto found = codebook::FindOneLetterLine(path, name).line;
        ASSERT_TRUE(found) << name << ": the one-letter look-up finds nothing";
        EXPECT_EQ(codebook::OneLetterMeaning(*found, name.size()), codebook::OneLetterMeaning(own, name.size()))
            << name << ": another line is found first";
        EXPECT_FALSE(codebook::OneLetterMeaning(*found, name.size()).empty()) << name << ": no meaning";
    }
}
