#pragma once

#include "avatar/browsing/SwitchCharacter.h"

namespace velmora {

/// The switchers of character and of store, of which one is open at a time: "Prefabs/Browsing/Switchers".
/// A store goes by the name of its option's node.
class BrowsingSwitchers : public Component {
public:
    /// Puts that store on the main button.
    void SelectStore(std::string_view name);
    void SetStoreOffered(std::string_view name, bool isOffered);
    void Collapse();

    // They only announce a choice.
    Signal<StoreType> onCharacter;
    Signal<std::string> onStore;

    PIECE(Node, goBtnCharacterSwitcher);
    PIECE(SwitchExpandableButtons, storeViewSwitcher);

private:
    void OnCreate() override;
    void WordStores();

    PIECE(SwitchCharacter, characterViewSwitcher);
};

} // namespace velmora
