#pragma once

#include "home/apartment/floors/RoomComponent.h"

namespace velmora {

/// One floor's page of the picker.
class FloorComponent : public Component {
public:
    /// Returns the rooms that it could fill, and hides the others.
    std::vector<Ref<RoomComponent>> Populate(const std::string& floor, const std::vector<RoomData>& roomsData,
                                             bool isOwnApartment);

private:
    PIECES(RoomComponent, rooms);
};

} // namespace velmora
