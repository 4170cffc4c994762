/*
 * Turns the party center's answer into records and holds the rules that work on them. Each parser
 * reads one shape of the server's data, with its own keys, and marks the record with the category
 * of its list. ReadLists runs the parsers and notes what the lady's own parties mean for her
 * planning. The rules at the end order the lists and, from those flags, her level and the
 * planner's time, choose the pin and the outcome of a click on the organize button.
 */
#include "party/center/PartyCenterReaders.h"

#include <algorithm>

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Format.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

using Status = PartyData::PartyStatus;
using Type = PartyData::PartyType;
using Category = PartyData::PartyCategory;

// The number is taken as the server sends it, without a check against the enum's names, so a
// switch over the result needs a default, as Rank has.
template <class Enum>
Enum ReadEnum(const Json& party, std::string_view key) {
    return static_cast<Enum>(party.TryGetInt(key));
}

void ReadGuests(const Json& party, PartyData& data) {
    if (party.Has("guests_count")) data.guestsCount = party["guests_count"].TryGetInt("all");
}

void ReadTimeLeftIfPresent(const Json& party, PartyData& data) {
    if (party.Has("time_left")) data.ReadTimeLeft(party["time_left"]);
}

// Adds to `into` in the server's order; a missing or differently shaped list adds nothing and is
// no error.
template <class Read>
void ReadList(const Json& list, std::vector<PartyRef>& into, Read read) {
    if (!list.IsList()) return;
    for (const Json& party : list.Items()) into.push_back(std::make_shared<PartyData>(read(party)));
}

} // namespace

