#pragma once

#include "engine/ui/controls/Button.h"
#include "home/apartment/ApartmentInfo.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

/// One room of the floor picker: locked, for sale, or there to be entered.
class RoomComponent : public Component {
public:
    void Populate(const std::string& floor, const RoomData& room, bool isOwnApartment);
    void SetOwned();
    void HighlightRoom(bool isHighlighted) { goHighlight->SetActive(isHighlighted); }

    RoomAddress address;

    PIECE(PriceButton, buyButton);
    PIECE(Button, setDefaultButton);
    PIECE(Button, roomSelectionButton);
    PIECE(Node, goLoading);

private:
    PIECE(Node, goHighlight);
    PIECE(Node, goUnavailable);
    PIECE(Node, lockedObject);
    PIECE(Label, lockedText);
};

} // namespace velmora
