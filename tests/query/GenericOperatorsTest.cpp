/*
 * Checks that the generic operators follow the arithmetic of their operand types, such as wrapping
 * and NaN, and refuse unsupported types when called.
 */
#include "query/GenericOperators.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mora::Linq {
namespace {

using Operators = GenericOperators;

TEST(GenericOperators, UseTheArithmeticOfTheType) {
    EXPECT_EQ(Operators::Add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(Operators::Add<std::int64_t>(INT64_MIN, -1), INT64_MAX);
    // 200 + 100 is 300, which wraps to 300 - 256 = 44.
    EXPECT_EQ(Operators::Add<std::uint8_t>(200, 100), 44);
    EXPECT_TRUE(Operators::GreaterThan(UINT32_MAX, 1u));
    EXPECT_TRUE(Operators::LessThan(-1, 1));
    EXPECT_FALSE(Operators::GreaterThan(NAN, 1.f) || Operators::LessThan(NAN, 1.f) || Operators::Equals(NAN, NAN));
    EXPECT_TRUE(Operators::Equals(0.0, -0.0));
    EXPECT_EQ(Operators::Divide(7, 2.0), 3.5);
    EXPECT_EQ(Operators::Divide(1, 0.0), INFINITY);
    // 1e39 is beyond a float, so the division must run in double before its result is narrowed.
    EXPECT_EQ(Operators::DivideFloat(1e39, 10.f), 1e38f);
    // Rounded straight to a float, this number would go up.
    EXPECT_EQ(Operators::DivideFloat((1ull << 63) + (1ull << 39) + 1, 1.f), 0x1p63f);
}

TEST(GenericOperators, RefuseOtherTypesAtTheCall) {
    // These calls compile; the refusal comes at run time.
    void (*const calls[])() = {
        [] { Operators::Add(Decimal(), Decimal()); },
        [] { Operators::GreaterThan('a', 'b'); },
        [] { Operators::Equals(true, true); },
        [] { Operators::LessThan(Decimal(), Decimal()); },
        [] { Operators::Divide('a', 1); },
        [] { Operators::DivideFloat(true, 1); },
    };
    for (const auto call : calls) {
        try {
            call();
            ADD_FAILURE() << "No error was raised";
        } catch (const NotSupportedError& error) {
            EXPECT_STREQ(error.what(), "Nope");
        }
    }
}

}
}
