#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// Shows the frame rate in a corner, twice a second, in the colours of a traffic light.
class FpsCounter : public Component {
public:
    /// Made at first need, hidden.
    static Ref<FpsCounter> Instance();

    bool IsFpsShowing() const { return IsActive(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void ShowRate(float rate);

private:
    void OnEnable() override { StartRoutine(Update()); }
    Routine Update();

    static inline Ref<FpsCounter> instance;
    PIECE(Label, txtFpsCounter);
    PROPERTY(Color, slowColor, {});
    PROPERTY(Color, fairColor, {});
    PROPERTY(Color, smoothColor, {});
};

} // namespace velmora
