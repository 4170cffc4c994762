/*
 * Turns the server's JSON into MessageData records and answers two questions about a finished one.
 * ParseData picks a reader by category; the reader takes the outer fields first and then, for
 * notifications, duels and club messages, the details under "message_original". The id decides
 * whether a record is listed, so a kind that must stay hidden has its id cleared. Many keys are
 * optional, and a missing one leaves the field as it was: an amount still at -1 was not given.
 */
#include "social/mailbox/MessageData.h"

#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/text/Utilities.h"

namespace velmora {

namespace {

constexpr char kDateFormat[] = "%Y-%m-%d %H:%M:%S";

std::string WithSpaces(std::string name) {
    // The six characters shrink to one space, so going on at the next position skips nothing: a
    // match at 3 leaves the rest of the name starting at 4.
    for (size_t at = name.find("&nbsp;"); at != std::string::npos; at = name.find("&nbsp;", at + 1)) {
        name.replace(at, 6, " ");
    }
    return name;
}

bool IsOne(const Json& data, std::string_view key) {
    return data.TryGetInt(key, 0) == 1;
}

// Text that doesn't fit the format gives kMinDateTime rather than an error, so a bad date doesn't
// cost the whole message.
DateTime ReadTime(const std::string& text) {
    return ParseExactDateTime(text, kDateFormat).value_or(kMinDateTime);
}

void ReadTextIfPresent(const Json& data, std::string_view key, std::string& field) {
    if (data.Has(key)) field = data[key].Text();
}

void ReadIntIfPresent(const Json& data, std::string_view key, int& field) {
    if (data.Has(key)) field = data.TryGetInt(key, field);
}

std::vector<std::string> TextsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

} // namespace

void MessageData::ParseData(const Json& data, MessageType category) {
    switch (category) {
        case MessageType::Personal: return ParsePersonalData(data);
        case MessageType::Notifications: return ParseNotificationData(data);
        case MessageType::Duels: return ParseDuelData(data);
        case MessageType::Clubs: return ParseClubData(data);
        case MessageType::Outbox: return ParseOutboxData(data);
        case MessageType::Announcements: return ParseAnnouncmentData(data);
        default: return;
    }
}

void MessageData::ReadCommon(const Json& data) {
    id = data.TryGetString("id");
    isNew = IsOne(data, "new");
    time = ReadTime(data.TryGetString("created_on_formatted"));
    timestamp = data.TryGetLong("created_on_timestamp");
}

void MessageData::ParsePersonalData(const Json& data) {
    type = MessageType::Personal;
    ReadCommon(data);
    ladyId = data.TryGetString("lady_id");
    playerId = data.TryGetString("from_player_id");
    guildId = data.TryGetString("from_guild_id");
    ladyName = WithSpaces(data.TryGetString("lady_name"));
    avatar = data.TryGetString("avatar");
    message = PlayerText(data["message"]);
    isReported = IsOne(data, "reported");
    connectionType = ConnectionType::None;
    // An empty or missing type means no connection. The fallback of 3 is None as well; 0 would be
    // Friend and turn a stranger into one.
    if (!data.TryGetString("connection_type").empty()) {
        connectionType = static_cast<ConnectionType>(data.TryGetInt("connection_type", 3));
    }
    if (data["can_be_invited_to_party"].IsBool()) canBeInvitedToParty = data.TryGetBool("can_be_invited_to_party");
}

void MessageData::ParseNotificationData(const Json& data) {
    type = MessageType::Notifications;
    ReadCommon(data);
    avatar = data.TryGetString("avatar");
    const Json& original = data["message_original"];
    // The id is already read here, so a notification without details is still listed, just without
    // a subtype.
    if (!original.IsObject()) return;
    subType = static_cast<MessageSubType>(original.TryGetInt("subtype", -1));
    if (subType == MessageSubType::NotificationWelcomeMessage ||
        subType == MessageSubType::NotificationMobileBetaTestOne ||
        subType == MessageSubType::NotificationMobileBetaTestTwo) {
        id.clear();
        return;
    }
    ReadNotificationKeys(original);
}

// Reads the details of the different kinds through one list of keys, since a message needs to
// carry only some of them. The order matters where two keys fill one field, because the later one
// wins: with both "lady_name" and "party_organizer_lady_name" present, ladyName ends as the
// organizer's, "dollars" beats "salary" and "reward_thumbs_urls" beats "thumb_url".
void MessageData::ReadNotificationKeys(const Json& original) {
    ReadTextIfPresent(original, "player_id", playerId);
    ReadTextIfPresent(original, "lady_name", ladyName);
    ReadTextIfPresent(original, "lady_id", ladyId);
    ReadPlayerTextIfPresent(original, "message_for_display", message);
    for (const char* key : {"salary", "dollars"}) {
        if (original.Has(key)) dollarsAmount = original.TryGetInt(key, 0);
    }
    if (original.Has("exp")) expAmount = original.TryGetInt("exp", 0);
    if (original.Has("emeralds")) emeraldsAmount = original.TryGetInt("emeralds", 0);
    if (original.Has("credits")) creditsAmount = original.TryGetInt("credits", 0);
    if (original.Has("battle_pass_keys")) battlePassKeysAmount = original.TryGetInt("battle_pass_keys", 0);
    // Comes after the flat keys, so an amount in the list replaces the one read above for the same
    // currency.
    if (original["rewards"].IsList()) ReadRewards(original["rewards"]);
    ReadIntIfPresent(original, "place", podiumPlace);
    if (original.Has("leagueType")) leagueType = static_cast<uint8_t>(original.TryGetInt("leagueType", 0));
    ReadTextIfPresent(original, "podium_name_translated", podiumName);
    ReadTextIfPresent(original, "type_translated", podiumRewardType);
    ReadTextIfPresent(original, "achievement_title", achievementName);
    ReadTextIfPresent(original, "quest_id", achievementId);
    ReadTextIfPresent(original, "party_organizer_lady_name", ladyName);
    ReadTextIfPresent(original, "party_organizer_lady_id", ladyId);
    ReadTextIfPresent(original, "party_id", partyId);
    ReadTextIfPresent(original, "party_type_name", partyType);
    ReadTextIfPresent(original, "end_date", partyEndDate);
    ReadTextIfPresent(original, "end_hour", partyEndTime);
    for (const char* key : {"thumb_url", "reward_thumbs_urls"}) {
        if (original[key].IsList()) thumbUrlsList = TextsOf(original[key]);
    }
    ReadTextIfPresent(original, "img_url", bigImgUrl);
    ReadTextIfPresent(original, "topic", ticketTopic);
    ReadTextIfPresent(original, "ticket", ticketNumber);
    ReadTextIfPresent(original, "url", ticketUrl);
    ReadTextIfPresent(original, "duels_count", wonDuels);
}

// Sets amounts rather than adding them up: two "dollars" entries of 100 and 50 leave 50.
// "diamonds" and "credits" share one field, and a kind not named here is passed over.
void MessageData::ReadRewards(const Json& rewards) {
    for (const Json& reward : rewards.Items()) {
        const std::string kind = reward.TryGetString("type");
        const int amount = reward.TryGetInt("amount", 0);
        if (kind == "dollars")
            dollarsAmount = amount;
        else if (kind == "emeralds")
            emeraldsAmount = amount;
        else if (kind == "diamonds" || kind == "credits")
            creditsAmount = amount;
        else if (kind == "battle_pass_keys")
            battlePassKeysAmount = amount;
    }
}

void MessageData::ParseDuelData(const Json& data) {
    type = MessageType::Duels;
    ReadCommon(data);
    avatar = data.TryGetString("avatar");
    message = PlayerText(data["message"]);
    const Json& original = data["message_original"];
    if (!original.IsObject() || !original.Has("is_attacker")) return;
    ReadTextIfPresent(original, "pid", duelOpponentId);
    duelOpponentName = original.TryGetString("lady_name_translated");
    duelOpponentType = static_cast<OpponentType>(original.TryGetInt("opponent_type", 1));
    ReadTextIfPresent(original, "level", duelOpponentLevel);
    duelId = original.TryGetString("id");
    duelPass = original.TryGetString("password");
    isAttacker = ToLower(original.TryGetString("is_attacker")) == "true";
    // FashionDuelItem reads -1 as lost, 0 as drawn and 1 as won, so a missing result counts as a
    // draw.
    resultStatus = original.TryGetInt("won", 0);
    connectionType = ConnectionType::None;
    // The key can hold the text "False" in place of a number, which leaves the None set above.
    if (original.Has("connection_type") && original.TryGetString("connection_type") != "False") {
        connectionType = static_cast<ConnectionType>(original.TryGetInt("connection_type", 3));
    }
    ReadTextIfPresent(original, "opponent_lady_id", ladyId);
    ReadIntIfPresent(original, "dollars", dollarsAmount);
    ReadIntIfPresent(original, "exp", expAmount);
    ReadIntIfPresent(original, "emeralds", emeraldsAmount);
}

void MessageData::ParseClubData(const Json& data) {
    type = MessageType::Clubs;
    ReadCommon(data);
    avatar = data.TryGetString("avatar");
    if (data.Has("reported")) isReported = IsOne(data, "reported");
    ReadTextIfPresent(data, "guild_id", guildId);
    ReadPlayerTextIfPresent(data, "guild", guildName);
    playerId = data.TryGetString("from_player_id");
    ladyName = WithSpaces(data.TryGetString("lady_name"));
    const Json& original = data["message_original"];
    message = PlayerText(original["message_for_display"]);
    // The outer "type" tells applications and invitations, whose lady stands under different keys,
    // from notices, whose kind is in the details. Another type sets no subtype, yet the message is
    // still listed if it has an id.
    switch (data.TryGetInt("type", -1)) {
        case 8:
            subType = MessageSubType::ClubApplication;
            ladyId = data.TryGetString("lady_id");
            return;
        case 7:
            subType = MessageSubType::ClubInvitation;
            ladyId = data.TryGetString("initiator");
            return;
        case 6: return ReadClubNotice(original);
        default: return;
    }
}

// Goes over fields that ParseClubData has already filled from the outer message, so the details
// win where they are present. Within a list the last key present wins: "lady_player_id" beats
// "player_id". "target_lady_name" is read after "lady_name" and "lady", so ladyName ends as the
// lady acted upon, while the acting one goes to initiatorLadyName.
void MessageData::ReadClubNotice(const Json& original) {
    subType = static_cast<MessageSubType>(original.TryGetInt("subtype", -1));
    for (const char* key : {"player_id", "act_lady_player_id", "lady_player_id"})
        ReadTextIfPresent(original, key, playerId);
    ReadTextIfPresent(original, "lady_id", ladyId);
    for (const char* key : {"lady_name", "lady"}) ReadTextIfPresent(original, key, ladyName);
    ReadTextIfPresent(original, "act_lady_name", initiatorLadyName);
    ReadTextIfPresent(original, "target_lady_name", ladyName);
    ReadTextIfPresent(original, "talent", activatedTalentName);
    ReadTextIfPresent(original, "role", newRoleName);
    ReadTextIfPresent(original, "guild_id", guildId);
    for (const char* key : {"guild", "guild_name"}) ReadPlayerTextIfPresent(original, key, guildName);
    if (subType == MessageSubType::ClubFashionShowParticipation) {
        ReadIntIfPresent(original, "salary", dollarsAmount);
        ReadIntIfPresent(original, "exp", expAmount);
    }
}

// Doesn't go through ReadCommon because the date stands under another key, "created_on". playerId
// is the receiver here, not the sender.
void MessageData::ParseOutboxData(const Json& data) {
    type = MessageType::Outbox;
    id = data.TryGetString("id");
    playerId = data.TryGetString("to_player_id");
    ladyName = data.TryGetString("lady_name");
    avatar = data.TryGetString("avatar");
    message = PlayerText(data["message"]);
    const std::string createdOn = data.TryGetString("created_on");
    // Cuts off a fraction of a second, for which kDateFormat has no place: "12:30:05.678" becomes
    // "12:30:05". Without a dot rfind gives npos, and substr then keeps the whole text.
    time = ReadTime(createdOn.substr(0, createdOn.rfind('.')));
    timestamp = data.TryGetLong("created_on_timestamp");
    isNew = IsOne(data, "new");
}

void MessageData::ParseAnnouncmentData(const Json& data) {
    type = MessageType::Announcements;
    ReadCommon(data);
    title = PlayerText(data["title"]);
    message = PlayerText(data["post"]);
    // Cleared even when no list follows, so a record parsed again doesn't keep the pictures of its
    // earlier content.
    announcementImagesUrls.clear();
    if (data["images"].IsList()) announcementImagesUrls = TextsOf(data["images"]);
}

std::string OpponentIdOf(const MessageData& message) {
    return message.type == MessageData::MessageType::Duels ? message.duelOpponentId : message.playerId;
}

std::string MessageAge(const MessageData& message, int64_t serverTime) {
    const int64_t elapsed = serverTime - message.timestamp;
    // Whole days by integer division: 172799 seconds give 1 and are told as time passed, 172800
    // give 2 and show the date.
    if (elapsed / 86400 < 2) return Utilities::TimePassedSince(static_cast<double>(elapsed));
    return FormatDateTime(message.time, "%d.%m.%y %H:%M:%S");
}

} // namespace velmora
