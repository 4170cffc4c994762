#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "home/boyfriend/records/BoyfriendData.h"

namespace velmora {

/// A boyfriend's happiness or gift score: a count, a bar and a picture of the stage. It wiggles when it has risen.
class BoyfriendMeter : public Component {
public:
    void ShowHappiness(const BoyfriendData& boyfriend);
    void ShowGifts(const BoyfriendData& boyfriend);

private:
    void Show(int count, float progress, float goal, int stage);

    PIECE(Label, txtProgress);
    PIECE(Slider, bar);
    PIECE(Image, imgStage);
    /// From the lowest stage to the highest.
    PROPERTY(std::vector<SpritePtr>, stages, {});
    std::optional<float> shownProgress;
    bool isWiggling = false;
};

} // namespace velmora
