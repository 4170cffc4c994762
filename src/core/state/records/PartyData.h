#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Dates.h"
#include "base/Json.h"

namespace velmora {

/// One party, as every list of parties, the running party and its panels hold it. Its holders share one record and
/// change some fields in place. An enumeration keeps whatever number the server sent, also one it does not name.
struct PartyData {
    enum class PartyType { Engagement = 1, Bachelorette = 2, Wedding = 3, Anniversary = 4, Birthday = 5 };
    enum class PartyStatus { Planning = 0, Running = 1, Finished = 2 };
    enum class RoleInParty { Host = 1, Guest = 2, Viewer = 3, Bridesmaid = 4 };
    /// Which list the record belongs to; each reader stamps its own.
    enum class PartyCategory {
        LadyParty = 0,
        PartyInvite = 1,
        BridesmaidHelp = 2,
        BridesmaidInvite = 3,
        BestParty = 4,
        OtherParty = 5
    };
    enum class PartyProgramType { Cocktail = 1, Meal = 2, Toast = 3, Dance = 4, Ceremony = 5, Bouquet = 6 };
    enum class PartyPhotoContestStatus { Apply = 1, Voting = 2, Finished = 3 };

    /// The first second of the year 1, which a date that could not be read keeps.
    static constexpr DateTime minDate = kMinDateTime;
    // The forms in which the lists write their dates.
    static constexpr char kDateAndTime[] = "%F %T";
    static constexpr char kDateAndMinutes[] = "%F %R";
    static constexpr char kDate[] = "%F";

    /// One running party of the events popup's "lady_parties".
    static PartyData ParseLadyPartyData(const Json& party);

    // What every reader of a party object shares.

    /// The text exactly in that form, or `minDate`.
    static DateTime ReadDate(const Json& value, std::string_view form);
    /// Sets `partyTimeLeft` and, on the clock of `SecondsSinceStart`, `partyEndTime`.
    void ReadTimeLeft(const Json& value);
    /// What is left of the party on that clock, never below 0; written back into `partyTimeLeft`.
    int32_t UpdateTimeLeft();

    float dataCellHeight = 0; ///< As the parties list measured the cell; 0 until then.
    std::string partyId;
    std::string partyName;
    PartyType partyType{};
    std::string description;
    std::string ladyId; ///< The host.
    std::string ladyName;
    std::string playerId;
    std::string fianceName; ///< Its entities are decoded.
    std::string hostLadyAvatarUrl;
    std::string hostLadyImgUrl;
    std::string hostLadyBoyImgUrl;
    DateTime fromDate = minDate; ///< When it starts; for a best party, the month that it won.
    std::string photoUrl;
    int32_t votesCount = 0;
    int32_t guestsCount = 0;
    std::string invitationTitle;
    std::string invitationContent;
    std::string invitationBgImgUrl; ///< Below the static assets' root.
    PartyCategory partyCategory{};
    PartyStatus partyStatus{};
    RoleInParty roleInParty{};
    bool isGuest = false; ///< In her own list: the host is another lady.
    PartyProgramType currentProgram{};
    PartyPhotoContestStatus photoContestStatus{};
    std::string partyImageUrl;
    bool canVoteForParty = false;
    bool canSendGift = false;
    bool canTakeProgramBonus = false;
    int32_t programBonusCooldown = 0;
    int32_t nextSendGiftTimeLeft = 0;
    int32_t partyTimeLeft = 0;
    int32_t partyEndTime = 0; ///< In whole seconds since the start.
    bool bouquetAlreadyCaught = false;
    std::string photoContestTheme;
    int32_t photoContestTimeLeft = 0;
    std::string selectedPhotoName;
    std::string selectedPhotoUrl;
    bool isFirstOngoingParty = false;
    bool isFirstUpcomingParty = false;
    bool isFirstPastParty = false;
};

/// A party as the lists and screens that show it share it.
using PartyRef = std::shared_ptr<PartyData>;

} // namespace velmora
