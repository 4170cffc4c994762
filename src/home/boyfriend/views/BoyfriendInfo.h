#pragma once

#include "home/boyfriend/views/BoyfriendMeter.h"
#include "home/boyfriend/views/GiftLevels.h"

namespace velmora {

/// What the panel shows of a boyfriend alone: the stat that he raises, and his gifts.
class BoyfriendInfo : public Component {
public:
    void Show(const BoyfriendData& boyfriend);
    void Hide() { SetActive(false); }

    PIECE(GiftLevels, giftLevels);

private:
    PIECE(Label, txtBoyfriendBonus);
    PIECE(Image, imgBoyfriendBonus);
    PIECE(BoyfriendMeter, giftMeter);
};

} // namespace velmora
