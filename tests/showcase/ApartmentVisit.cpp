#include "core/ports/ShellPort.h"
#include "core/state/ApartmentData.h"
#include "engine/scene/Component.h"
#include "ui_kit/controls/SceneBackButton.h"

namespace velmora {

/// Goes to another lady's apartment, as her profile does.
class ApartmentVisit : public Component {
    void OnStarted() override {
        ApartmentData = {.ladyID = "7", .ladyName = "Colette", .isProfile = true};
        SceneBackButton::PreviousSceneName = "Home";
        Ports::shell->TransitionToNextScene("Apartment", true);
    }
};

REGISTER_COMPONENT(ApartmentVisit);

} // namespace velmora
