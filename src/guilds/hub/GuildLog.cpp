/*
 * Turns club log records into the lines of the log. Records of the list and live records both end
 * in AddLog, which strips the links and sets the day separators. A live record first gets its
 * message here: its tag picks a row of TagValues, ReadValues collects the texts, and FillPlaces
 * puts them into the translated pattern. Until ReadList has run once, formatted live records wait
 * in newSocketLogsList.
 */
#include "guilds/hub/GuildLog.h"

#include <map>

#include "base/Log.h"
#include "base/Regex.h"
#include "core/state/AnswerReads.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/records/GuildEnums.h"

namespace velmora {
namespace {

using Values = GuildLogData::TranslationValues;
using Field = std::string Values::*;

/// Which values fill each tag's text, in order.
const std::map<std::string, std::vector<Field>, std::less<>>& TagValues() {
    // Built once, on first use. Pointers to members let a row name its values before there is any
    // record to read them from.
    static const std::map<std::string, std::vector<Field>, std::less<>> table = [] {
        std::map<std::string, std::vector<Field>, std::less<>> tags;
        // Gives several tags the same row: "2" and "24" become the keys guild_log_message_2 and
        // guild_log_message_24.
        const auto add = [&](std::initializer_list<std::string_view> names, std::vector<Field> fields) {
            for (std::string_view name : names)
                tags.emplace(std::string("guild_log_message_") + std::string(name), fields);
        };
        add({"2", "24"}, {&Values::actLadyName});
        add({"3"}, {&Values::targetLadyName, &Values::actLadyName});
        add({"4"}, {&Values::actLadyName, &Values::dollars, &Values::emeralds, &Values::diamonds});
        add({"5"}, {&Values::actLadyName, &Values::amount, &Values::boosterName});
        add({"8"}, {&Values::actLadyName, &Values::targetLadyName, &Values::roleName});
        add({"14"}, {&Values::actLadyName, &Values::previousGuildName, &Values::guildName});
        add({"18", "19", "20", "21"}, {&Values::enemyGuild, &Values::prestige});
        // An empty row still makes the tag known, so its text shows as translated; a tag without a
        // row is logged as an error.
        add({"22"}, {});
        add({"23", "28", "29"}, {&Values::trophyName});
        add({"25"}, {&Values::actLadyName, &Values::enemyGuild, &Values::date, &Values::hour});
        add({"26"}, {&Values::enemyGuild, &Values::date, &Values::hour});
        add({"30"},
            {&Values::actLadyName, &Values::talentName, &Values::dollars, &Values::emeralds, &Values::diamonds});
        add({"31"}, {&Values::dollars, &Values::emeralds, &Values::diamonds, &Values::bonusName});
        add({"32"}, {&Values::actLadyName, &Values::dollars, &Values::emeralds, &Values::diamonds, &Values::bonusName});
        add({"34"}, {&Values::dollars, &Values::emeralds});
        return tags;
    }();
    return table;
}

// Replaces every {n} with the value at index n: "{0} met {1}" with Ann and Rose gives "Ann met
// Rose". The search goes on behind the inserted text, so a value that holds its own place cannot
// loop forever. A place without a value stays as written.
std::string FillPlaces(std::string pattern, const std::vector<std::string>& values) {
    for (size_t index = 0; index < values.size(); ++index) {
        const std::string place = "{" + std::to_string(index) + "}";
        for (size_t at = pattern.find(place); at != std::string::npos;
             at = pattern.find(place, at + values[index].size()))
            pattern.replace(at, place.size(), values[index]);
    }
    return pattern;
}

bool HasEntries(const Json& value) {
    return value.IsObject() && value.Size() > 0;
}

// The first key that is present wins, even when its text is empty. Plain keys come before linked
// ones, whose texts still carry anchor tags that have to go.
std::string FirstOf(const Json& values, std::initializer_list<std::string_view> plainKeys,
                    std::initializer_list<std::string_view> linkedKeys) {
    for (std::string_view key : plainKeys) {
        if (values.Has(key)) return values.TryGetString(key);
    }
    for (std::string_view key : linkedKeys) {
        if (values.Has(key)) return GuildLog::WithoutAnchors(values.TryGetString(key));
    }
    return "";
}

std::string Amount(const Json& values, std::string_view key) {
    return Utilities::FormatNumbers(values.TryGetInt(key), false, false);
}

} // namespace

std::string GuildLog::WithoutAnchors(std::string_view text) {
    static const Regex anchors{LogRegexPattern};
    return anchors.ReplaceAll(text, "");
}

void GuildLog::AddLog(const Json& record, std::vector<GuildLogData>& list) {
    const DateTime time = ParseDateTime(record.TryGetString("date")).value_or(kMinDateTime);
    // Compares whole days, so 23:59 and 00:01 of the next day are parted, but two lines of one day
    // are not. An older line adds no separator. logsNewDayDate is shared by list and live lines,
    // so the list has to go in first.
    if (std::chrono::floor<std::chrono::days>(time) > std::chrono::floor<std::chrono::days>(logsNewDayDate)) {
        // A separator is an entry with nothing but its time set.
        list.push_back({.time = time});
        logsNewDayDate = time;
    }
    list.push_back({.id = record.TryGetString("id"),
                    .time = time,
                    .log = PlayerText(Json(WithoutAnchors(record.TryGetString("message"))))});
}

// An empty answer still marks the log as initialized; from then on live records go straight into
// the list.
bool GuildLog::ReadList(const Json& answer) {
    bool added = false;
    if (answer.IsList() && answer.Size() > 0) {
        for (const Json& record : answer.Items()) AddLog(record, newLogsList);
        added = true;
    }
    // The live lines that came first go behind the list, each through its day separators.
    for (const Json& record : std::exchange(newSocketLogsList, {})) {
        AddLog(record, newLogsList);
        added = true;
    }
    // Joined with the old value, so an update that is still due is not lost when this call adds
    // nothing.
    shouldUpdateSubheader = shouldUpdateSubheader || added;
    areLogsInitialized = true;
    return added;
}

bool GuildLog::ReadLive(const Json& record) {
    // Works on a copy of the members, because the payload is read-only and the message has to be
    // set.
    Json::Object formatted = record.IsObject() ? record.Members() : Json::Object{};
    // Written before the wait check, so a waiting record already holds its final text and AddLog
    // can treat it like one of the list.
    formatted["message"] = Json(FormatSocketLogMessage(record));
    if (!areLogsInitialized) {
        newSocketLogsList.emplace_back(std::move(formatted));
        return false;
    }
    AddLog(Json(std::move(formatted)), newLogsList);
    return true;
}

GuildLogData::TranslationValues GuildLog::ReadValues(const Json& record) {
    Values result;
    const Json& values = record["translation_values"];
    if (HasEntries(values)) {
        result.actLadyName = FirstOf(values, {"act_lady_name", "lady_name"}, {"act_lady", "lady"});
        result.targetLadyName = FirstOf(values, {"target_lady_name"}, {"target_lady"});
        result.previousGuildName = PlayerText(values["club_name_old"]);
        result.guildName = PlayerText(values["club_name_new"]);
        result.prestige = values.TryGetString("prestige");
        result.date = values.TryGetString("date");
        result.hour = values.TryGetString("hour");
        result.dollars = Amount(values, "dollars");
        result.emeralds = Amount(values, "emeralds");
        result.diamonds = Amount(values, "credits");
        result.amount = values.TryGetString("amount");
        // The record names the other club by its side in the duel; the defender is taken when both
        // keys are present.
        const std::string enemy =
            values.Has("defender") ? values.TryGetString("defender") : values.TryGetString("attacker");
        result.enemyGuild = PlayerText(Json(WithoutAnchors(enemy)));
        if (values.Has("booster")) result.boosterName = Translate(values.TryGetString("booster"));
        const std::string role = values.TryGetString("role");
        // The last digit picks the title: "guilds_role_2" reads guild_member_info_position_2. With
        // any other role the name stays empty.
        if (role == "guilds_role_1" || role == "guilds_role_2" || role == "guilds_role_3")
            result.roleName = Translate("guild_member_info_position_" + role.substr(role.size() - 1));
        result.trophyName = values.TryGetString("trophy");
        result.talentName = values.TryGetString("talent_name");
    }
    const Json& forTranslation = record["translation_values_for_translation"];
    if (HasEntries(forTranslation)) {
        const std::string name = forTranslation.TryGetString("name");
        // The bonus arrives as a stat's answer key and is shown by that stat's translated name; an
        // unmatched key leaves it empty.
        for (const GuildStatKey& stat : kGuildStats) {
            if (stat.answerKey == name) result.bonusName = Translate(stat.nameTag);
        }
    }
    return result;
}

std::optional<std::vector<std::string>> GuildLog::ValuesInOrder(const Json& record) {
    const auto found = TagValues().find(record.TryGetString("translation_tag"));
    if (found == TagValues().end()) return std::nullopt;
    const Values values = ReadValues(record);
    std::vector<std::string> texts;
    // The order of the row decides the place: its first field fills {0}, its second {1}.
    for (const Field field : found->second) texts.push_back(values.*field);
    return texts;
}

std::string GuildLog::FormatSocketLogMessage(const Json& record) {
    const std::string tag = record.TryGetString("translation_tag");
    const std::optional<std::vector<std::string>> values = ValuesInOrder(record);
    if (!values) {
        Log::Error("Unknown tag {}", tag);
        return "";
    }
    return FillPlaces(Translate(tag), *values);
}

} // namespace velmora
