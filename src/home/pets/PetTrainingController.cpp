/*
 * Fills the card of one pet and runs the cool-down that takes the train button's place. FillData
 * reads the countdown's state, so a cool-down has to start before the fill that should hide the
 * button. EndCooldown announces the end, and the panel answers by filling the card again.
 */
#include "home/pets/PetTrainingController.h"

#include "avatar/companions/PetData.h"
#include "core/text/Translation.h"
#include "home/pets/PetsInfo.h"

namespace velmora {
namespace {

constexpr float kLeastCooldownFill = 0.1f;

} // namespace

REGISTER_COMPONENT(PetTrainingController);

void PetTrainingController::FillData(const LadyPet& pet) {
    Translation::SetText(txtPetName, pet.petName);
    txtLoyalty->SetText(Format("{0}/{1}", pet.petLoyalty, pet.petMaxLoyalty));
    // A maximum of 0 would divide by zero, so at least 1 is used; 3 of 12 gives 0.25.
    loyaltyBar->SetValue(static_cast<float>(pet.petLoyalty) / std::max(1, pet.petMaxLoyalty));

    btnColor->SetActive(pet.petAvailableColors.size() > 1);
    if (btnColor->IsActive()) imgColor->Load(InColor(pet.skinPattern, pet.petColor));

    trainButton->Show({Resource::Dollars, pet.trainPrice});
    trainButton->SetActive(!IsCoolingDown() && CanLearnMore(pet));
    goFullyTrained->SetActive(!IsCoolingDown() && !CanLearnMore(pet));
}

void PetTrainingController::StartCooldown(float cooldownTime, float lockTime) {
    // OnFrame divides by this, so it is kept at 1 or more.
    cooldownLength = std::max(1.0f, lockTime);
    goCooldown->SetActive(true);
    // The clamp comes before the cast, since a float outside the range of int has no defined
    // result.
    petTrainingCountdown->StartCountdown(static_cast<int>(std::clamp(cooldownTime, 0.0f, 1e9f)),
                                         {this, &PetTrainingController::EndCooldown});
}

void PetTrainingController::EndCooldown() {
    petTrainingCountdown->StopCountdown();
    goCooldown->SetActive(false);
    onCooldownEnded();
}

void PetTrainingController::OnFrame() {
    if (!IsCoolingDown()) return;
    // With 6 of 120 seconds left the share is 0.05, and the bar stays at 0.1.
    cooldownBar->SetValue(std::clamp(petTrainingCountdown->SecondsLeft() / cooldownLength, kLeastCooldownFill, 1.0f));
}

} // namespace velmora
