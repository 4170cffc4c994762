/*
 * Loads the pictures of the lady, her boyfriend and her pet from a profile, each behind a sparkle
 * that plays until the picture has come. ShowWishes then sets the marks over the companions. It
 * reads the player's shared state as well as the answer, so that state must be brought up to date
 * before the call.
 */
#include "home/screen/HomeFigures.h"

#include "avatar/models/BasicModelController.h"
#include "avatar/models/PetModelController.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "engine/ui/controls/Button.h"
#include "home/screen/OwnProfile.h"
#include "shell/loading/LoadingSparkleController.h"
#include "ui_kit/indicators/PinScript.h"

namespace velmora {
namespace {

std::string NoBoyfriendPicture() {
    return ServerData.version == "ar" ? "img/model/boyfriend/ar/girlfriend-missing.png"
                                      : "img/model/boyfriend/no-boyfriend-mobile.png";
}

} // namespace

REGISTER_COMPONENT(HomeFigures);

void HomeFigures::Show(const ProfileData& profile) {
    ShowPicture(*ladyModelController, *ladySparkle, profile.ladyImageUrl);
    ShowBoyfriend(profile.boyImageUrl);
    ShowPet(profile);
}

void HomeFigures::ShowPicture(BasicModelController& model, LoadingSparkleController& sparkle, const std::string& url) {
    // Without an address the model stays as it is, and no sparkle starts that no loaded picture
    // would end.
    if (url.empty()) return;
    sparkle.Play();
    // Connected before the loading starts, so that even a picture that is there at once ends the
    // sparkle.
    model.onImageLoaded = {&sparkle, &LoadingSparkleController::Exit};
    model.LoadImageFromUrl(url);
}

void HomeFigures::ShowBoyfriend(const std::string& url) {
    btnBoyWardrobe->SetInteractable(true);
    if (url.empty()) {
        boyModelController->LoadImageFromUrl(NoBoyfriendPicture());
    } else {
        ShowPicture(*boyModelController, *boySparkle, url);
    }
}

void HomeFigures::ShowPet(const ProfileData& profile) {
    newPet->SetActive(profile.petImages.empty());
    if (profile.petImages.empty()) return;
    petSparkle->Play();
    petModelController->onModelLoaded = {petSparkle.Get(), &LoadingSparkleController::Exit};
    petModelController->BasicImagesModelBind(profile.petImages);
}

bool HomeFigures::ShowWishes(const Json& answer) {
    // The answer's word alone is not enough: without a pet of her own nothing is waiting.
    const bool isPetWaiting = PlayerData.hasPet && answer.TryGetBool("pet_actions");
    if (isPetWaiting) pinActionPets->ShowPin(PinType::Action);

    const BoyfriendWish wish = BoyfriendWishFor(answer.TryGetInt("boyfriend_actions"));
    boyActionKiss->SetActive(wish == BoyfriendWish::Kiss);
    boyActionBag->SetActive(wish == BoyfriendWish::Bag);
    boyActionPhone->SetActive(wish == BoyfriendWish::Phone);
    // On for any of the three wishes, while at most one of the marks above is on.
    boyActionObject->SetActive(wish != BoyfriendWish::None);
    return isPetWaiting || wish != BoyfriendWish::None;
}

} // namespace velmora
