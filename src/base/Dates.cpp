/*
 * Reads text into UTC moments and writes them back. The lenient reader takes off a closing AM or
 * PM and then tries the date library's patterns until one fits the whole text. The exact reader
 * walks its pattern by hand, collects the parts in `Fields` and checks them against the calendar
 * before it builds the moment. Text that does not fit gives nothing in both, while an unknown
 * token in an exact pattern throws.
 */
#include "base/Dates.h"

#include <date/date.h>

#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include "base/Strings.h"

namespace velmora {
namespace {

// A part that the pattern does not name keeps its value here, so "10:05" read by `%H:%M` is a
// moment of 1 January 1970.
struct Fields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Reads exactly `count` digits.
bool ReadDigits(std::string_view& text, size_t count, int& value) {
    // `text` moves on only when all the digits are there. After a failure `value` may hold a part
    // of them, which does no harm, as `ReadPattern` gives up at the first failure and the fields
    // are dropped.
    if (text.size() < count) return false;
    value = 0;
    for (size_t index = 0; index < count; ++index) {
        if (text[index] < '0' || text[index] > '9') return false;
        value = value * 10 + (text[index] - '0');
    }
    text.remove_prefix(count);
    return true;
}

// Empty means that the token is no shorthand, which `ReadPattern` takes as unknown. No expansion
// holds another shorthand, so its recursion goes one level deep.
std::string_view Expand(char token) {
    switch (token) {
        case 'F': return "%Y-%m-%d";
        case 'T': return "%H:%M:%S";
        case 'R': return "%H:%M";
        default: return "";
    }
}

bool ReadPattern(std::string_view& text, std::string_view pattern, Fields& fields) {
    for (size_t index = 0; index < pattern.size(); ++index) {
        // A "%" that ends the pattern has no token after it and must stand in the text as it is.
        if (pattern[index] != '%' || index + 1 == pattern.size()) {
            if (text.empty() || text[0] != pattern[index]) return false;
            text.remove_prefix(1);
            continue;
        }
        const char token = pattern[++index];
        bool read = true;
        switch (token) {
            case 'Y': read = ReadDigits(text, 4, fields.year); break;
            case 'm': read = ReadDigits(text, 2, fields.month); break;
            case 'd': read = ReadDigits(text, 2, fields.day); break;
            case 'H': read = ReadDigits(text, 2, fields.hour); break;
            case 'M': read = ReadDigits(text, 2, fields.minute); break;
            case 'S': read = ReadDigits(text, 2, fields.second); break;
            case '%':
                read = text.starts_with('%');
                if (read) text.remove_prefix(1);
                break;
            default:
                if (Expand(token).empty()) throw std::logic_error("a date pattern has no %" + std::string(1, token));
                // Works on the same `text` and `fields`, so the outer pattern goes on right behind
                // what the shorthand has read.
                read = ReadPattern(text, Expand(token), fields);
        }
        if (!read) return false;
    }
    return true;
}

/// Whether the time after the first colon goes on to its seconds, as "9:05:07" does and "9:05" does not.
bool HasSeconds(std::string_view text) {
    const size_t colon = text.find(':');
    const auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // Counts on two digits for the minutes: in "9:05:07" the colons are at 1 and 4. In
    // "10:05+02:00" a "+" stands at 5, so the offset's colon is not taken for the one before
    // seconds.
    return colon != std::string_view::npos && colon + 3 < text.size() && text[colon + 3] == ':' && isDigit(colon + 4);
}

std::optional<DateTime> ReadByPatterns(std::string_view text) {
    static constexpr std::initializer_list<const char*> kWithTime = {"%FT%T%Ez", "%FT%TZ",      "%FT%T",      "%F %T",
                                                                     "%F %R",    "%m/%d/%Y %T", "%m/%d/%Y %R"};
    static constexpr std::initializer_list<const char*> kDateOnly = {"%F", "%m/%d/%Y"};
    // The library's reading of a time leaves its seconds unset when the text has none, and rounds them all the same,
    // which trips the sanitizers now and then: a text without a colon is read by the dates alone, and one without
    // seconds by the patterns without them.
    const bool hasTime = text.find(':') != std::string_view::npos;
    const bool hasSeconds = HasSeconds(text);
    for (const char* pattern : hasTime ? kWithTime : kDateOnly) {
        if (!hasSeconds && std::string_view(pattern).find("%T") != std::string_view::npos) continue;
        // Each pattern gets a new stream, because a failed attempt has already consumed characters
        // and set the error state.
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        date::sys_time<std::chrono::milliseconds> moment;
        date::from_stream(stream, pattern, moment);
        // Text left over, such as the "x" of "2026-12-26x", refuses the pattern. Rounding down
        // drops the fraction that milliseconds let `%T` read, before 1970 as well.
        if (!stream.fail() && stream.peek() == EOF) return std::chrono::floor<std::chrono::seconds>(moment);
    }
    return std::nullopt;
}

// "12:05 AM" is five past midnight, and "1 PM" the thirteenth hour; "13:00 PM" is no time.
std::optional<DateTime> ReadTwelveHours(std::string_view text, bool afternoon) {
    const std::optional<DateTime> moment = ReadByPatterns(Trim(text));
    if (!moment) return std::nullopt;
    const auto day = std::chrono::floor<std::chrono::days>(*moment);
    const auto hour = std::chrono::floor<std::chrono::hours>(*moment - day);
    // A date without a time reads as hour 0, so "12/26/2026 PM" is refused here too.
    if (hour < std::chrono::hours{1} || hour > std::chrono::hours{12}) return std::nullopt;
    // Twelve counts as hour 0 of its half: 12 AM shifts by -12, 12 PM by 0 and 1 PM by 12.
    const std::chrono::hours shift{(afternoon ? 12 : 0) - (hour == std::chrono::hours{12} ? 12 : 0)};
    return *moment + shift;
}

} // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    constexpr size_t kLongestDate = 40;
    if (text.size() > kLongestDate) return std::nullopt;
    text = Trim(text);
    // The minimum keeps the start within a text shorter than three characters. The space belongs
    // to the ending, so "9:05PM" is not taken as a twelve-hour time.
    const std::string ending = ToUpper(text.substr(text.size() - std::min<size_t>(text.size(), 3)));
    if (ending == " AM" || ending == " PM") return ReadTwelveHours(text.substr(0, text.size() - 3), ending == " PM");
    return ReadByPatterns(text);
}

std::optional<DateTime> ParseExactDateTime(std::string_view text, std::string_view pattern) {
    Fields fields;
    if (!ReadPattern(text, pattern, fields) || !text.empty()) return std::nullopt;
    const date::year_month_day day{date::year{fields.year}, date::month(fields.month), date::day(fields.day)};
    // Two digits can still say too much: `ok` refuses 30 February or month 13, and the other
    // checks refuse hour 24 or second 60.
    if (!day.ok() || fields.year < 1 || fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
        return std::nullopt;
    }
    return DateTime{date::sys_days{day}.time_since_epoch() + std::chrono::hours{fields.hour} +
                    std::chrono::minutes{fields.minute} + std::chrono::seconds{fields.second}};
}

std::string FormatDateTime(DateTime moment, const std::string& pattern) {
    return date::format(std::locale::classic(), pattern, moment);
}

} // namespace velmora
