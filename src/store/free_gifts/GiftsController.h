#pragma once

#include "store/free_gifts/GiftView.h"

namespace velmora {

/// The VIP shop's third tab: a gift of each kind for watching a video.
class GiftsController : public Component {
public:
    static constexpr int MaxRetriesToWaitForAnAd = 4;
    static constexpr float AdReadyCheckInterval = 1.5f;

    /// Shows every gift's state, behind the busy overlay until a video is ready or it is clear that none will be.
    void RefreshAllGifts();

private:
    void OnCreate() override;
    Routine CheckForAds();
    void Close();

    PIECES(GiftView, giftViews);
    PIECE(Node, goLoading);
};

} // namespace velmora
