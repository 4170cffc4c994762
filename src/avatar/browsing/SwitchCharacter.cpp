#include "avatar/browsing/SwitchCharacter.h"

#include "base/EnumNames.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"

namespace velmora {
namespace {

StoreType CharacterOf(const Node& option) {
    return ParseEnum<StoreType>(option.name).value();
}

} // namespace

REGISTER_COMPONENT(SwitchCharacter);

void SwitchCharacter::OnCreate() {
    switchExpandableButtons->onOptionClick.Connect(this, [this](const Ref<Node>& option) {
        CollapseOptions();
        onSwitch(CharacterOf(*option));
    });
}

void SwitchCharacter::BindButtons() {
    SwitchExpandableButtons& options = *switchExpandableButtons;
    options.OnSelectButton(options.FindButtonByName(EnumName(StaticData.storeType)));

    bool hasChoice = false;
    for (SwitchExpandableButton* option : options.buttons) {
        option->SetActive(IsOffered(CharacterOf(*option->node)));
        hasChoice |= option->IsActive();
    }
    options.SortButtons();
    SetActive(hasChoice && IsAllowedIn(Scenes::Current().ActiveName()));
}

bool SwitchCharacter::IsAllowedIn(std::string_view scene) {
    // Having a pet is not enough to switch to it in the wardrobe and the mall: it must have clothes to put on.
    if (scene == "Wardrobe" || scene == "MallStore")
        return PlayerData.boyfriendWardrobeAccess || PlayerData.petHasWardrobeAccess;
    if (scene == "BeautySalon") return PlayerData.boyfriendBeautySalonAccess;
    return true;
}

bool SwitchCharacter::IsOffered(StoreType character) const {
    switch (character) {
        case StoreType::Lady: return true;
        case StoreType::Boy: return PlayerData.boyfriendWardrobeAccess;
        // The salon makes over only the lady and the boyfriend.
        case StoreType::Pet:
            return want2ndOption && PlayerData.hasPet && Scenes::Current().ActiveName() != "BeautySalon";
        case StoreType::Furniture: return want3ndOption;
    }
    return false;
}

} // namespace velmora
