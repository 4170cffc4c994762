#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// The game's regional and development servers, by their codes: "int", "bg", "staging" ...
namespace velmora::Servers {

/// The built-in endpoint that knows about the server.
std::string ApiUrlFor(const std::string& server);
/// The route of its information; "" stands for the default server.
std::string InfoRoute(const std::string& server);
bool TurnsDeveloperModeOn(const std::string& server);

/// The name of its regional site, or else the code.
std::string DisplayName(const std::string& server);

/// The servers of an answer's "players", in order. Whatever cannot be read lists none.
std::vector<std::string> ParseList(const Json& answer, bool isDeveloper);

} // namespace velmora::Servers
