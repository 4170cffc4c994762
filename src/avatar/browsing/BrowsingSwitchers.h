#pragma once

#include <map>
#include <string>

#include "avatar/browsing/SwitchCharacter.h"

namespace velmora {

/// The switchers of character and of store, of which one is open at a time: "Prefabs/Browsing/Switchers".
/// A store goes by the name of its option's node.
class BrowsingSwitchers : public Component {
public:
    /// Puts that store on the main button.
    void SelectStore(std::string_view name);
    void SetStoreOffered(std::string_view name, bool isOffered);
    /// The word under a store's option, where the store that it opens is not the one of its name.
    void CaptionStore(std::string_view name, std::string tag);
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
    std::map<std::string, std::string, std::less<>> captions;
};

} // namespace velmora
