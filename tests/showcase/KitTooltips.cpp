/*
 * Wires each button's click to a tooltip in OnCreate, so nothing is shown until a press. Four
 * buttons go through Offer and share one TooltipController, each with its own TooltipViewData. The
 * fifth drives a separate Tooltip with plain strings. The texts are translated once, and the
 * handlers keep copies of them.
 */
#include "core/text/Translation.h"
#include "engine/render/Sprites.h"
#include "ui_kit/tooltips/Tooltip.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// Tooltips of every kind, at the edges of the screen.
class KitTooltips : public Component {
    void OnCreate() override {
        const std::string heading = Translate("showcase_tip_title");
        const std::string text = Translate("showcase_tip");
        // Names no direction, so the view data's default applies; the next two set theirs and
        // shift the offset along the matching axis.
        Offer(btnLeftEdge, {.heading = heading, .description = text, .offset = {0, 16}});
        Offer(btnRightEdge, {.description = text, .direction = TooltipDirection::Bottom, .offset = {0, 24}});
        Offer(btnSide, {.description = heading, .direction = TooltipDirection::Right, .offset = {20, 0}});

        TooltipViewData full{.heading = heading,
                             .description = text,
                             .childAlignment = ChildAlignment::Center,
                             .descriptionAlignment = TextAlign::Center,
                             .showPopularityIcons = true};
        full.SetTooltipPriceData("45", Resource::Diamonds);
        full.SetTooltipFashionSeasonRewardData(heading, "20", ChestRewardType::EnergyFill, "2");
        full.SetCarBoostersData("style", 5, "beauty", 10);
        // The action is Hide on the same controller that shows this data, so pressing the button
        // closes its own tooltip.
        full.SetTooltipButtonData(Translate("showcase_go"), {tooltip, &TooltipController::Hide});
        // A garment's record, whole, as a reward would bring it for her preview.
        full.SetTooltipThumbData({.type = "clothes",
                                  .fashionPoints = "12",
                                  .rawData = Json::Parse(R"({"id":"9","html_image":"dress","html_indexes":["30"]})")},
                                 {{Sprites::Load("Icons/CategoryIcons/LadyCloth9")}},
                                 {tooltip, &TooltipController::Hide});
        // Offer copies the data, so every Set call has to come before this line; a later one would
        // not reach the tooltip.
        Offer(btnEverything, full);

        btnSimple->onClick.Connect(this, [=, this] { simpleTooltip->Show(btnSimple->node, heading, text); });
    }

    // The lambda captures target and data by value. The callers pass temporaries and locals that
    // are gone by the time of the click, so a capture by reference would dangle.
    void Offer(Ref<Button> target, const TooltipViewData& data) {
        target->onClick.Connect(this, [=, this] { tooltip->Show(target->node, data); });
    }

    PIECE(TooltipController, tooltip);
    PIECE(Tooltip, simpleTooltip);
    PIECE(Button, btnLeftEdge);
    PIECE(Button, btnRightEdge);
    PIECE(Button, btnSide);
    PIECE(Button, btnEverything);
    PIECE(Button, btnSimple);
};

REGISTER_COMPONENT(KitTooltips);

} // namespace velmora
