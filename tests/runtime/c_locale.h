#pragma once
// Runs a test with the C library set to a locale, as the application sets it from the
// user's environment: the locales of users whose numbers take a decimal comma, and "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace rt_test {

inline const char* const kCLocales[] = {"C", "ru_RU.UTF-8", "de_DE.UTF-8"};

class UnderCLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << GetParam() << " is not installed (.ci/setup builds it)";
        if (std::strcmp(GetParam(), "C") != 0) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

}  // namespace rt_test
