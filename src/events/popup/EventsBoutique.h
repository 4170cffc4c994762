#pragma once

#include <vector>

#include "core/net/TapGuard.h"
#include "core/state/records/Price.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shops/collections/EventsPopupCollectionView.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/timers/Timer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The events panel's second tab: random outlet collections, drawn for free once a countdown has run out, or for a
/// price, and unlocked all at once.
class EventsBoutique : public Component {
public:
    /// Reads the block under `key` of `data`, from the events list or from a draw or unlock.
    void ParseRandomCollections(const Json& data, std::string_view key, bool isUnlock);
    /// As the tab is chosen.
    void UpdateFreeDraw();
    void UpdateWithNoAvailableCollections();
    /// The tab's dot, for a free draw outside the tutorial.
    void ShowFreeTryDot();
    void ClearBoutiqueViews();
    /// While the guide points at the cards, no draw or unlock may take them away: its buttons stay off, and look it,
    /// through every new list, for as long as the panel lives.
    void HoldDraws();

    void OnClickFreeDraw();
    void OnClickDrawNew();
    void OnClickUnlockAll();
    void OnBoutiqueInfoClick();
    void OnClickTooltip(Ref<Node> anchor);
    void GetUnlockedCollectionsRequest();

    /// The cards and placeholders, for the tutorial too.
    std::vector<Ref<Node>> boutiqueViews;
    bool isAvailableFreeDraw = false;
    bool isAvailableNextDraw = false;
    bool isAvailableUnlockAll = false;
    bool isAvailableDrawNewRandomCollection = false;
    int priceNewDraw = 0;
    int currencyNewDraw = 0;
    int priceUnlock = 0;
    int currencyUnlock = 0;
    int randomCollectionsCount = 0;
    TapGuard isWaiting;

    /// The countdown to the next free draw has ended: the events list is to be asked for again.
    Signal<> onFreeDrawDue;
    /// A card was tapped.
    Signal<Ref<EventsPopupCollectionView>> onCollectionClick;
    PIECE(Button, goButtonUnlockAll);
    PIECE(Button, goButtonDrawNew);
    /// The block's own panel, shown while the tab is chosen.
    PIECE(Node, goPanelBoutique);
    /// The outlet's line under the cards, which the guide's words leave in sight.
    Node* Description() const { return goDescription.Get(); }

private:
    void OnCreate() override;

    void InstantiateBoutiqueView(const EventsPopupCollectionData& data, bool isUnlock);
    void AddPlaceholders();
    void ShowCollections(const Json& collections, int collectionType, bool isUnlock);
    void UpdateTimer(int seconds);
    void ReadPrice(const Json& price, int& amount, int& currency, PriceView& view, Node& additionalDiamonds);
    void DisableDrawNew();
    void ApplyHold();
    void DrawRandomCollectionsRequest();
    void UnlockRandomCollectionsRequest();
    void Send(const char* route, int price, int currency, bool isUnlock);
    void GetRandomCollectionsRequestDone(const Json& answer, bool isUnlock);

    PIECE(Node, boutiqueContainer);
    PIECE(EventsPopupCollectionView, collectionTemplate);
    PIECE(Node, placeholderTemplate);
    PIECE(Node, goButtons);
    PIECE(Button, btnFreeDraw);
    PIECE(Label, txtDrawNew);
    PIECE(PriceView, priceDrawNew);
    PIECE(Node, goDrawNewAdditionalDiamonds);
    PIECE(PriceView, priceUnlockAll);
    PIECE(Node, goUnlockAllAdditionalDiamonds);
    PIECE(Node, goDescription);
    PIECE(Label, txtDescription);
    PIECE(Node, goTimerBlock);
    PIECE(Timer, txtFreeDrawTimer);
    PIECE(Node, goBoutiqueDot);
    PIECE(Label, txtBoutiqueEmpty);
    PIECE(Button, btnBoutiqueInfo);
    PIECE(Button, btnUnlockedCollections);
    PIECE(TooltipController, tooltip);
    bool isHeld = false;
    Transitions transitions;
};

} // namespace velmora
