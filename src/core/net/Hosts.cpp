#include "core/net/Hosts.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"

namespace velmora {

std::string HostOf(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos || url.find_first_of("/?#") < schemeEnd) return {};
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // A user name can dress one host up as another, and no address of the game has one.
    if (authority.find_first_of("@\\") != authority.npos) return {};
    const size_t portSearchStart = authority.starts_with('[') ? authority.find(']') : 0;
    return ToLower(authority.substr(0, authority.find(':', portSearchStart)));
}

bool IsGameHost(std::string_view url) {
    const std::string host = HostOf(url);
    return !host.empty() && (host == HostOf(WebCom::API_URL) || host == HostOf(WebCom::IMG_URL) ||
                             host == HostOf(ServerData.assets_url) || host == HostOf(ServerData.graphQL_url));
}

} // namespace velmora
