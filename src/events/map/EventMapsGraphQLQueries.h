#pragma once

#include "core/net/GraphQueryObject.h"

namespace velmora {

/// The bodies of the event map's eight GraphQL operations. Ids go out as integers.
namespace EventMapsGraphQLQueries {

GraphQueryObject GetMapsZonesInitialData(int currentEventId);
/// The shorter form of the map, without rewards or totals, which the server also takes.
GraphQueryObject GetMapsZonesUpdateTimersData(int currentEventId);
GraphQueryObject GetUpdatedResourceTimers(int currentEventId);
GraphQueryObject MapsEnterZone(int currentEventId, int currentZoneId);
GraphQueryObject MapsExitZone(int eventId, int zoneId);
GraphQueryObject MapsUnlockZone(int eventId, int zoneId);
GraphQueryObject GetUpdateDiscountPerSquareTimerData(int currentEventId, int currentZoneId);
GraphQueryObject MapOpenSquare(int eventId, int zoneId, int posX, int posY);

} // namespace EventMapsGraphQLQueries
} // namespace velmora
