/*
 * Maps server codes to endpoints, routes and names, and filters the server list that a player may
 * choose from. The functions keep no state and compare codes exactly, case included. Each choice
 * has its own list or test, so a new development server has to be considered in each of them.
 */
#include "account/sign_in/Servers.h"

#include <map>
#include <set>

#include "base/Strings.h"
#include "platform/Platform.h"

namespace velmora::Servers {
namespace {

const std::set<std::string> developmentServers = {"development", "staging", "test"};
// Applies to ParseList alone; a developer sees these too.
const std::set<std::string> kHiddenFromPlayers = {"mobile", "staging", "development"};

// A code that is not listed here is shown to the player as it stands.
const std::map<std::string, std::string> kRegions = {
    {"ar", "Arabia"},  {"bg", "Bulgaria"},       {"br", "Brazil"},    {"cz", "Czechia"},  {"de", "Germany"},
    {"es", "Spain"},   {"gr", "Greece"},         {"hr", "Croatia"},   {"hu", "Hungary"},  {"il", "Israel"},
    {"it", "Italy"},   {"int", "International"}, {"lt", "Lithuania"}, {"lv", "Latvia"},   {"pl", "Poland"},
    {"ro", "Romania"}, {"ru", "Russia"},         {"sk", "Slovakia"},  {"qxj", "Riviera"}, {"qzv", "Boulevard"},
};

} // namespace

// Any code outside the development set, an unknown one included, gets the regular endpoint.
std::string ApiUrlFor(const std::string& server) {
    const Settings& settings = Platform::Current().settings;
    return developmentServers.contains(server) ? settings.developmentApiUrl : settings.apiUrl;
}

// For "int" this gives "game/get/assets/info&gameserver=int". Without a server the parameter stays
// without a value.
std::string InfoRoute(const std::string& server) {
    const std::string route = "game/get/assets/info&gameserver";
    return server.empty() ? route : route + "=" + EscapeForUrl(server);
}

bool TurnsDeveloperModeOn(const std::string& server) {
    return server == "development" || server == "staging";
}

// "bg" becomes "Velmora Bulgaria", while "staging" stays "staging".
std::string DisplayName(const std::string& server) {
    const auto region = kRegions.find(server);
    return region == kRegions.end() ? server : "Velmora " + region->second;
}

std::vector<std::string> ParseList(const Json& answer, bool isDeveloper) {
    std::vector<std::string> servers;
    for (const Json& player : answer["players"].Items()) {
        const std::string server = player.TryGetString("version");
        // An entry without a version is skipped for developers too. Repeated codes are kept as
        // they come.
        if (!server.empty() && (isDeveloper || !kHiddenFromPlayers.contains(server))) servers.push_back(server);
    }
    return servers;
}

} // namespace velmora::Servers
