#include "base/Dates.h"

#include <date/date.h>

#include <sstream>

#include "base/Strings.h"

namespace velmora {

std::optional<DateTime> ParseDateTime(std::string_view text) {
    constexpr size_t kLongestDate = 40;
    if (text.size() > kLongestDate) return std::nullopt;

    for (const char* pattern : {"%FT%T%Ez", "%FT%TZ", "%FT%T", "%F %T", "%F %R", "%F", "%m/%d/%Y %T", "%m/%d/%Y"}) {
        std::istringstream stream{std::string(Trim(text))};
        stream.imbue(std::locale::classic());
        date::sys_time<std::chrono::milliseconds> moment;
        date::from_stream(stream, pattern, moment);
        if (!stream.fail() && stream.peek() == EOF) return std::chrono::floor<std::chrono::seconds>(moment);
    }
    return std::nullopt;
}

std::string FormatDateTime(DateTime moment, const std::string& pattern) {
    return date::format(std::locale::classic(), pattern, moment);
}

} // namespace velmora
