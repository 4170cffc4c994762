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
    SetActive(hasChoice);
}

bool SwitchCharacter::IsOffered(StoreType character) const {
    const bool isSalon = Scenes::Current().ActiveName() == "BeautySalon";
    switch (character) {
        case StoreType::Lady: return true;
        case StoreType::Boy:
            return isSalon ? PlayerData.boyfriendBeautySalonAccess : PlayerData.boyfriendWardrobeAccess;
        case StoreType::Pet: return want2ndOption && !isSalon && PlayerData.hasPet;
        case StoreType::Furniture: return want3ndOption;
    }
    return false;
}

} // namespace velmora
