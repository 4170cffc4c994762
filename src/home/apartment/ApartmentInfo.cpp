/*
 * Reads the server's answer on an apartment into lists of rooms by floor, plus the room to open
 * with.
 */
#include "home/apartment/ApartmentInfo.h"

#include "base/Strings.h"

namespace velmora {

namespace {

RoomData ParseRoom(const Json& entry, bool needsLevel) {
    return {.roomNumber = entry.TryGetString("room"),
            .levelRequirement = needsLevel ? entry.TryGetInt("level") : 0,
            .isOwned = entry.TryGetBool("owned") || entry.TryGetDouble("owned") != 0,
            .price = {entry.TryGetString("currency") == "credits" ? Resource::Diamonds : Resource::Dollars,
                      ParseInt(Replace(entry.TryGetString("price"), ",", "")).value_or(0)}};
}

// A blank value leaves the field alone, so a default room keeps RoomAddress's "1".
void ReadUnlessBlank(const Json& value, std::string& field) {
    if (!Trim(value.Text()).empty()) field = value.Text();
}

} // namespace

ApartmentInfo ApartmentInfo::Parse(const Json& answer) {
    ApartmentInfo info;
    ReadUnlessBlank(answer["default_floor"], info.defaultRoom.floor);
    ReadUnlessBlank(answer["default_room"], info.defaultRoom.room);
    for (const auto& [floor, entries] : answer["floors"].Members()) {
        std::vector<RoomData>& rooms = info.floorsData[floor];
        // Rooms of other floors get level requirement 0.
        for (const Json& entry : entries.Items()) rooms.push_back(ParseRoom(entry, floor == "1"));
    }
    return info;
}

} // namespace velmora
