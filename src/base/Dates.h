#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A moment, in whole seconds of UTC.
using DateTime = std::chrono::sys_seconds;

/// Reads "2026-12-26" or "12/26/2026", with or without a time of day. A time without an offset counts as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Formats by a `strftime` pattern, with English names.
std::string FormatDateTime(DateTime moment, const std::string& pattern);

} // namespace velmora
