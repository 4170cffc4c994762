#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Box.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// One date of the advent calendar: a closed door, the reward behind it once it is hers, and its day's number.
class EventChristmasCalendarThumbView : public Component {
public:
    void PopulateData(const Json& record);
    void SetPrice(const std::string& newPrice);
    void SetHighlight(bool isSelected);
    void PlayClaimedAnimation();

    /// As the data answer keys it, which is what opening it sends.
    std::string date;
    /// "0" future, "1" today, "2" past.
    std::string status;
    bool isOwned = false;
    std::string price;
    bool isCurrentDayReward = false;
    Json record;

    PIECE(Button, btnThumb);
    PIECE(EventItemThumbView, itemThumb);

    const std::string& Day() const { return day; }

private:
    void Normalize();
    void ShowDigits(bool isHighlighted, bool isGrey);
    Routine ClaimedAnimation();

    /// "1" to "31", as the layout places it.
    PROPERTY(std::string, day, "");
    PROPERTY(Color, highlightedColor, {});
    PROPERTY(Color, notHighlightedColor, {});
    PROPERTY(Color, greyColor, {});
    PIECE(Label, numbers);
    PIECE(Node, objHighlight);
    PIECE(Node, goHighlightCurrentDay);
    PIECE(Node, objNotClaimed);
    PIECE(Group, objNotClaimedCanvasGroup);
    PIECE(Node, goNotClaimedPrice);
    PIECE(Label, txtNoClaimedPrice);
    PIECE(Node, highlightedBg);
    PIECE(Node, notHighlightedBg);
    PIECE(Node, goCheckmark);
    PIECE(Node, goCurrentDayRewardDecoration);
    PIECE(Node, goCurrentDayFrame);
    PIECE(Node, goBigCheckmark);
    PIECE(Node, goCircle);
    PIECE(Box, goExplosion);
    Transitions transitions;
};

} // namespace velmora
