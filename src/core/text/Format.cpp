/*
 * Fills numbered placeholders in one pass from left to right and copies the rest of the pattern as
 * it stands. A value goes straight into the result and is not scanned again, so braces inside it
 * stay as they are.
 */
#include "core/text/Format.h"

#include "base/Strings.h"

namespace velmora {
namespace {

/// The value for the inside of a placeholder, "0" or "0:00"; null when there is none.
const std::string* ValueFor(std::string_view placeholder, std::initializer_list<std::string> values) {
    // Only the part before a colon counts: "0:00" is read as index 0. Without a colon `find` gives
    // `npos`, and the whole inside is parsed.
    const auto index = ParseInt(placeholder.substr(0, placeholder.find(':')));
    return index && *index >= 0 && static_cast<size_t>(*index) < values.size() ? values.begin() + *index : nullptr;
}

} // namespace

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        if (const std::string* value =
                close == pattern.npos ? nullptr : ValueFor(pattern.substr(1, close - 1), values)) {
            result += *value;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            // "{{0}}" becomes "{0}": each pair is written as one brace but skipped as two.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

} // namespace velmora
