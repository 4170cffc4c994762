#pragma once

#include "avatar/browsing/BrowsingSwitchers.h"
#include "avatar/browsing/PetsShopList.h"
#include "core/net/TapGuard.h"

namespace velmora {

/// The ways from one store to another, and to the wardrobe, the salon and the boutique.
/// A store never changes in place: the scene is loaded again.
class MallSwitches : public Component {
public:
    /// In a collection there is no one else to shop for, and only the outlet's has the store switch.
    void ShowForCollection();
    /// The store's own option names the furniture, which it opens again.
    void ShowForFurniture();

    void OnBackToCollectioClick();
    void OpenPetsPopup();

private:
    void OnCreate() override;

    void OnSwitchCharacterClicked(StoreType character);
    void OnSwitchStoreClicked(const std::string& store);
    void GetPetsRequestDone(const Json& answer);
    void OpenLimitedPanel();

    PIECE(BrowsingSwitchers, browsingSwitchers);

    Ref<PetsShopList> petsShopList;
    TapGuard isAskingForPets;
};

} // namespace velmora
