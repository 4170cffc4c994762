#pragma once

#include <map>

#include "events/prize_games/fashion_machine/components/ComponentsType.h"
#include "events/prize_games/fashion_machine/components/FMVipShopBoosterView.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The VIP shop's list of offers.
using FMVipShopRecycledList = RecycledListController<BoosterPtr>;

/// The components popup of the fashion machine: her components kind by kind, each row a way to its shop, and the
/// VIP shop, where VIP components buy boosters and energy. It asks for fresh counts at every opening.
class ComponentList : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/FashionMachine/ComponentsListPopup";

    /// Ignored while the busy circle shows.
    void GetAllComponents();
    void OnPressStoreType(ComponentsType* row);
    void GoToComponentsList();
    void OnPressView(FMVipShopBoosterView* view);
    void OnPressBuy() { BuyOpenOffer(); }
    void OnPressConsume() { BuyOpenOffer(); }

    const ComponentCounts& VipCounts() const;
    const ComponentRepositoryPtr& Repository() const { return componentsRepo; }

    /// Run after every fresh load of the counts.
    Action onLoadComponentsFinish;
    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnComponents(const Json& answer);
    void UpdateComponentList();
    void OpenVipShop();
    void OnVipOffers(const Json& answer);
    void BuyOpenOffer();
    void OnBought(Ref<FMVipShopBoosterView> view, const Json& answer);
    void FlyBoughtOffer(FMVipShopBoosterView& view);
    void SetListScrolls(bool scrolls);
    static bool IsBusy();

    PIECE(Button, btnBack);
    PIECE(AtlasLoader, componentAtlas);
    PIECE(Node, containerComponentList);
    PIECE(Node, rectScrollContentMainMenu);
    PIECES(ComponentsType, componentsList);
    PIECE(Node, containerVipShop);
    PIECE(ListView, fmVipShopScroller);
    PROPERTY(Vec2, scrollContentResetPos, {});

    FMVipShopRecycledList vipShop;
    ComponentRepositoryPtr componentsRepo = std::make_shared<ComponentRepository>();
    std::map<std::string, BoosterPtr> boosterDatas;
    bool vipShopItemsLoaded = false;
    Ref<FMVipShopBoosterView> currentBoosterView;
};

} // namespace velmora
