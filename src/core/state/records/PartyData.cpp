/*
 * Fills a party record from JSON and keeps its countdown. The server sends a remaining duration,
 * which ReadTimeLeft turns into an end time on the local clock; UpdateTimeLeft later derives the
 * remainder from that end, so it does not depend on how often it is called. Until ReadTimeLeft has
 * run, the end is 0 and so is the remainder.
 */
#include "core/state/records/PartyData.h"

#include <cmath>

#include "core/state/AnswerReads.h"
#include "core/state/ServerTime.h"

namespace velmora {
namespace {

int32_t WholeSecondsSinceStart() {
    return static_cast<int32_t>(std::floor(SecondsSinceStart()));
}

} // namespace

DateTime PartyData::ReadDate(const Json& value, std::string_view form) {
    return ParseExactDateTime(value.Text(), form).value_or(minDate);
}

void PartyData::ReadTimeLeft(const Json& value) {
    partyTimeLeft = value.AsInt();
    partyEndTime = partyTimeLeft + WholeSecondsSinceStart();
}

// With 60 seconds read at 100.7, the end is 100 + 60 = 160; at 130.2 this gives 30, and from 160
// on 0.
int32_t PartyData::UpdateTimeLeft() {
    partyTimeLeft = std::max(0, partyEndTime - WholeSecondsSinceStart());
    return partyTimeLeft;
}

PartyData PartyData::ParseLadyPartyData(const Json& party) {
    PartyData data;
    data.partyId = party["id"].Text();
    data.ladyId = party["lady_id"].Text();
    data.ladyName = party["lady_name"].Text();
    data.fianceName = PlayerText(party["fiance_name"]);
    data.partyName = party["name"].Text();
    data.roleInParty = static_cast<RoleInParty>(party.TryGetInt("role"));
    ReadIfPresent(party, "avatar", data.hostLadyAvatarUrl);
    ReadIfPresent(party, "hostlady_image", data.hostLadyImgUrl);
    if (party.Has("time_left")) data.ReadTimeLeft(party["time_left"]);
    data.fromDate = ReadDate(party["start_date"], kDateAndTime);
    data.partyCategory = PartyCategory::LadyParty;
    data.partyStatus = static_cast<PartyStatus>(party.TryGetInt("status"));
    data.partyType = static_cast<PartyType>(party.TryGetInt("type"));
    data.votesCount = party.TryGetInt("votes");
    if (party.Has("guests_count")) data.guestsCount = party["guests_count"].TryGetInt("all");
    return data;
}

} // namespace velmora
