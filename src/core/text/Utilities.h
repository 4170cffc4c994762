#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "core/state/records/ItemsPreviewType.h"

/// Numbers, times and texts as the player sees them. Those that work on nodes are in `core/views/ViewUtilities.h`.
namespace velmora::Utilities {

/// "1,234,567"; with `round`, "123.4k" from 100,000 on, and with `roundSmaller` too, "1.50k" from 1,000 on.
std::string FormatNumbers(int64_t value, bool round = false, bool roundSmaller = false);
int ClampToInt(int64_t value);

/// "05:07": the minutes within the hour, and the seconds.
std::string MinutesAndSeconds(double seconds);
/// "05:07" or "1:05:07"; whole days are dropped.
std::string TimeFormat(double seconds);
/// "47:59:59", and from two days on "2d 0h".
std::string GetFormattedRemainingTime(double seconds);
/// "01:02:05" and "100:00:05": the hours are never carried into days.
std::string HoursFormat(double seconds);
/// "1d 4h", "4h 3m", "3m 20s" or "20s": the two largest units.
std::string ShortRemainingTime(int seconds);
/// "5m ago", "23h ago" or "Yesterday".
std::string TimePassedSince(double seconds);

/// "31.12.26 06:03": a day and a time of day, as lists and logs show them.
std::string DateAndTime(DateTime moment);
/// The same of a date that the server wrote as "2026-12-31 06:03:27"; a text in another form is shown as it came.
std::string DateAndTime(std::string_view serverDate);

/// "02.01.2027" of a day that the server wrote as "2027-01-02", as the party lists write it; what follows the day
/// (" 18:00") is kept as it stands, and a text in another form is shown as it came.
std::string ShownDate(std::string_view serverDate);

int64_t GetUnixTimestamp();
DateTime UnixToDateTime(int64_t unixSeconds);
/// The seconds that the device's time zone is ahead of UTC.
int GetUtcToLocalTimeDifference();
/// The device's wall clock, which jumps with its settings: measure durations by `SecondsSinceStart`.
int64_t GetTimePassedSinceEpochUtcToLocalNow();
/// 1 for "Monday" to 7 for "Sunday"; else 0.
int GetDayOfWeekNumber(std::string_view dayName);

/// Undoes the entities with which the server stores players' texts.
std::string HtmlDecode(std::string_view text);
std::string Md5Sum(std::string_view text);
std::string ToUppercaseFirst(std::string_view text);

/// A record's "tooltip", which is either the text or an object with a "title".
std::string TryGetTooltip(const Json& data);
/// From the server's key of a stat to the name that players know it by.
std::string MapOldToNewPopularityStatName(std::string_view oldStatName);
ItemsPreviewType MapItemTypeToPreviewEnumType(std::string_view type);
/// The game's page in the app store.
std::string GetStoreUrl();

/// First-visit flags, kept on the device for each lady. Setting returns `isVisited`.
bool SetVisitedLocation(std::string_view key, bool isVisited = true);
bool LoadVisitedLocation(std::string_view key);

} // namespace velmora::Utilities
