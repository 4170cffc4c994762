/*
 * Decides whether a profile answer holds everything the profile needs, and formats the short
 * description and the background position. The check is all or nothing: one missing or unreadable
 * key refuses the whole answer. Both position functions go through Rounded, so the number that is
 * kept and the text that is sent agree.
 */
#include "social/profile/ProfileAnswer.h"

#include <array>

#include "base/Dates.h"
#include "base/Decimals.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/state/records/ProfileData.h"

namespace velmora {

namespace {

// Checked for presence alone; the numbers below must be readable too.
constexpr std::array kRequiredTexts = {"player_id",
                                       "lady_id",
                                       "lady_name",
                                       "lady_image_url",
                                       "boyfriend_image_url",
                                       "arena_division_name",
                                       "beauty_pageant_division_name"};
constexpr std::array kRequiredNumbers = {"lady_level",           "cars_count",
                                         "arena_duels_total",    "arena_duels_won",
                                         "arena_rank",           "arena_division_id",
                                         "beauty_pageant_duels", "beauty_pageant_duels_won",
                                         "beauty_pageant_rank",  "beauty_pageant_division_id"};

// A number may also come as text, so 12 and "12" both pass.
bool IsNumber(const Json& value) {
    return value.IsNumber() || (value.IsString() && ParseInt(value.Text()).has_value());
}

bool IsFlag(const Json& value) {
    return value.IsBool() || (value.IsString() && ParseBool(value.Text()).has_value());
}

bool HasPodiums(const Json& answer) {
    const Json& podiums = answer["podiums"];
    if (!podiums.IsObject() || !answer.Has("podium")) return false;
    return podiums.Has("weekly") && podiums.Has("monthly") && podiums.Has("apartment") && podiums.Has("can_vote");
}

bool HasClub(const Json& answer) {
    const Json& id = answer["guild_id"];
    // A bool or null id means no club, and the other club keys are then not required. The id key
    // itself must be there, which IsShowableProfile tests first.
    if (id.IsBool() || id.IsNull()) return true;
    const Json& logo = answer["guild_logo"];
    return answer.Has("guild_name") && IsNumber(answer["guild_level"]) && IsNumber(answer["guild_prestige"]) &&
           logo["1"].IsObject() && logo["2"].IsObject();
}

} // namespace

bool IsShowableProfile(const Json& answer) {
    if (!answer.IsObject() || !answer.Has("guild_id")) return false;
    // The server names no lady by a false or empty id.
    if (!ProfileData::IsProfile(answer) || !answer["lady_id"].HasValue()) return false;
    for (const char* key : kRequiredTexts) {
        if (!answer.Has(key)) return false;
    }
    for (const char* key : kRequiredNumbers) {
        if (!IsNumber(answer[key])) return false;
    }
    if (!IsFlag(answer["boyfriend"]) || !IsFlag(answer["pet"])) return false;
    if (!ParseDateTime(answer["register_date"].Text())) return false;
    // The name and the pictures are needed only when their flag is true.
    if (answer.TryGetBool("boyfriend") && !answer.Has("boyfriend_name")) return false;
    if (answer.TryGetBool("pet") && !answer.Has("pet_images")) return false;
    return HasPodiums(answer) && HasClub(answer);
}

std::string FormatShortDescription(const std::string& description, int visible) {
    // Makes room for the dots: 40 becomes 37. At three or fewer nothing is taken off, as the text
    // would vanish or the count fall below zero.
    const int shown = visible > 3 ? visible - 3 : visible;
    return Utf16Prefix(description, shown) + "...";
}

namespace {

double Rounded(float position) {
    // A tie goes to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38. A negative position
    // becomes 0.
    const double rounded = RoundHalfToEven(position, 2);
    return rounded > 0 ? rounded : 0;
}

} // namespace

float RoundedBackgroundPosition(float position) {
    return static_cast<float>(Rounded(position));
}

std::string BackgroundPositionText(float position) {
    // Makes sure that a point separates the decimals.
    return Replace(ShortestDecimal(Rounded(position)), ",", ".");
}

} // namespace velmora
