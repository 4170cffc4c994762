#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "events/prize_games/box/collector/EventBoxCollectorItem.h"
#include "events/prize_games/box/collector/EventBoxCollectorPopup.h"

namespace velmora {

/// While the box event runs, now and then puts a piece of its currency over the scene that has just opened, and
/// collects it for the server when she taps it. It lives on the shell for the whole login.
class EventBoxCollector : public Component {
public:
    /// Asks how much is left to find; until the answer, nothing is placed.
    void Initiate();

    /// One in (this less one) of the scenes that may show an item gets one.
    int showObjectOneIn = 5;
    /// Items that may still show once nothing is left to find, each to say so.
    int showsWithoutAbleToCollect = 1;
    Ref<Node> itemContainer;
    Ref<Node> popupContainer;

private:
    void OnDestroy() override;

    void OnData(const Json& answer);
    void OnSceneLoaded(const std::string& scene);
    bool MayPlaceItem(const std::string& scene) const;
    void PlaceItem();
    void OnItemClicked(Ref<EventBoxCollectorItem> item);
    void OnCollected(Ref<EventBoxCollectorItem> item, const Json& answer);
    void ClearScreen();
    Ref<EventBoxCollectorPopup> CreatePopup();

    Ref<EventBoxCollectorItem> eventBoxCollectorItem;
    Ref<EventBoxCollectorPopup> eventBoxCollectorPopup;
    TapGuard isButtonClicked;
};

} // namespace velmora
