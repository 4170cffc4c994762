#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/net/PostFields.h"
#include "core/state/records/Price.h"

namespace velmora {

/// Which room of an apartment.
struct RoomAddress {
    static constexpr char GardenRoom[] = "0";

    bool IsGarden() const { return room == GardenRoom; }
    PostFields Fields() const { return {{"floor", floor}, {"room", room}}; }
    bool operator==(const RoomAddress&) const = default;

    std::string floor = "1";
    std::string room = "1";
};

/// A room that is owned or for sale.
struct RoomData {
    std::string roomNumber;
    int levelRequirement = 0;
    bool isOwned = false;
    Price price;
};

/// An apartment's floors, and the room that it opens with.
struct ApartmentInfo {
    static ApartmentInfo Parse(const Json& answer);

    OrderedMap<std::string, std::vector<RoomData>> floorsData;
    RoomAddress defaultRoom;
};

} // namespace velmora
