#include "home/pets/shop/PetShop.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

/// How far the scroll stops short of a place, or beyond it, toward the nearer end of the row.
constexpr float kScrollMargin = 0.05f;

} // namespace

REGISTER_COMPONENT(PetShop);

void PetShop::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    WebCom::instance->Request(this, "pets/get/list", {}, &PetShop::OnOwnedPetsDone);
}

bool PetShop::OwnsAPet() const {
    return std::ranges::any_of(petRepo, [](const auto& entry) { return entry.second.owned; });
}

void PetShop::OnOwnedPetsDone(const Json& answer) {
    for (const auto& [key, record] : answer["pets"].Members()) {
        PetData pet(record);
        pet.owned = true;
        if (!pet.IsLimited()) petRepo.emplace(pet.id, pet);
    }
    WebCom::instance->Request(this, "pets/get/store", {}, &PetShop::OnStoreDone);
}

void PetShop::OnStoreDone(const Json& answer) {
    for (const auto& [key, record] : answer.Members()) {
        if (!record.IsObject()) continue;
        const PetData pet(record);
        petRepo.emplace(pet.id, pet);
    }
    ScrollToFirstPet(UpdatePetBinds());
    if (std::ranges::all_of(petRepo, [](const auto& entry) { return entry.second.owned; }))
        GUIManager::instance->ShowErrorPopup(Translate("petshop_all_pets_owned"));
    GUIManager::instance->TransitionToThisScene();
}

std::vector<int> PetShop::UpdatePetBinds() {
    std::vector<int> filledPlaces;
    int place = -1;
    for (const auto& [id, pet] : petRepo) {
        if (++place == std::ssize(petsPredefindedPlaceholders)) break;
        if (pet.owned) continue;
        const Ref bind = Utilities::AddChild(petsPredefindedPlaceholders[place], petItemBind);
        bind->Bind(pet);
        bind->selectPetButton->onClick.Connect(this, [this, bind] { petBuyPopup->ShowPopup(bind); });
        filledPlaces.push_back(place);
    }
    return filledPlaces;
}

void PetShop::ScrollToFirstPet(const std::vector<int>& filledPlaces) {
    const int places = static_cast<int>(petsPredefindedPlaceholders.size());
    if (filledPlaces.empty() || filledPlaces.back() == places - 1) return scrollRectPos->SnapTo(true);

    const int first = filledPlaces.front();
    if (first == places - 2) {
        scrollRectPos->To = 1;
    } else {
        const float share = petsPredefindedPlaceholders[first]->LocalPosition().x / scrollContentRect->Width();
        scrollRectPos->To = share + (first <= places / 2 ? -kScrollMargin : kScrollMargin);
        scrollRectPos->OnFinish.Connect(this, [this] { scrollArrow->SetActive(true); });
    }
    scrollRectPos->PlayForward();
}

} // namespace velmora
