#pragma once

#include <string>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A square of the board event: face down it shows the price of opening it, face up what it held.
class EventBoardClickItem : public Component {
public:
    void SetState(bool zoneIsOpened);
    /// What lies under the square: dollars, emeralds or a reward's picture.
    void SetFront(const Json& zoneData);
    /// The price of opening it, from the board's "price".
    void SetBack(const Json& zoneData, const Json& price);
    void CheckCompleteState(const Json& zoneData);
    /// Turns away, changes faces and turns back.
    void Flip();
    void PopulateData(const Json& zoneData, const Json& price);

    /// The amount that its dollar or emerald label shows.
    int ShownAmount() const;

    int zoneIndex = 0;
    std::string id;
    std::string type;
    std::string status;
    std::string openPriceType;
    int openPrice = 0;
    bool isCompleted = false;

    PIECE(Button, button);

private:
    void OnFlipHalfway();

    PIECE(Node, front);
    PIECE(Node, back);
    PIECE(Node, goFrontComplete);
    PIECE(Node, dollarsAmount);
    PIECE(Label, txtDollars);
    PIECE(Node, emeraldsAmount);
    PIECE(Label, txtEmeralds);
    PIECE(ItemThumbView, itemThumb);
    PIECE(Label, txtPrice);
    PIECE(Node, backEmeraldIcon);
    PIECE(Node, backDiamondIcon);
    PIECE(BetweenRotation, itemBetweenRotation);
    PROPERTY(Color, completedTextValueColor, Color::White());
    PROPERTY(Color, notCompletedTextValueColor, Color{0.44705883f, 0.11764706f, 0.47843137f, 1});
};

} // namespace velmora
