// The integer rule of dialog data exchange, case by case.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialog/exchange_numbers.h"

namespace {

using gdisuite::framework::ReadExchangeInt;
using gdisuite::framework::ReadExchangeUInt;

// An empty expected value means that the text is refused, which differs from reading 0.
struct IntCase {
    std::string text;
    std::optional<int> expected;
};

class ExchangeIntTable : public ::testing::TestWithParam<IntCase> {};

TEST_P(ExchangeIntTable, ReadsAsTheFrameworkDoes) {
    const IntCase& c = GetParam();
    EXPECT_EQ(ReadExchangeInt(c.text), c.expected) << '"' << c.text << '"';
}

// Reading stops after 31 characters: "junk" behind these digits goes unseen, while the "a" of
// "12a" refuses the text. Likewise 30 blanks leave room for the 5 of "5x", and 31 blanks leave
// nothing to read.
const std::string k31Digits = "1234567890123456789012345678901";  // 31 characters

// A zero is accepted only unsigned and with nothing but blanks after it, so "000" gives 0 but "-0"
// and "0 junk" are refused. Values out of range clamp to the nearest limit. The lowest int is
// written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeIntTable,
    ::testing::Values(IntCase{"7", 7}, IntCase{"  7  ", 7}, IntCase{"\t7\t", 7}, IntCase{" \t-7 \t", -7},
                      IntCase{"+7", 7}, IntCase{"-0", std::nullopt}, IntCase{"+0", std::nullopt}, IntCase{"0", 0},
                      IntCase{"  0 ", 0}, IntCase{"007", 7}, IntCase{"-007", -7}, IntCase{"12a", std::nullopt},
                      IntCase{"a12", std::nullopt}, IntCase{"1 2", std::nullopt}, IntCase{"", std::nullopt},
                      IntCase{"   ", std::nullopt}, IntCase{"- 5", std::nullopt}, IntCase{"0x10", std::nullopt},
                      IntCase{"2147483647", 2147483647}, IntCase{"2147483648", 2147483647},
                      IntCase{"-2147483648", -2147483647 - 1}, IntCase{"-2147483649", -2147483647 - 1},
                      IntCase{std::string(40, '9'), 2147483647}, IntCase{"-" + std::string(40, '9'), -2147483647 - 1},
                      IntCase{k31Digits + "junk", 2147483647}, IntCase{"                              5x", 5},
                      IntCase{"                               5", std::nullopt}, IntCase{"000", 0},
                      IntCase{"0 junk", std::nullopt}));

// The same result comes about in two ways: 4294967296 is one too large and clamps to 4294967295,
// while "-1" wraps round to it.
TEST(ExchangeUInt, WrapsAndClampsAsTheCLibrary) {
    EXPECT_EQ(ReadExchangeUInt("4294967295"), 4294967295u);
    EXPECT_EQ(ReadExchangeUInt("4294967296"), 4294967295u);
    EXPECT_EQ(ReadExchangeUInt("-1"), 4294967295u);
    EXPECT_EQ(ReadExchangeUInt("-0"), std::nullopt);
    EXPECT_EQ(ReadExchangeUInt(" 12 "), 12u);
}

}  // namespace
