#pragma once

#include "engine/ui/graphics/FillableGraphic.h"

namespace velmora {

/// Fills and empties a picture, mirroring it at each turn, while a category loads.
class AnimateCategoryLoading : public Component {
public:
    void StartLoading();
    void StopLoading();

private:
    Routine Load();

    PIECE(FillableGraphic, loadingImage);
    PROPERTY(float, fillStep, 0.015f);
    RoutineHandle loading;
};

} // namespace velmora
