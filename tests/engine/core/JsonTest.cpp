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
