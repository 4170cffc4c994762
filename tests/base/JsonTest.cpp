/*
 * Checks that parsed JSON keeps its order, that typed reads convert or fall back as expected, and
 * that unusable text gives an absent value instead of an exception.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

namespace velmora {

TEST(Json, KeepsMemberOrderThroughARoundTrip) {
    // The keys "9" and "2" are out of order on purpose, since a sorted container would swap them.
    const std::string text = R"({"9":1,"2":[true,null,1.5],"a":{"é\"":"x"}})";
    EXPECT_EQ(Json::Parse(text).Serialize(), text);
}

TEST(Json, TellsAbsentNullAndFalseApart) {
    const Json answer = Json::Parse(R"({"null":null,"false":false})");
    EXPECT_TRUE(answer["other"]["deeper"].IsAbsent());
    EXPECT_TRUE(answer["null"].IsNull());
    EXPECT_EQ(answer["false"].Text(), "False");
    EXPECT_TRUE(answer.TryGetBool("other", true));
    // The fallback is for a missing member. A null that is present reads as false, even with true
    // as the fallback.
    EXPECT_FALSE(answer.TryGetBool("null", true));
}

TEST(Json, ReadsNumbersByTheirText) {
    const Json answer =
        Json::Parse(R"({"a":" +42 ","b":"12.0","c":"1,5","d":3000000000,"e":"1","f":"TRUE","g":" true"})");
    EXPECT_EQ(answer.TryGetInt("a"), 42);
    EXPECT_EQ(answer.TryGetInt("b", -1), -1);
    EXPECT_EQ(answer.TryGetFloat("c"), 1.5f);
    // 3000000000 is above the int limit of 2147483647, so the fallback comes back, while the long
    // read succeeds.
    EXPECT_EQ(answer.TryGetInt("d", -1), -1);
    EXPECT_EQ(answer.TryGetLong("d"), 3'000'000'000);
    EXPECT_FALSE(answer.TryGetBool("e"));
    EXPECT_TRUE(answer.TryGetBool("f"));
    EXPECT_FALSE(answer.TryGetBool("g", true)) << "only the very word";
    // AsInt throws on the same "12.0" for which TryGetInt returned its fallback.
    EXPECT_THROW(answer["b"].AsInt(), JsonError);
    EXPECT_THROW(answer.At("z"), JsonError);
}

TEST(Json, ReadsDates) {
    const Json answer = Json::Parse(R"({"a":"1970-01-02 00:00:05","b":"1970-01-02T01:00:05+01:00","c":"soon"})");
    // One day and five seconds: 86400 + 5. The second text is an hour later at +01:00, so it names
    // the same moment.
    EXPECT_EQ(answer.TryGetDateTime("a").time_since_epoch().count(), 86405);
    EXPECT_EQ(answer.TryGetDateTime("b"), answer.TryGetDateTime("a"));
    EXPECT_FALSE(answer.TryGetDateTimeNullable("c"));
}

TEST(Json, TakesBareValuesAndRefusesWhatIsNotJson) {
    EXPECT_EQ(Json::Parse("7").AsInt(), 7);
    EXPECT_EQ(Json::Parse("[1,2]").Size(), 2u);
    // The 500 nested arrays are well formed, but refused for their depth.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("<html>"),
                                    std::string(500, '[') + std::string(500, ']')}) {
        EXPECT_TRUE(Json::Parse(text).IsAbsent()) << text;
    }
}

} // namespace velmora
