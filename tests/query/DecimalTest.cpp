/*
 * Checks decimal arithmetic, comparison, hashing and parsing at the edges of the type's range and
 * precision. The arithmetic cases are rows of text that are parsed, combined and compared as text
 * again, so that a result's scale counts as well as its value. Comparison and hashing, by
 * contrast, must ignore scale, and parsing must refuse what it can't hold or read.
 */
#include "query/Decimal.h"

#include "query/Errors.h"

#include <gtest/gtest.h>

namespace Mora::Linq {
namespace {

// The results were computed in exact rational arithmetic and rounded half to even.
TEST(Decimal, AddsAndDividesToTheNearestValue) {
    // The largest value is 2^96 - 1, an odd number. Adding 0.5 makes a tie that goes to the even
    // 2^96, which doesn't fit, hence overflow; from 2^96 - 2 the same tie goes back down to the
    // even start.
    const struct {
        const char* a;
        char operation;
        const char* b;
        std::string result;
    } cases[] = {
        {"1.50", '+', "-2.5", "-1.00"},
        {"-1.0", '+', "1", "0.0"},
        {"18446744073709551615", '+', "1", "18446744073709551616"},
        {"79228162514264337593543950335", '+', "1", "overflow"},
        {"-79228162514264337593543950335", '+', "-1", "overflow"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '+', "0.5", "overflow"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950334", '+', "0.5000000000000000000000000001", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '+', "-0.0000000000000000000000000001", "79228162514264337593543950335"},
        {"7.9228162514264337593543950335", '+', "0.0000000000000000000000000001", "7.922816251426433759354395034"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"1.00", '/', "4", "0.25"},
        {"1", '/', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {"8", '/', "0.0000000000000000000000000001", "overflow"},
        {"0.0000000000000000000000000001", '/', "2", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000005", '/', "-2", "-0.0000000000000000000000000002"},
        {"79228162514264337593543950335", '/', "2", "39614081257132168796771975168"},
        {"79228162514264337593543950333", '/', "2", "39614081257132168796771975166"},
        {"79228162514264337593543950335", '/', "0.9", "overflow"},
        {"79228162514264337593543950335", '/', "79228162514264337593543950335", "1"},
        {"1", '/', "79228162514264337593543950335", "0.0000000000000000000000000000"},
        {"79228162514264337593543950335", '/', "7.9228162514264337593543950335", "10000000000000000000000000000"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.a) + test.operation + test.b);
        const Decimal a = Decimal::Parse(test.a);
        const Decimal b = Decimal::Parse(test.b);
        try {
            // A row that expects overflow but gets a number fails here, since the number's text
            // isn't "overflow".
            EXPECT_EQ((test.operation == '+' ? a + b : a / b).ToString(), test.result);
        } catch (const OverflowError&) {
            EXPECT_EQ("overflow", test.result);
        }
    }
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
}

TEST(Decimal, ComparesAndHashesByValue) {
    // The values rise strictly, so comparing two of them must give the same order as comparing
    // their positions.
    const Decimal rising[] = {Decimal::MinValue(), -2, Decimal::Parse("-1.5"), 0, Decimal(1) / 3, Decimal::MaxValue()};
    for (std::size_t i = 0; i < std::size(rising); ++i) {
        for (std::size_t j = 0; j < std::size(rising); ++j) {
            EXPECT_TRUE((rising[i] <=> rising[j]) == (i <=> j)) << i << " and " << j;
        }
    }
    EXPECT_TRUE(Decimal::Parse("-0.0") == 0);
    // Equal values of different scale must share a hash, or a hashed lookup would tell 1.00 from
    // 1.
    EXPECT_EQ(Decimal::Parse("1.00").Hash(), Decimal(1).Hash());
}

TEST(Decimal, ConvertsExactlyOrNotAtAll) {
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it can't be had by negating the
    // number as an int64.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowError);
    // A point needs digits on both sides, and exponents aren't read.
    for (const char* text : {"", "-", "1.", ".5", "1.2.3", "1e5"}) {
        EXPECT_THROW(Decimal::Parse(text), std::invalid_argument) << text;
    }
}

}
}
