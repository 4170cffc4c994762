#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// The bar that offers her a room of her own, while she has none.
class ChatAllRoomsView : public Component {
public:
    void Open();
    void Close();
    void OpenCreateRoomPopup();

private:
    void OnCreate() override;

    PIECE(Button, createRoomButton);
};

} // namespace velmora
