/*
 * Builds a street's grid of store cells and works out where its scroll view should slide.
 * SetPositionToSelectedShop only stores the target and OnStarted plays the slide, so the target
 * must be set before the component starts.
 */
#include "home/streets/ShopListComponent.h"

#include "core/views/ViewUtilities.h"

namespace velmora {

namespace {

constexpr size_t kColumns = 2;
/// Above this the store is in view from the top.
constexpr float kNearTheTop = 0.8f;

} // namespace

REGISTER_COMPONENT(ShopListComponent);

void ShopListComponent::OnStarted() {
    if (!betweenScrollRectPosition) return;
    betweenScrollRectPosition->To = toPositionScroller;
    betweenScrollRectPosition->Replay();
}

// Only adds cells and never removes old ones, so a second call would append to the first list.
void ShopListComponent::FillShopList(const AtlasLoader* atlas, const std::vector<StreetShopData>& listOfShopData) {
    for (const StreetShopData& shop : listOfShopData) {
        StreetSmallShopView* cell = Utilities::AddChild(gridWithShop, shopPrefab);
        cell->PopulateData(shop);
        cell->logoImage->Bind(shop.shopLogo, atlas);
    }
}

void ShopListComponent::SetPositionToSelectedShop(const StreetShopData* selectedShop,
                                                  const std::vector<StreetShopData>& listOfShopData) {
    const size_t rows = listOfShopData.size() / kColumns;
    if (!selectedShop || rows == 0) return;
    const auto found = std::ranges::find(listOfShopData, selectedShop->id, &StreetShopData::id);
    // Counts from 1; a store that isn't in the list gives 0, which means the top.
    const auto number = found == listOfShopData.end() ? 0 : found - listOfShopData.begin() + 1;
    // With 10 stores there are 5 rows. The sixth store gives 1 - 6 / 10 = 0.4, while the first
    // gives 0.9, which is above 0.8 and becomes 1.
    const float position = 1 - static_cast<float>(number) / static_cast<float>(rows * kColumns);
    toPositionScroller = position > kNearTheTop ? 1 : position;
}

} // namespace velmora
