#pragma once

#include <vector>

#include "base/Json.h"
#include "core/state/records/PartyData.h"
#include "party/center/records/BestPartyRankingData.h"

namespace velmora {

/// What the lists of her own parties tell about her: each only ever becomes true.
struct OwnPartyFlags {
    bool isEngagementPassed = false;
    bool isMyPartyRunning = false;
    bool isWeddingPlanningComplete = false;
};

/// The party center's lists, as one main-data answer gives them.
struct PartyCenterLists {
    std::vector<PartyRef> ladyParties;
    std::vector<PartyRef> partyInvitations;
    std::vector<BestPartyRankingData> ranking;
    std::vector<PartyRef> bestParties;
    std::vector<PartyRef> allParties;
};

namespace PartyCenterReaders {

/// One of her own parties, or one that she goes to.
PartyData ParseMyLadyPartyData(const Json& party);
PartyData ParseInvitation(const Json& party);
PartyData ParseBestParty(const Json& party);
PartyData ParseOtherParty(const Json& party);
PartyData ParseBridesmaidParty(const Json& party);
PartyData ParseBridesmaidInvitation(const Json& party);

/// Reads every list of "partycenter/get/main/data"; a list that is missing or of the wrong shape stays empty. `flags`
/// learns from her own parties.
PartyCenterLists ReadLists(const Json& answer, OwnPartyFlags& flags);

/// Learns from one of her own parties.
void NoteOwnParty(const PartyData& party, OwnPartyFlags& flags);

} // namespace PartyCenterReaders

namespace PartyCenterRules {

/// Whether `a` comes before `b` in her own list: running, planned by date, then finished, the latest first, hers
/// before those she was a guest at.
bool SortByPartyStatus(const PartyData& a, const PartyData& b);
void SortOwnParties(std::vector<PartyRef>& parties);
/// A running party has ended: among her own it is finished and every card is measured again, as its heading may move;
/// it leaves the list of all parties.
void EndParty(const std::string& partyId, std::vector<PartyRef>& ownParties, std::vector<PartyRef>& allParties);

/// The unit words that a long time is written with, as "2d 3h 4m".
struct TimeUnits {
    std::string days;
    std::string hours;
    std::string minutes;
};
std::string FormatRemainingTime(int64_t seconds, const TimeUnits& units);

/// The one pin over the organize button.
enum class OrganizePin { Lock, Timer, Active };
/// What the player can be told when she cannot plan a party.
enum class OrganizeCase { CannotEngage, PartyRunning, WeddingsClosed, WeddingPlanned, Plan };

/// Below this level no party is planned.
inline constexpr int kMinimumPlanningLevel = 20;

struct OrganizeState {
    bool isEngaged = false;
    int level = 0;
    int activePlanningTimeLeft = 0;
    bool enabledWeddings = false;
    OwnPartyFlags flags;
};

OrganizePin ChoosePin(const OrganizeState& state);
OrganizeCase ChooseOrganizeCase(const OrganizeState& state);

} // namespace PartyCenterRules

} // namespace velmora
