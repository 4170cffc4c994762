/*
 * Turns numbers, seconds, dates and server strings into the texts that players see, mostly with
 * small functions that keep no state. Most of the duration functions reduce their argument to
 * whole seconds, not below zero, and then split it by the constants for minute, hour and day.
 * Those that show units take the unit names from `Translate`, so their result depends on the
 * loaded language. The clock, the store address and the first-visit flags come from
 * `Platform::Current()`, and the flags are also filed under `PlayerData.lady_id`, so that has to
 * be filled in before they are used.
 */
#include "core/text/Utilities.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>

#include "base/Dates.h"
#include "base/Hashes.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"

namespace velmora::Utilities {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Commas go in from the right, so an insertion never moves a position still to come. `firstDigit`
// keeps a comma from following the sign: "-123456" gets one at 4, then stops at 1 and reads
// "-123,456".
std::string Grouped(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

/// Rounds to the seven digits that a float holds before rounding to hundredths, so that 1.005f counts as a half.
std::string WithTwoDecimals(float value) {
    // 1.005f is stored slightly below 1.005. With one whole digit it is scaled by a million and
    // rounded to 1005000, which makes 100.5 hundredths and so "1.01". The value must not be
    // negative, or the fraction would get a minus sign of its own; `FormatNumbers` passes on only
    // values from 1,000 up.
    const int wholeDigits = static_cast<int>(std::to_string(static_cast<int64_t>(value)).size());
    const double sevenDigits = std::round(value * std::pow(10.0, 7 - wholeDigits));
    const int64_t hundredths = std::llround(sevenDigits / std::pow(10.0, 5 - wholeDigits));
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

// `maxLength` counts the point but not the suffix, and the text is cut, not rounded, to it:
// 123,456 becomes "123.46" and then "123.4k".
std::string Abbreviated(int64_t value, float unit, size_t maxLength, char suffix) {
    std::string text = WithTwoDecimals(static_cast<float>(value) / unit);
    // The cut never takes whole digits: 123,456 million reads "123456m", not "12345m".
    text = text.substr(0, std::max(maxLength, text.find('.')));
    // The cut can end right behind the point: 99,999 becomes "100.00", is cut to "100." and reads
    // "100k".
    if (text.ends_with('.')) text.pop_back();
    return text + suffix;
}

/// Takes any number: what is negative or NaN counts as no time.
int64_t WholeSeconds(double seconds) {
    // The cap keeps infinity and huge values within the range of `int64_t`; converting them
    // directly would be undefined.
    return seconds > 0 ? static_cast<int64_t>(std::min(seconds, 1e15)) : 0;
}

std::string VisitedPreference(std::string_view key) {
    return fmt::format("{}_{}", PlayerData.lady_id, key);
}

} // namespace

// `roundSmaller` has no effect without `round`. Negative values lie below either threshold and are
// written out in full with commas.
std::string FormatNumbers(int64_t value, bool round, bool roundSmaller) {
    if (!round || value < (roundSmaller ? 1'000 : 100'000)) return Grouped(value);
    if (value < 100'000) return Abbreviated(value, 1e3f, 4, 'k');
    if (value < 1'000'000) return Abbreviated(value, 1e3f, 5, 'k');
    return Abbreviated(value, 1e6f, 5, 'm');
}

// A plain cast would turn 3,000,000,000 into a negative number; here it becomes `INT_MAX`.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

std::string MinutesAndSeconds(double seconds) {
    const int64_t time = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", time % kHour / kMinute, time % kMinute);
}

std::string TimeFormat(double seconds) {
    // Rounding to milliseconds comes before the cut to whole seconds, so that 59.9999999 reads
    // "01:00" and not "00:59". A true fraction is still cut: 59.9 reads "00:59".
    const int64_t time = WholeSeconds(std::round(seconds * 1000) / 1000) % kDay;
    return time < kHour ? MinutesAndSeconds(time) : fmt::format("{}:{}", time / kHour, MinutesAndSeconds(time));
}

std::string GetFormattedRemainingTime(double seconds) {
    const int64_t time = WholeSeconds(seconds);
    if (time < 2 * kDay) return fmt::format("{:02}:{:02}:{:02}", time / kHour, time % kHour / kMinute, time % kMinute);
    return fmt::format("{}{} {}{}", time / kDay, Translate("global_time_days_short"), time % kDay / kHour,
                       Translate("global_time_hours_short"));
}

std::string ShortRemainingTime(int seconds) {
    seconds = std::max(seconds, 0);
    // For 100,000 seconds this gives 1 day, 3 hours and 46 minutes, shown as "1d 3h". The second
    // unit is shown even when it is zero, as in "1h 0m".
    const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const auto unit = [](int amount, const char* tag) { return std::to_string(amount) + Translate(tag); };
    if (days > 0) return unit(days, "global_time_days_short") + " " + unit(hours, "global_time_hours_short");
    if (hours > 0) return unit(hours, "global_time_hours_short") + " " + unit(minutes, "global_time_minutes_short");
    if (minutes > 0)
        return unit(minutes, "global_time_minutes_short") + " " + unit(seconds % 60, "global_time_seconds_short");
    return unit(seconds, "global_time_seconds_short");
}

std::string HoursFormat(double seconds) {
    const int64_t time = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", time / kHour, time % kHour / kMinute, time % kMinute);
}

std::string TimePassedSince(double seconds) {
    const int64_t time = WholeSeconds(seconds);
    // Only 24 to just under 48 hours count as yesterday. Later times go back to hours, so 50 hours
    // give a count of 50, and anything under a minute counts as one minute.
    if (time / kDay == 1) return Translate("global_time_yesterday");
    const bool isInHours = time >= kHour;
    const int64_t count = isInHours ? time / kHour : std::max<int64_t>(1, time / kMinute);
    const std::string unit = Translate(isInHours ? "global_time_hours_short" : "global_time_minutes_short");
    return Translate("global_time_ago", std::to_string(count) + unit);
}

int64_t GetUnixTimestamp() {
    return static_cast<int64_t>(Platform::Current().clock.UnixTime());
}

std::string DateAndTime(DateTime moment) {
    return FormatDateTime(moment, "%d.%m.%y %H:%M");
}

std::string DateAndTime(std::string_view serverDate) {
    const std::optional<DateTime> moment = ParseExactDateTime(serverDate, "%F %T");
    return moment ? DateAndTime(*moment) : std::string(serverDate);
}

std::string ShownDate(std::string_view serverDate) {
    const size_t space = serverDate.find(' ');
    const std::optional<DateTime> day = ParseExactDateTime(serverDate.substr(0, space), "%F");
    if (!day) return std::string(serverDate);
    // `substr(npos)` would throw, so a date without a time needs its own case. Otherwise the space
    // stays in `rest` and separates the day from what follows.
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : serverDate.substr(space);
    return FormatDateTime(*day, "%d.%m.%Y") + std::string(rest);
}

DateTime UnixToDateTime(int64_t unixSeconds) {
    return DateTime(std::chrono::seconds(unixSeconds));
}

int GetUtcToLocalTimeDifference() {
    return Platform::Current().clock.UtcOffset();
}

// The sum is not a Unix time: it is shifted so that splitting it as if it were UTC gives the local
// day and hour. Do not compare it with `GetUnixTimestamp`.
int64_t GetTimePassedSinceEpochUtcToLocalNow() {
    return GetUnixTimestamp() + GetUtcToLocalTimeDifference();
}

// The match is exact, so "monday" gives 0. Adding 1 to the position keeps 0 free for names that
// are not found.
int GetDayOfWeekNumber(std::string_view dayName) {
    static constexpr std::array<std::string_view, 7> days = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                             "Friday", "Saturday", "Sunday"};
    const auto found = std::ranges::find(days, dayName);
    return found == days.end() ? 0 : static_cast<int>(found - days.begin()) + 1;
}

std::string HtmlDecode(std::string_view text) {
    // "&amp;" goes first, which also undoes a text that was encoded twice.
    static constexpr std::pair<std::string_view, std::string_view> htmlEntities[] = {
        {"&amp;", "&"},  {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&#039;", "'"}, {"&#x27;", "'"}, {"&nbsp;", " "}};
    std::string decoded(text);
    // Each replacement works on the result of the one before, so the table's order matters:
    // "&amp;lt;" becomes "&lt;" and then "<".
    for (const auto& [entity, character] : htmlEntities) decoded = Replace(decoded, entity, character);
    return decoded;
}

std::string Md5Sum(std::string_view text) {
    return ToHex(Md5(text));
}

std::string ToUppercaseFirst(std::string_view text) {
    if (text.empty()) return {};
    // The first letter is taken as a whole code point, since it may be several bytes long. This
    // must come before the `append` below, which adds only what is left of `text`.
    const char32_t first = ToUpperLetter(TakeCodePoint(text));
    return ToUtf8({&first, 1}).append(text);
}

std::string TryGetTooltip(const Json& data) {
    return data["tooltip"].IsObject() ? data["tooltip"].TryGetString("title") : data.TryGetString("tooltip");
}

// Names that are not listed pass unchanged, so a name that was already mapped can go through
// again.
std::string MapOldToNewPopularityStatName(std::string_view oldStatName) {
    if (oldStatName == "style") return "elegance";
    if (oldStatName == "devotion") return "confidence";
    if (oldStatName == "beauty") return "grace";
    if (oldStatName == "generosity") return "kindness";
    return std::string(oldStatName);
}

ItemsPreviewType MapItemTypeToPreviewEnumType(std::string_view type) {
    using enum ItemsPreviewType;
    // The lookup is case-sensitive, and a type that is not listed gives `None`.
    static const std::map<std::string_view, ItemsPreviewType> previews = {
        {"clothes", LadyClothes},
        {"boyfriend_clothes", BoyClothes},
        {"apartment_item", Apartment},
        {"apartment_items", Apartment},
        {"car", Apartment},
        {"pet_clothes", PetClothes},
        {"pet", Pets},
        {"appearance", LadyAppearance},
        {"boyfriend_appearance", BoyAppearance},
        {"background", Background},
    };
    const auto found = previews.find(type);
    return found == previews.end() ? None : found->second;
}

std::string GetStoreUrl() {
    const Settings& settings = Platform::Current().settings;
    return settings.storeUrl + "/apps/details?id=" + EscapeForUrl(settings.applicationId);
}

// A flag that was never stored reads as -1, which equals neither 0 nor 1, so even a first `false`
// is written.
bool SetVisitedLocation(std::string_view key, bool isVisited) {
    Preferences& preferences = Platform::Current().preferences;
    // Every player-data answer repeats these flags, and saving waits for the disk.
    if (preferences.GetInt(VisitedPreference(key), -1) == int{isVisited}) return isVisited;
    preferences.SetInt(VisitedPreference(key), isVisited);
    preferences.Save();
    return isVisited;
}

// A missing flag is entered as 0 without a `Save`. A later `SetVisitedLocation` with `false` then
// finds it equal and returns early.
bool LoadVisitedLocation(std::string_view key) {
    Preferences& preferences = Platform::Current().preferences;
    if (!preferences.HasKey(VisitedPreference(key))) preferences.SetInt(VisitedPreference(key), 0);
    return preferences.GetInt(VisitedPreference(key)) != 0;
}

} // namespace velmora::Utilities
