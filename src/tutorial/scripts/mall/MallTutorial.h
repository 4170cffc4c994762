#pragma once

#include "core/state/records/Places.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class City;
class Mall;

/// The mall's guides: a chair bought in the furniture store and taken home, and clothes bought for her pet. No step of
/// the server's list leads here; the developer tools start them over the step she is at.
class MallTutorial : public Component {
public:
    Routine BuyFurnitureItems();
    Routine BuyPetClothes();
    Routine FindReferences();

    void OnMallCategorySelected();
    void OnMallItemSelected();
    void OnMallItemAddedToCart();
    void OnMallCheckoutDone();
    void OnItemsBackButtonClicked();

    /// What follows the guide; without one, the next step of the list.
    Action onFinished;

    Ref<Mall> mallScript;
    int itemsAddedToCart = 0;
    bool isChairChosen = false;
    bool isPetItemAddedToCart = false;

private:
    Routine LeadToFurnitureStore();
    Routine LeadToMall();
    /// After the city: the building's screen, or the one that a slipped tap opened, once it is uncovered.
    static Routine ArriveElsewhere();
    static bool IsInStore(StoreType store);
    void ShineItemCells(bool shine) const;
    void Finish();
};

} // namespace velmora
