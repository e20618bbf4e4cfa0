/*
 * Pins how JSON is written, with members in insertion order and floats in short form, and how
 * ParseJson refuses bad text: by a discarded value, not an exception.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

using tamzo::Engine::Json;

TEST(Json, KeepsMemberOrderAndWritesShortSinglePrecisionFloats)
{
    Json record;
    record["Zeta"] = 0.8F;
    record["Alpha"] = 100;
    record["Mid"] = -2.5F;
    EXPECT_EQ(record.dump(), R"({"Zeta":0.8,"Alpha":100,"Mid":-2.5})");
    EXPECT_EQ(Json::parse(record.dump()).dump(), record.dump());
}

TEST(Json, OutsideTextThatIsMalformedOrNestedTooDeeplyIsRefusedWithoutThrowing)
{
    using tamzo::Engine::ParseJson;
    // The brackets balance, so depth alone is the reason to refuse.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A valid member follows the deep part; the whole text must still be refused.
    const std::string deepThenMore
        = "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"b\":1}";
    for (const std::string& text : {deep, deepThenMore, std::string("{\"a\":"), std::string("nonsense")})
        EXPECT_TRUE(ParseJson(text).is_discarded()) << text.substr(0, 20);
    const auto fine = ParseJson(std::string(R"({"a":[[1]],"b":2})"));
    ASSERT_FALSE(fine.is_discarded());
    EXPECT_EQ(fine["b"], 2);
}
