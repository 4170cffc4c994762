/*
 * Fills a page's fixed set of room views in the order of the data and returns the filled ones for
 * the caller to wire up.
 */
#include "home/apartment/floors/FloorComponent.h"

#include "base/Log.h"

namespace velmora {

REGISTER_COMPONENT(FloorComponent);

std::vector<Ref<RoomComponent>> FloorComponent::Populate(const std::string& floor,
                                                         const std::vector<RoomData>& roomsData, bool isOwnApartment) {
    // A mismatch does not stop the filling: of 5 rooms on 4 views, the fifth is left out.
    if (roomsData.size() != rooms.size()) Log::Error("Difference between room data count and room components count.");
    std::vector<Ref<RoomComponent>> filled;
    for (size_t index = 0; index < rooms.size(); ++index) {
        rooms[index]->SetActive(index < roomsData.size());
        if (index >= roomsData.size()) continue;
        rooms[index]->Populate(floor, roomsData[index], isOwnApartment);
        filled.push_back(rooms[index]);
    }
    return filled;
}

} // namespace velmora
