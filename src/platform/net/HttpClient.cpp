/*
 * Finds response headers by name in any case, and reads cookies from the Set-Cookie ones.
 */
#include "platform/net/HttpClient.h"

#include "base/Strings.h"

namespace velmora {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (EqualsIgnoringCase(headerName, name)) return value;
    }
    return {};
}

std::optional<std::string> HttpResponse::Cookie(std::string_view name) const {
    std::optional<std::string> found;
    for (const auto& [headerName, line] : headers) {
        if (!EqualsIgnoringCase(headerName, "Set-Cookie")) continue;
        // "a=b; Path=/" is cut to "a=b"; without a semicolon the whole line stays.
        const std::string_view pair = std::string_view(line).substr(0, line.find(';'));
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos && Trim(pair.substr(0, equals)) == name) {
            // The search goes on, so the last line that sets a cookie wins.
            found = Trim(pair.substr(equals + 1));
        }
    }
    return found;
}

} // namespace velmora
