#pragma once

#include "avatar/browsing/BrowsingSwitchers.h"
#include "base/Json.h"
#include "core/net/TapGuard.h"

namespace velmora {

/// Where the wardrobe is to open next.
struct WardrobeChoice {
    StoreType character = StoreType::Lady;
    std::string petId;
    bool isArchive = false;
};

/// The two switchers: lady, boyfriend or pet; and wardrobe, outfits or archive. They only announce a choice.
class WardrobeSwitchers : public Component {
public:
    void Bind(bool isArchiveShown);

    Signal<WardrobeChoice> onChoice;
    Signal<> onOutfits;
    /// None of her pets has clothes.
    Signal<> onNoPetClothes;

private:
    void OnCreate() override;
    void OnSwitchCharacterClicked(StoreType character);
    void GetPetsRequestDone(const Json& answer);
    void OnSwitchStoreClicked(const std::string& store);

    PIECE(BrowsingSwitchers, browsingSwitchers);
    bool isArchive = false;
    TapGuard isButtonClicked;
};

} // namespace velmora
