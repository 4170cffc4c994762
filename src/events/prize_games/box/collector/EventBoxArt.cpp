/*
 * Joins the assets root, the URL-escaped current event id and the file name, unescaped, into a
 * picture's address.
 */
#include "events/prize_games/box/collector/EventBoxArt.h"

#include "base/Strings.h"
#include "core/state/EventsData.h"
#include "core/state/ServerData.h"

namespace velmora::EventBoxArt {

std::string Path(const std::string& name) {
    return ServerData.assets_url + "img/mobile/events/" + EscapeForUrl(EventBoxData.eventId) + "/" + name;
}

} // namespace velmora::EventBoxArt
