#pragma once

#include <string>
#include <vector>

#include "base/Dates.h"
#include "base/Json.h"

namespace velmora {

/// One mailbox message of any category, as "messages/get/all/by/type" lists it, and what the mailbox learns of it
/// later: its measured height, whether it was read or reported, and the sender's connection after an action.
struct MessageData {
    /// The category; its number is the "type" of the list route.
    enum class MessageType {
        Personal = 1,
        Notifications = 2,
        Payments = 3,
        Duels = 4,
        PopupMessages = 5,
        Clubs = 6,
        Outbox = 9,
        Announcements = 10,
    };

    /// The sender's connection to the player, numbered as the connection routes number it.
    enum class ConnectionType { Friend = 0, Opponent = 1, Ignore = 2, None = 3 };

    /// The other side of a duel report.
    enum class OpponentType { Player = 1, Bot = 2, Supermodel = 3, Boss = 4 };

    /// The kind of a notification or a club message, numbered by the server.
    enum class MessageSubType {
        None = -1,
        ClubMessage = 0,
        ClubInvitation = 7,
        ClubApplication = 8,
        NotificationWorkFinished = 11,
        NotificationLadyPodiumtWon = 12,
        NotificationApartmentContestWon = 13,
        NotificationFTVPodiumWon = 14,
        NotificationLevelUp = 15,
        NotificationBoyfriendBreakup = 16,
        NotificationWelcomeMessage = 17,
        NotificationAchievementCompleted = 22,
        NotificationAuctionRefundDollars = 23,
        ClubInvitationRejected = 24,
        NotificationAuctionWonItem = 25,
        ClubApplicationRejected = 26,
        ClubFashionShowParticipation = 27,
        ClubInvitationAccepted = 28,
        ClubApplicationAccepted = 29,
        ClubKickedOut = 30,
        ClubLadyLeft = 31,
        ClubLadyBecomesLeader = 32,
        ClubLadyDemotedLeaderAuto = 33,
        ClubLadyNewLeaderAuto = 34,
        NotificationAuctionRefundCredits = 35,
        NotificationPartyEngagementInvited = 36,
        NotificationPartyStarted = 37,
        NotificationPartyPodiumWon = 38,
        NotificationPartyInviteSent = 39,
        NotificationResolvedTicket = 40,
        NotificationEngagementPartyKickedOut = 41,
        NotificationAddedReward = 42,
        NotificationSpecialOfferWon = 43,
        NotificationMobileBetaTestOne = 44,
        NotificationMobileBetaTestTwo = 45,
        NotificationAppreciacionGift = 46,
        ClubRoleChange = 47,
        ClubActivatedTalent = 48,
        StarHouseBecameParticipant = 49,
        StarHouseLexiconMission = 50,
        StarHouseFirstEliminationsStarted = 51,
        StarHouseEliminationsPassed = 52,
        StarHouseEliminationsFailed = 53,
        StarHouseOutfitMission = 54,
        StarHouseSecondEliminationsStarted = 55,
        StarHouseNominationsStarted = 56,
        StarHouseNotNominated = 57,
        StarHouseGroupMission = 58,
        StarHouseLastEliminationsStarted = 59,
        StarHouseFinalVotingStarted = 60,
        StarhouseFinalFinish = 61,
        StarHouseNominated = 62,
        StarHouseFinalSecond = 63,
        StarHouseFinalThird = 64,
        StarHouseFinalFourth = 65,
        StarHouseFinalFifth = 66,
        NotificationPartyBridesmaidInvited = 68,
        NotificationPartyBridesmaidInviteSent = 69,
        NotificationPartyBouquetCatch = 70,
        NotificationPartyPhotoContestWon = 71,
        NotificationPartyWeddingInvited = 72,
        NotificationPartyWeddingPlanningInviteSent = 73,
        NotificationPartyWeddingStarted = 75,
        NotificationPartyPlanningBridesmaidLeave = 76,
        NotificationLeagueContestWon = 77,
        NotificationFashionPodiumWon = 78,
        NotificationLeagueFinishedNoReward = 79,
        NotificationPageantWonDuels = 81,
        NotificationDailyTasksCompensation = 82,
        NotificationPageantWonDuelsWithKeys = 83,
        NotificationLeagueContestWonNew = 84,
        NotificationLeagueFinishedNoRewardNew = 85,
        NotificationDiceNFTWon = 86,
        NotificationDiceNFTNotWon = 87,
    };

    /// Reads one element of "messages" by the shape of its category. A category without a list reads nothing, and
    /// leaves the record without an id, as are the kinds that are never shown.
    void ParseData(const Json& data, MessageType category);

    void ParsePersonalData(const Json& data);
    void ParseNotificationData(const Json& data);
    void ParseDuelData(const Json& data);
    void ParseClubData(const Json& data);
    void ParseOutboxData(const Json& data);
    void ParseAnnouncmentData(const Json& data);

    /// Whether the list shows it.
    bool IsShown() const { return !id.empty(); }
    bool IsSubType(MessageSubType kind) const { return subType == kind; }

    float dataCellHeight = 0;
    std::string id;
    std::string playerId;
    std::string ladyId;
    std::string guildId;
    std::string ladyName;
    std::string avatar;
    std::string message;
    DateTime time{};
    int64_t timestamp = 0;
    bool isNew = false;
    bool isReported = false;
    bool canBeInvitedToParty = false;
    MessageType type = MessageType::Personal;
    MessageSubType subType = MessageSubType::None;
    ConnectionType connectionType = ConnectionType::None;
    int dollarsAmount = -1;
    int expAmount = -1;
    int emeraldsAmount = -1;
    int creditsAmount = -1;
    int battlePassKeysAmount = -1;
    int podiumPlace = 0;
    std::string podiumName;
    std::string podiumRewardType;
    std::string achievementName;
    std::string achievementId;
    std::string partyId;
    std::string partyEndDate;
    std::string partyEndTime;
    std::string partyType;
    std::vector<std::string> thumbUrlsList;
    std::string bigImgUrl;
    uint8_t leagueType = 0;
    std::string wonDuels;
    std::string duelOpponentId;
    std::string duelOpponentName;
    std::string duelOpponentLevel;
    bool isAttacker = false;
    int resultStatus = 0;
    std::string duelId;
    std::string duelPass;
    OpponentType duelOpponentType = OpponentType::Player;
    std::string guildName;
    std::string ticketNumber;
    std::string ticketTopic;
    std::string ticketUrl;
    std::string initiatorLadyName;
    std::string newRoleName;
    std::string activatedTalentName;
    std::string title;
    std::vector<std::string> announcementImagesUrls;

private:
    void ReadCommon(const Json& data);
    void ReadNotificationKeys(const Json& original);
    void ReadRewards(const Json& rewards);
    void ReadClubNotice(const Json& original);
};

/// The id that a connection action, or a visit, takes: the duel's opponent for a duel report, the sender otherwise.
std::string OpponentIdOf(const MessageData& message);

/// How old a message is, told against the server's clock: the time passed under two whole days, else its date.
std::string MessageAge(const MessageData& message, int64_t serverTime);

} // namespace velmora
