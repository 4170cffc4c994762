#pragma once

#include <string>

namespace velmora {

/// One guest of a party. The running party's guest pages fill who she is; the party room also fills the figure that
/// stands for her in the room.
struct PartyGuestData {
    int id = 0; ///< In the room's list of guests.
    std::string ladyId;
    std::string playerId;
    int level = 0;
    std::string name;
    std::string imgUrl;
    bool isOnline = false;
    int itemId = -1; ///< Her figure in the room; -1 when she has none.
    int type = 0;
    std::string misc_type;
    bool isShown = false; ///< She stands in the room.
};

} // namespace velmora
