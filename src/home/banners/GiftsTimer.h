#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BetweenAlpha;
class Button;
class Timer;

/// The home screen's free gifts: it shows in turn those whose video is ready, or counts down to the next.
class GiftsTimer : public Component {
public:
    void Begin();
    void OnAdMoneyWatchClick();

private:
    void OnCreate() override;
    void UpdateGiftsTimeList();
    void SetGiftsTimer(bool counting);
    Routine SwapGifts();
    void UpdateMoneyVideo();
    void OnMoneyVideoFinish(bool isRewarded);

    /// One picture for each kind of gift, in their order.
    PIECES(BetweenAlpha, gifts);
    PIECE(Timer, giftsCountdown);
    PIECE(Node, objGiftsTimer);
    PIECE(Node, giftsGlow);
    PIECE(Node, giftsAnimation);
    PIECE(Button, btnAdMoneyWatch);
    RoutineHandle giftSwap;
};

} // namespace velmora
