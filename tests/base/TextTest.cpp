/*
 * Pins hashes, Base64, URL escaping and enum names to fixed values. The checksum values matter
 * beyond the code, since stored sums are compared with them.
 */
#include <gtest/gtest.h>

#include "base/EnumNames.h"
#include "base/Hashes.h"

namespace velmora {

TEST(Hashes, MatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64(Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(FromBase64("YQ=="), "a");
    EXPECT_FALSE(FromBase64("Y!=="));
}

// The sums are kept in files that outlive a version of the game.
TEST(Hashes, ChecksumsStayAsTheyWereAndAddUpByWords) {
    const auto bytesOf = [](std::string_view text) {
        return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    EXPECT_EQ(Checksum().sum, 1u);
    EXPECT_EQ(Checksum().Add(bytesOf("velmora pictures!")).sum, 0xa97648af4ff34891u);
    // The first piece is 16 bytes long and one byte is left over; added in two steps, they must
    // give the same sum as the 17 bytes at once.
    EXPECT_EQ(Checksum().Add(bytesOf("velmora pictures")).Add(bytesOf("!")).sum, 0xa97648af4ff34891u);
    EXPECT_NE(Checksum().Add(bytesOf("velmora pictures?")).sum, 0xa97648af4ff34891u);
}

TEST(Strings, EscapesWhatCouldChangeAUrl) {
    // "é" is escaped byte by byte, as C3 and A9.
    EXPECT_EQ(EscapeForUrl("a-Z9 &/é"), "a-Z9%20%26%2F%C3%A9");
}

TEST(EnumNames, KnowsMembersAndGaps) {
    // The gap leaves 1 and 2 without a member.
    enum class Side { Left, TopRight = 3 };
    EXPECT_EQ(EnumName(Side::TopRight), "TopRight");
    EXPECT_EQ(EnumName(static_cast<Side>(1)), "");
    EXPECT_EQ(ParseEnum<Side>("topright"), Side::TopRight);
    EXPECT_FALSE(ParseEnum<Side>(""));
}

} // namespace velmora
