#pragma once

#include "avatar/companions/LadyPet.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The card of the chosen pet: its name, colour and loyalty, and the train button or the cool-down in its place.
class PetTrainingController : public Component {
public:
    void FillData(const LadyPet& pet);

    /// In seconds: what is left, and the whole.
    void StartCooldown(float cooldownTime, float lockTime);
    void EndCooldown();
    bool IsCoolingDown() const { return petTrainingCountdown->HasRemainingTime(); }

    Signal<> onCooldownEnded;

    PIECE(Button, btnRename);
    PIECE(Button, btnColor);
    PIECE(PriceButton, trainButton);
    PIECE(PriceButton, finishTraingButton);

private:
    void OnFrame() override;

    PIECE(Label, txtPetName);
    PIECE(Label, txtLoyalty);
    PIECE(Slider, loyaltyBar);
    PIECE(DownloadedImageHandler, imgColor);
    PIECE(Node, goFullyTrained);
    PIECE(Node, goCooldown);
    PIECE(Slider, cooldownBar);
    PIECE(Timer, petTrainingCountdown);
    float cooldownLength = 0;
};

} // namespace velmora
