#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A moment, in whole seconds of UTC.
using DateTime = std::chrono::sys_seconds;

/// The first second of the year 1: what a date that could not be read keeps, earlier than any real one.
inline constexpr DateTime kMinDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

/// Leniently, as the server writes dates in its many ways: "2026-12-26" or "12/26/2026", with or without a time of
/// day, seconds, a fraction of them or "AM"/"PM", and white space around. A time without an offset counts as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Exactly by a pattern of `%Y` (four digits), `%m`, `%d`, `%H`, `%M`, `%S` (two digits each), `%F` (`%Y-%m-%d`), `%T`
/// (`%H:%M:%S`), `%R` (`%H:%M`), `%%` and other characters that must stand as they are: the whole text or nothing.
std::optional<DateTime> ParseExactDateTime(std::string_view text, std::string_view pattern);

/// Formats by a `strftime` pattern, with English names.
std::string FormatDateTime(DateTime moment, const std::string& pattern);

} // namespace velmora
