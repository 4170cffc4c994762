/*
 * Couples the switcher of characters with that of stores, so that a tap on the main button of
 * either folds the other. A tap on a store's option folds both before its node's name goes out
 * through `onStore`, while a choice of character is passed straight on. The words under the stores
 * are set in one pass over all options, which runs at creation and again after each selection or
 * new caption.
 */
#include "avatar/browsing/BrowsingSwitchers.h"

#include "base/Strings.h"
#include "engine/ui/Label.h"

namespace velmora {

REGISTER_COMPONENT(BrowsingSwitchers);

void BrowsingSwitchers::OnCreate() {
    characterViewSwitcher->onSwitch.Connect(this, [this](StoreType character) { onCharacter(character); });
    storeViewSwitcher->onOptionClick.Connect(this, [this](const Ref<Node>& option) {
        Collapse();
        onStore(std::string(option->name));
    });
    characterViewSwitcher->switchExpandableButtons->mainButton->button->onClick.Connect(
        this, [this] { storeViewSwitcher->ChangeToggleState(false); });
    storeViewSwitcher->mainButton->button->onClick.Connect(characterViewSwitcher, &SwitchCharacter::CollapseOptions);
    WordStores();
}

void BrowsingSwitchers::SelectStore(std::string_view name) {
    storeViewSwitcher->OnSelectButton(storeViewSwitcher->FindButtonByName(name));
    WordStores();
}

void BrowsingSwitchers::SetStoreOffered(std::string_view name, bool isOffered) {
    if (Node* option = storeViewSwitcher->FindButtonByName(name)) option->SetActive(isOffered);
    storeViewSwitcher->SortButtons();
}

void BrowsingSwitchers::CaptionStore(std::string_view name, std::string tag) {
    // A second caption for the same store replaces the first.
    captions.insert_or_assign(std::string(name), std::move(tag));
    WordStores();
}

void BrowsingSwitchers::Collapse() {
    characterViewSwitcher->CollapseOptions();
    storeViewSwitcher->ChangeToggleState(false);
}

void BrowsingSwitchers::WordStores() {
    for (const auto* option : storeViewSwitcher->node->GetAllInChildren<SwitchExpandableButton>(Search::All)) {
        const auto caption = captions.find(option->node->name);
        // The caption is looked up by the exact name; only the fallback is lowercased, so an
        // option "Mall" without a caption gets "store_switch_mall".
        option->node->GetInChildren<Label>(Search::All)
            ->SetTextTag(caption != captions.end() ? caption->second : "store_switch_" + ToLower(option->node->name));
    }
}

} // namespace velmora
