/*
 * Declares the view of a single zone and the row that holds one or two of them. The list fills a
 * view through PopulateData, which keeps both the data and the scene for later clicks, countdowns
 * and notifications.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class SolitaireController;

/// One zone of the list: free, payable, locked or completed.
class SolitaireZoneView : public Component {
public:
    void PopulateData(const SolitaireZoneSimpleData& data, Ref<SolitaireController> controller);

    // The zone as last given to PopulateData; changing it directly redraws nothing.
    SolitaireZoneSimpleData zoneData;
    PIECE(Button, button);

private:
    void OnCreate() override;
    void ShowPicture(const SpritePtr& picture, float alpha);
    void PlanFreeDeckNotification() const;

    PIECE(Node, label);
    PIECE(Label, labelText);
    PIECE(Label, txtZoneName);
    PIECE(Image, zoneImage);
    PIECE(Node, lockMark);
    PIECE(Node, completedMark);
    PIECE(Node, priceObjects);
    PIECE(PriceView, priceView);
    PIECE(Node, timerContainer);
    PIECE(Timer, timeToNextFreeDeckPlay);
    PROPERTY(SpritePtr, freeZoneTexture, {});
    PROPERTY(SpritePtr, payZoneTexture, {});
    PROPERTY(SpritePtr, lockedZoneTexture, {});
    PROPERTY(SpritePtr, completedZoneTexture, {});
    PROPERTY(float, unavailableAlpha, 0.5f);
    // Empty until PopulateData, and tested before each use.
    Ref<SolitaireController> solitaireController;
};

/// A row of the zone list: one zone, or two with an arrow between them.
class SolitaireZoneRowView : public Component {
public:
    PIECE(SolitaireZoneView, leftZone);
    PIECE(Image, arrow);
    // Hidden together with the arrow when the row is the last of an odd number of zones.
    PIECE(SolitaireZoneView, rightZone);
};

} // namespace velmora
