/*
 * Checks the name search and the two orderings of MemberOrder on short hand-made lists. Member
 * carries the fields that the calls work with. Names cuts a result down to its names, so one
 * comparison covers both who came back and in what order.
 */
#include "guilds/duels/MemberOrder.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using MemberOrderTest = CoreTest;

struct Member {
    std::string name;
    bool isParticipating = false;
    int role = 3;
    int level = 1;
    int photosAdded = 0;
};

std::vector<std::string> Names(const std::vector<Member>& members) {
    std::vector<std::string> names;
    for (const Member& member : members) names.push_back(member.name);
    return names;
}

TEST_F(MemberOrderTest, ASearchFindsNamesThatBeginWithTheLettersInAnyCase) {
    const std::vector<Member> members{{"Anna"}, {"Joanna"}, {"ANDREA"}, {"Élodie"}, {"Mia"}};
    EXPECT_EQ(Names(MemberOrder::Search(members, "aN")), (std::vector<std::string>{"Anna", "ANDREA"}));
    // The capital in "Élodie" has to match a small é, so ignoring case must reach beyond the plain
    // English letters.
    EXPECT_EQ(Names(MemberOrder::Search(members, "éL")), (std::vector<std::string>{"Élodie"}));
    EXPECT_TRUE(MemberOrder::Search(members, "zz").empty());
    EXPECT_EQ(MemberOrder::Search(members, "").size(), members.size());
}

TEST_F(MemberOrderTest, ParticipantsComeFirstThenRankThenLevelAndEqualsKeepTheirOrder) {
    // Participants d, f and b lead: d has role 2 against 3, and f beats b by level 9 to 5. Of the
    // rest, a has role 1, while c and e tie on everything and keep their order.
    const std::vector<Member> members{{"a", false, 1, 10}, {"b", true, 3, 5},   {"c", false, 3, 20},
                                      {"d", true, 2, 1},   {"e", false, 3, 20}, {"f", true, 3, 9}};
    EXPECT_EQ(Names(MemberOrder::ParticipantsFirst(members)), (std::vector<std::string>{"d", "f", "b", "a", "c", "e"}));
}

TEST_F(MemberOrderTest, TheAlbumListsMostPhotosFirst) {
    const std::vector<Member> members{{"a", false, 3, 1, 3}, {"b", false, 3, 1, 5}, {"c", false, 3, 1, 3}};
    EXPECT_EQ(Names(MemberOrder::MostPhotosFirst(members)), (std::vector<std::string>{"b", "a", "c"}));
}

} // namespace
} // namespace velmora
