#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The host name of an address, in lower case; empty when the address is not plainly one host's.
std::string HostOf(std::string_view url);

/// Whether the address lies on the API, GraphQL or asset host.
bool IsGameHost(std::string_view url);

} // namespace velmora
