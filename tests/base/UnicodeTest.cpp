/*
 * Checks conversion between UTF-8 and UTF-32, and lengths counted in UTF-16 units.
 */
#include "base/Unicode.h"

#include <gtest/gtest.h>

namespace velmora {

TEST(Unicode, ConvertsBothWaysAndReplacesMalformedBytes) {
    EXPECT_EQ(ToUtf32("aé€💃"), U"aé€💃");
    EXPECT_EQ(ToUtf8(U"aé€💃"), "aé€💃");
    for (const char* broken : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const std::string text = broken;
        // Malformed input gives one replacement character for each byte, and the "z" after it
        // survives.
        EXPECT_EQ(ToUtf32(text + "z"), std::u32string(text.size(), U'\uFFFD') + U"z");
    }
}

TEST(Unicode, CountsUtf16UnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Length("é💃x"), 4);
    EXPECT_EQ(Utf16Prefix("é💃x", 2), "é");
    // "💃" takes two units, so it fits from 3 on.
    EXPECT_EQ(Utf16Prefix("é💃x", 3), "é💃");
    EXPECT_EQ(Utf16Prefix("é💃x", 9), "é💃x");
    EXPECT_EQ(ToUpperLetter(U'я'), U'Я');
}

} // namespace velmora
