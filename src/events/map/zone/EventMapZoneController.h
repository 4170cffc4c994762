#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapStageData.h"
#include "events/map/zone/EventMapGridItemView.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventMapFloatingReward;
class EventsHeaderView;

/// A zone's grid, in which the player opens squares one at a time. It is built anew at every entry.
class EventMapZoneController : public Component {
public:
    void InitializeZone(EventMapStagePtr currentZoneData, int zoneId, const Json& enteredZoneData);
    void OnOpenSquareItemClick(Ref<EventMapGridItemView> item);
    void OnConfirmOpenSquare();
    void OpenZoneSquare(Ref<EventMapGridItemView> item);
    void RefreshPricePerSquareTimer();
    void UpdateZonePricePerSquare();
    void StopPricePerSquareTimer();
    /// Also the way out of the completed zone's question and of the final reward.
    void OnClickBack();
    void ApplyTexture(const std::string& zonePassed, SpritePtr texture);

    int CurrentZoneId = 0;
    /// The map's own record: what changes here shows on the map and in the panels.
    EventMapStagePtr CurrentZoneData;
    std::vector<EventMapSquareData> squaresData;
    std::vector<Ref<EventMapGridItemView>> MapClickItems;
    int totalSquares = 0;
    int squaresPerColumn = 0;
    int unopenedGridSquares = 0;
    bool isZoneCompleted = false;
    bool isFirstOpenZoneSquare = false;
    Ref<EventMapGridItemView> confirmOpenSquareItem;
    TapGuard isButtonClicked;
    /// Apart from the map's: its "don't ask again" is for the squares of this visit.
    SpendingPrompt spendingPrompt;

private:
    void OnCreate() override;

    const std::string& CurrentEventId() const;
    EventsHeaderView& Header() const;
    void BuildGrid(const Json& map);
    void OnOpenZoneItemClickDone(const Json& answer, Ref<EventMapGridItemView> item);
    void OnFoundItem(const Json& reward, bool isInCurrentZone, bool hasFinalRewards, int squareZoneId);
    void CompleteZone();
    void GetMapsZoneDiscoundPerSquareTimerData(const Json& answer, int zoneId);
    void ShowAmounts(int diamonds, int emeralds, Node& diamondIcon, Node& emeraldIcon, Label& amount);

    PIECE(Node, goLoading);
    PIECE(Node, gridLayoutGroup);
    PIECE(EventMapGridItemView, squareTemplate);
    PIECE(EventMapFloatingReward, floatingRewardTemplate);
    PIECE(Node, canvas);
    PIECE(Image, rawStageBackground);
    PIECE(Node, goContainerZonePricePerSquare);
    PIECE(Node, emeraldIcon);
    PIECE(Node, diamondIcon);
    PIECE(Label, txtCurrencyAmount);
    PIECE(Node, trContainerOldPrice);
    PIECE(Node, oldEmeraldIcon);
    PIECE(Node, oldDiamondIcon);
    PIECE(Label, txtOldCurrencyAmount);
    PIECE(Node, containerDiscountTimer);
    PIECE(Timer, txtTimerTillDiscountEnds);
    PIECE(Node, goZoneCompleted);
    PIECE(Node, flightTarget);
    PROPERTY(Color, pricePerSquareDefaultColor, Color::FromBytes(0x72, 0x1E, 0x7A));
    PROPERTY(Color, promoPricePerSquareAmountColor, Color::FromBytes(0x68, 0x68, 0xF4, 244));
};

} // namespace velmora
