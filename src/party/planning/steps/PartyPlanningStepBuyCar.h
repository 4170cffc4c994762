#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class CarButton;

/// The car step: the cars that the party may arrive in, each with its colours, bought for emeralds or diamonds.
class PartyPlanningStepBuyCar : public PartyPlanningStepPanel {
public:
    /// One car of the step's data.
    struct CarData {
        std::string id;
        /// The colours offered, each the number of a clothes colour; empty when none is offered.
        std::vector<std::string> colors;
        std::string priceCurrency;
        int priceAmount = 0;
        /// Its name or description, without markup; "<br>" becomes a line break.
        std::string tooltip;
        std::string imgUrl;

        static CarData Parse(const Json& data);
        /// The picture path for a colour: "$color" replaced by it, or taken out.
        std::string GetImgUrl(const std::string& selectedColor) const;
    };

    void GetStepData() { PartyPlanningStepPanel::GetStepData(); }
    void OnPressCarButton(CarButton* carButton);
    void BuyCarRequest(const Ref<CarButton>& car);
    void UpdateCarsGrid(const OrderedMap<std::string, CarData>& cars);

    OrderedMap<std::string, CarData> carsById;

private:
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;
    void OnBuyCarDone(const Json& answer);

    PIECE(CarButton, carButtonTemplate);
    PIECE(Node, trCarsGrid);
};

/// One car in the car step's grid: its picture in the chosen colour, its swatches and its price.
class CarButton : public Component {
public:
    void Set(const PartyPlanningStepBuyCar::CarData& data);
    void OnPressColor(Node* swatch);

    const std::string& Id() const { return currentData.id; }
    const std::string& TooltipInfo() const { return currentData.tooltip; }
    const std::string& PriceCurrency() const { return currentData.priceCurrency; }
    int Price() const { return currentData.priceAmount; }
    /// Empty until a colour is chosen, and for a car without colours.
    const std::string& SelectedColor() const { return selectedColor; }

    Signal<> onClick;
    PartyPlanningStepBuyCar::CarData currentData;

private:
    void OnCreate() override;
    void LoadPicture();
    static BetweenAlpha* MarkOf(Node* swatch);

    PIECE(PictureView, rawImgCar);
    PIECE(Node, goEmeraldsIcon);
    PIECE(Node, goDiamondsIcon);
    PIECE(Label, txtPriceAmount);
    PIECE(Node, goColorTemplate);
    PIECE(Graphic, imgColorTemplateColor);
    PIECE(Node, trColors);
    PIECE(Button, btnBuy);
    Ref<BetweenAlpha> currentSelected;
    std::string selectedColor;
};

} // namespace velmora
