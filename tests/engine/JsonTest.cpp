/*
 * Checks that parse and type errors tell where they happened, down to the array index, and that a
 * dump keeps member order.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(JsonTest, ErrorsNameTheFileAndTheEntry) {
    // The second price exceeds the largest 32-bit int, 2147483647, so reading it as an int must
    // fail instead of wrapping.
    const Json table = Json::Parse(R"({"skins": [{"price": 1}, {"price": 3000000000}]})", "skins.json");
    EXPECT_EQ(table["skins"].Items()[0]["price"].As<int>(), 1);
    EXPECT_THAT([&] { table["skins"].Items()[1].Get("price", 0); },
                ThrowsMessage<JsonError>("skins.json: skins[1].price: expected a whole number"));
    EXPECT_THAT([&] { table["skins"].Items()[0]["id"]; },
                ThrowsMessage<JsonError>("skins.json: skins[0]: \"id\" is missing"));
    // One text ends too early; the other nests 100,000 arrays and must end in a JsonError, not a
    // stack overflow.
    for (const std::string& text : {std::string("{\"a\": "), std::string(100'000, '[')}) {
        EXPECT_THAT([&] { Json::Parse(text, "bad.json"); }, ThrowsMessage<JsonError>(StartsWith("bad.json: ")));
    }
}

TEST(JsonTest, DumpsMembersInOrderOnOneLine) {
    EXPECT_EQ(Json::Object({{"z", 0.2f}, {"a", Json::Array{true, "x\n", Json()}}}).Dump(),
              R"({"z":0.2,"a":[true,"x\n",null]})");
}

}
