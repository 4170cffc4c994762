/*
 * Turns the server's error objects into texts for a form, and checks the rough shape of an email
 * address.
 */
#include "account/forms/FieldErrors.h"

#include "base/Unicode.h"

namespace velmora {

std::vector<FieldError> ParseErrors(const Json& errors) {
    std::vector<FieldError> parsed;
    for (const auto& [field, texts] : errors.Members()) {
        std::string joined;
        for (const auto& [rule, text] : texts.Members()) joined += text.Text();
        for (const Json& text : texts.Items()) joined += text.Text();
        if (!joined.empty()) parsed.push_back({field, joined});
    }
    return parsed;
}

std::string FirstError(const Json& errors) {
    if (errors.Members().empty()) return {};
    const Json& first = errors.Members().begin()->second;
    return (first.Members().empty() ? first : first.Members().begin()->second).Text();
}

bool LooksLikeEmail(std::string_view text) {
    const size_t at = text.find('@', 1);
    const size_t dot = at == text.npos ? text.npos : text.find('.', at + 2);
    return dot != text.npos && Utf16Length(text.substr(dot + 1)) >= 2;
}

} // namespace velmora
