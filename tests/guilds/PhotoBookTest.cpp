/*
 * Checks when the photo book opens and how PhotoBookRules::Parse turns an answer into a book. The
 * parsing tests pass literal JSON with a flag and a number, and the last case shows that these two
 * decide whether the answer's lady cooldown is taken.
 */
#include "guilds/photobook/PhotoBookRules.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using PhotoBookTest = CoreTest;

TEST_F(PhotoBookTest, TheBookOpensForALevel30ClubWithALevel15President) {
    EXPECT_TRUE(PhotoBookRules::IsOpenFor(30, 15));
    EXPECT_FALSE(PhotoBookRules::IsOpenFor(29, 15));
    EXPECT_FALSE(PhotoBookRules::IsOpenFor(30, 14));
}

TEST_F(PhotoBookTest, OnlyMembersWithPhotosTakePartAndTheirPhotosAddUp) {
    const auto book = PhotoBookRules::Parse(Json::Parse(R"({"finished": false, "lady_cooldown_time_left": 90,
        "member_list": {"1": {"lady_id": "1", "lady_name": "Ann", "positions": [1, 2, 3], "role": "VicePresident"},
                        "2": {"lady_id": "2", "lady_name": "Bea", "positions": [], "role": "3"},
                        "3": {"lady_id": "3", "lady_name": "Cy &amp; Co", "positions": [1, 2, 3, 4, 5], "role": "1"}}})"),
                                            true, 0);
    // Bea has no positions and drops out, which leaves 3 + 5 = 8 photos. The ASSERT ends the test
    // here if the count is wrong, before the indexing below could run past the end.
    ASSERT_EQ(book.participants.size(), 2u);
    EXPECT_EQ(book.currentNumberOfPhotos, 8);
    EXPECT_EQ(book.participants[0].role, MemberRole::VicePresident);
    // A role may come as a word or as a number in text.
    EXPECT_EQ(book.participants[1].role, MemberRole::President);
    EXPECT_EQ(book.participants[1].name, "Cy & Co");
    EXPECT_EQ(book.ladyCooldownTimeLeft, 90);
    EXPECT_FALSE(book.isFinished);
}

TEST_F(PhotoBookTest, AFinishedAlbumNeedsTimeToTheNextAndAnotherLadysUpdateKeepsHerRest) {
    EXPECT_FALSE(PhotoBookRules::Parse(Json::Parse(R"({"finished": true})"), true, 0).isFinished);
    const auto finished =
        PhotoBookRules::Parse(Json::Parse(R"({"finished": true, "time_until_active": 5, "show_cooldown_time_left": 600,
                        "rewards": {"dollars": "2500", "emeralds": 4}})"),
                              true, 0);
    EXPECT_TRUE(finished.isFinished);
    // The time left is the 600 of the show cooldown, not the 5 of time_until_active.
    EXPECT_EQ(finished.eventTimeLeft, 600);
    EXPECT_EQ(finished.dollarsRewardAmount, 2500);
    // With the flag false, the 0 in the answer gives way to the 75 passed in.
    const auto other = PhotoBookRules::Parse(Json::Parse(R"({"lady_cooldown_time_left": 0})"), false, 75);
    EXPECT_EQ(other.ladyCooldownTimeLeft, 75);
}

} // namespace
} // namespace velmora