namespace PartyCenterReaders {

PartyData ParseMyLadyPartyData(const Json& party) {
    PartyData data;
    data.partyId = party["id"].Text();
    data.ladyId = party["lady_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.fianceName = PlayerText(party["fiance_name"]);
    ReadIfPresent(party, "avatar", data.hostLadyAvatarUrl);
    data.fromDate = PartyData::ReadDate(party["start_date"], PartyData::kDateAndTime);
    data.partyStatus = ReadEnum<Status>(party, "status");
    data.partyType = ReadEnum<Type>(party, "type");
    data.description = party["text"].Text();
    data.votesCount = party.TryGetInt("votes");
    ReadIfPresent(party, "hostlady_image", data.hostLadyImgUrl);
    ReadTimeLeftIfPresent(party, data);
    ReadGuests(party, data);
    data.partyCategory = Category::LadyParty;
    // Compared as a number, with -1 for a missing id, so a party without a host's id counts as one
    // where she is a guest. Rank uses this to put her own finished parties before those of others.
    data.isGuest = party.TryGetInt("lady_id", -1) != PlayerData.lady_id;
    return data;
}

PartyData ParseInvitation(const Json& party) {
    PartyData data;
    data.partyId = party["party_id"].Text();
    data.ladyId = party["lady_id"].Text();
    data.playerId = party["player_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.partyName = party["name"].Text();
    data.invitationTitle = party["invitation_title"].Text();
    data.invitationContent = party["invitation_content"].Text();
    data.invitationBgImgUrl = party["background_image"].Text();
    data.hostLadyImgUrl = party["hostlady_image"].Text();
    data.hostLadyBoyImgUrl = party["boyfriend_image"].Text();
    // The date's form depends on the list: kDateAndMinutes here, kDate for best parties, and
    // kDateAndTime for her own and other parties. A changed form has to be changed in the parser
    // of that list.
    data.fromDate = PartyData::ReadDate(party["start_date"], PartyData::kDateAndMinutes);
    data.partyType = ReadEnum<Type>(party, "type");
    data.partyCategory = Category::PartyInvite;
    return data;
}

PartyData ParseBestParty(const Json& party) {
    PartyData data;
    data.partyId = party["party_id"].Text();
    data.ladyId = party["lady_id"].Text();
    data.playerId = party["player_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.partyName = party["name"].Text();
    data.fromDate = PartyData::ReadDate(party["from_date"], PartyData::kDate);
    data.photoUrl = party["photo"].Text();
    ReadIfPresent(party, "avatar", data.hostLadyAvatarUrl);
    data.partyType = ReadEnum<Type>(party, "type");
    data.votesCount = party.TryGetInt("votes");
    data.partyCategory = Category::BestParty;
    return data;
}

PartyData ParseOtherParty(const Json& party) {
    PartyData data;
    data.partyId = party["id"].Text();
    data.ladyId = party["lady_id"].Text();
    data.playerId = party["player_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.fianceName = PlayerText(party["fiance_name"]);
    data.partyName = party["party_name"].Text();
    ReadIfPresent(party, "hostlady_image", data.hostLadyImgUrl);
    ReadTimeLeftIfPresent(party, data);
    data.fromDate = PartyData::ReadDate(party["start_date"], PartyData::kDateAndTime);
    data.partyStatus = ReadEnum<Status>(party, "status");
    data.partyType = ReadEnum<Type>(party, "type");
    data.votesCount = party.TryGetInt("votes");
    ReadGuests(party, data);
    data.partyCategory = Category::OtherParty;
    return data;
}

PartyData ParseBridesmaidParty(const Json& party) {
    PartyData data;
    data.partyId = party["party_id"].Text();
    data.partyName = party["name"].Text();
    data.ladyId = party["lady_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.partyStatus = ReadEnum<Status>(party, "status");
    data.partyType = ReadEnum<Type>(party, "type");
    // No start date is read for this record, so its place cannot come from the date.
    // SortOwnParties finds it by this category.
    data.partyCategory = Category::BridesmaidHelp;
    return data;
}

PartyData ParseBridesmaidInvitation(const Json& party) {
    PartyData data;
    data.partyId = party["party_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.partyType = ReadEnum<Type>(party, "type");
    ReadIfPresent(party, "lady_id", data.ladyId);
    data.partyCategory = Category::BridesmaidInvite;
    return data;
}

void NoteOwnParty(const PartyData& party, OwnPartyFlags& flags) {
    // The record keeps the id as text, so the player's number is converted for the comparison.
    // Parties where she is a guest say nothing about her own planning.
    if (party.ladyId != std::to_string(PlayerData.lady_id)) return;
    if (party.partyStatus == Status::Finished && party.partyType == Type::Engagement) flags.isEngagementPassed = true;
    if (party.partyStatus == Status::Running) flags.isMyPartyRunning = true;
    // The flag depends on the start date and not on the status: for a wedding at 18:00 an answer
    // read at 17:59 leaves it alone, and one read at 18:00 sets it.
    if (!flags.isWeddingPlanningComplete && party.partyType == Type::Wedding &&
        party.fromDate <= ServerTime::GetDateTime())
        flags.isWeddingPlanningComplete = true;
}

PartyCenterLists ReadLists(const Json& answer, OwnPartyFlags& flags) {
    PartyCenterLists lists;
    if (const Json& groups = answer["all_party_center_parties"]; groups.IsList()) {
        // The groups are flattened into one list, and a group without a list of parties is
        // skipped.
        for (const Json& group : groups.Items()) {
            if (!group["parties"].IsList()) continue;
            for (const Json& party : group["parties"].Items()) {
                auto record = std::make_shared<PartyData>(ParseMyLadyPartyData(party));
                // Has to come before the insert, which moves the record away and leaves the
                // pointer empty.
                NoteOwnParty(*record, flags);
                // Each party goes in at the front, so A, B, C become C, B, A. The sort below is
                // stable, so of two parties with equal status and date the one sent later stays
                // first.
                lists.ladyParties.insert(lists.ladyParties.begin(), std::move(record));
            }
        }
    }
    PartyCenterRules::SortOwnParties(lists.ladyParties);
    ReadList(answer["invitations"], lists.partyInvitations, ParseInvitation);
    if (const Json& ranking = answer["current_ranking"]; ranking.IsList()) {
        for (const Json& row : ranking.Items()) lists.ranking.push_back(BestPartyRankingData::Parse(row));
    }
    ReadList(answer["best_parties"], lists.bestParties, ParseBestParty);
    ReadList(answer["all_parties"], lists.allParties, ParseOtherParty);
    // She helps one bride at most, who comes first whatever her party's state.
    if (const Json& bridesmaid = answer["bridesmaid_parties"]; bridesmaid.IsObject() && bridesmaid.Size() > 0) {
        lists.ladyParties.insert(lists.ladyParties.begin(),
                                 std::make_shared<PartyData>(ParseBridesmaidParty(bridesmaid)));
    }
    if (const Json& invitations = answer["bridesmaid_invitations"]; invitations.IsObject()) {
        // These come as an object and not as a list, so ReadList would pass over them. They go
        // after the party invitations, and the member's key is not used.
        for (const auto& [key, invitation] : invitations.Members())
            lists.partyInvitations.push_back(std::make_shared<PartyData>(ParseBridesmaidInvitation(invitation)));
    }
    return lists;
}

} // namespace PartyCenterReaders

namespace PartyCenterRules {
namespace {

// The higher rank comes first: running parties, then those neither running nor finished, then her
// own finished ones, then the finished ones where she was a guest.
int Rank(const PartyData& party) {
    switch (party.partyStatus) {
        case Status::Running: return 1;
        case Status::Finished: return party.isGuest ? -2 : -1;
        default: return 0;
    }
}

} // namespace

bool SortByPartyStatus(const PartyData& a, const PartyData& b) {
    const int rankA = Rank(a);
    const int rankB = Rank(b);
    if (rankA != rankB) return rankA > rankB;
    // Equal ranks mean that both are finished or neither is, so one test is enough. Finished
    // parties go latest first, with 3 May before 1 May, and the others soonest first, with 1 May
    // before 3 May. Equal dates give false both ways, as a sort's comparison must.
    if (a.partyStatus == Status::Finished) return a.fromDate > b.fromDate;
    return a.fromDate < b.fromDate;
}

// The bride she helps stays first whatever her party's state, where the main data puts her, so that a list sorted
// again after a party ends reads as the next reload will.
void SortOwnParties(std::vector<PartyRef>& parties) {
    // The partition returns the part after the bride's party, and only that part is sorted by
    // status and date.
    const auto rest = std::ranges::stable_partition(parties, [](const PartyRef& party) {
        return party->partyCategory == PartyData::PartyCategory::BridesmaidHelp;
    });
    std::ranges::stable_sort(rest, [](const PartyRef& a, const PartyRef& b) { return SortByPartyStatus(*a, *b); });
}

// The ended party stays among her own as finished but leaves the list of all parties. The records
// are shared, so whoever holds the same PartyRef sees the new status too. `partyId` is read until
// the last erase, so a caller that passes a record's own string has to keep that record alive.
void EndParty(const std::string& partyId, std::vector<PartyRef>& ownParties, std::vector<PartyRef>& allParties) {
    for (const PartyRef& party : ownParties) {
        party->dataCellHeight = 0;
        if (party->partyId == partyId) party->partyStatus = PartyData::PartyStatus::Finished;
    }
    SortOwnParties(ownParties);
    std::erase_if(allParties, [&](const PartyRef& party) { return party->partyId == partyId; });
}

std::string FormatRemainingTime(int64_t seconds, const TimeUnits& units) {
    // A time that has already run out counts as zero, so no negative parts are shown.
    seconds = std::max<int64_t>(0, seconds);
    const int64_t days = seconds / 86400;
    // One full day is still written in hours: 172799 seconds make 1 day and go on to HoursFormat,
    // while 172800 give "2d 0h 0m". For 183840 the remainders are 11040 seconds, or 3 hours, and
    // then 240, or 4 minutes: "2d 3h 4m". Leftover seconds are dropped.
    if (days > 1) {
        return Format("{0}{1} {2}{3} {4}{5}", days, units.days, seconds % 86400 / 3600, units.hours,
                      seconds % 3600 / 60, units.minutes);
    }
    return Utilities::HoursFormat(static_cast<double>(seconds));
}

OrganizePin ChoosePin(const OrganizeState& state) {
    if (!state.isEngaged || state.flags.isWeddingPlanningComplete) return OrganizePin::Lock;
    // Tested before the level, so a planner at work shows the timer even to a lady below the
    // minimum level.
    if (state.activePlanningTimeLeft >= 1) return OrganizePin::Timer;
    if (state.level < kMinimumPlanningLevel) return OrganizePin::Lock;
    return OrganizePin::Active;
}

// The first reason that applies wins, so the order decides which text she reads. A lady whose
// level is too low hears of that even while a party of hers is running.
OrganizeCase ChooseOrganizeCase(const OrganizeState& state) {
    if (!state.isEngaged || state.level < kMinimumPlanningLevel) return OrganizeCase::CannotEngage;
    if (state.flags.isMyPartyRunning) return OrganizeCase::PartyRunning;
    // Closed weddings matter only after her engagement party is over; until then she can still
    // plan.
    if (state.flags.isEngagementPassed && !state.enabledWeddings) return OrganizeCase::WeddingsClosed;
    if (state.flags.isWeddingPlanningComplete) return OrganizeCase::WeddingPlanned;
    return OrganizeCase::Plan;
}

} // namespace PartyCenterRules

} // namespace velmora
