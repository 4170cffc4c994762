#include "core/state/records/PartyData.h"

#include <cctype>
#include <cmath>

#include "core/state/AnswerReads.h"
#include "core/state/ServerTime.h"

namespace velmora {
namespace {

/// Where each form wants a digit, and what it wants elsewhere.
std::string ShapeOf(std::string_view form) {
    std::string shape;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] != '%' || i + 1 == form.size()) {
            shape += form[i];
            continue;
        }
        switch (form[++i]) {
            case 'F': shape += "####-##-##"; break;
            case 'T': shape += "##:##:##"; break;
            case 'R': shape += "##:##"; break;
            default: shape += form[i];
        }
    }
    return shape;
}

bool HasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool wantsDigit = shape[i] == '#';
        if (wantsDigit ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    }
    return true;
}

int32_t WholeSecondsSinceStart() {
    return static_cast<int32_t>(std::floor(SecondsSinceStart()));
}

} // namespace

DateTime PartyData::ReadDate(const Json& value, std::string_view form) {
    const std::string text = value.Text();
    if (!HasShape(text, ShapeOf(form))) return minDate;
    return ParseDateTime(text).value_or(minDate);
}

void PartyData::ReadTimeLeft(const Json& value) {
    partyTimeLeft = value.AsInt();
    partyEndTime = partyTimeLeft + WholeSecondsSinceStart();
}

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
