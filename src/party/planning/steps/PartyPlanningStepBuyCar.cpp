/*
 * Shows the cars on offer, lets the player pick a colour and sends the purchase. OnGetStepDataDone
 * fills carsById and rebuilds the grid, where a CarButton holds its own record and chosen colour.
 * A press goes through a confirmation and PayOrTopUp before BuyCarRequest reads the id and colour
 * from the button, and the purchase's answer loads the step's data again. A rebuild destroys the
 * old buttons, so the waiting callbacks hold them by Ref and test it before use.
 */
#include "party/planning/steps/PartyPlanningStepBuyCar.h"

#include "base/Regex.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepBuyCar);
REGISTER_COMPONENT(CarButton);

// A car's record

PartyPlanningStepBuyCar::CarData PartyPlanningStepBuyCar::CarData::Parse(const Json& data) {
    CarData car{.id = data["id"].Text(),
                .priceCurrency = data["currency"].Text(),
                .priceAmount = ParseInt(data["price"].Text()).value_or(0),
                .imgUrl = data["body_pattern"].Text()};
    if (data["colors"].IsList())
        for (const Json& color : data["colors"].Items()) car.colors.push_back(color.Text());
    // Line breaks must be replaced before the tags are stripped, because the tag pattern matches
    // "<br>" too. "Red<br/><b>fast</b>" becomes "Red" and "fast" on two lines; the other order
    // would run them together.
    static const Regex lineBreak("<br\\s*/?>");
    static const Regex tag("<[^>]*>");
    car.tooltip = tag.ReplaceAll(lineBreak.ReplaceAll(Utilities::TryGetTooltip(data), "\n"), "");
    return car;
}

std::string PartyPlanningStepBuyCar::CarData::GetImgUrl(const std::string& selectedColor) const {
    return Replace(imgUrl, "$color", selectedColor);
}

// The step

void PartyPlanningStepBuyCar::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
}

void PartyPlanningStepBuyCar::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& cars = answer["data"]["cars"];
    // An answer without cars leaves the grid and carsById as they were, though isStepCompleted has
    // already been updated.
    if (!cars.IsList() || cars.Items().empty()) return;
    carsById.clear();
    for (const Json& car : cars.Items()) {
        CarData record = CarData::Parse(car);
        // A repeated id overwrites the earlier record, so the grid gets one button for it.
        carsById[record.id] = std::move(record);
    }
    UpdateCarsGrid(carsById);
}

void PartyPlanningStepBuyCar::UpdateCarsGrid(const OrderedMap<std::string, CarData>& cars) {
    trCarsGrid->DestroyChildren();
    for (const auto& [id, car] : cars) {
        CarButton* button = Utilities::AddChild(trCarsGrid, carButtonTemplate);
        button->node->name = id;
        button->node->SetActive(true);
        button->Set(car);
        button->onClick.Connect(this, [this, button = Ref<CarButton>(button)] { OnPressCarButton(button); });
    }
}

void PartyPlanningStepBuyCar::OnPressCarButton(CarButton* carButton) {
    if (IsLoading() || !carButton) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("planning_car_confirm_buy", carButton->TooltipInfo()),
                                                {this, [this, car = Ref<CarButton>(carButton)] {
                                                     if (!car) return;
                                                     PayOrTopUp({ParseResource(car->PriceCurrency()), car->Price()},
                                                                Tests::Gems,
                                                                {this, [this, car] { BuyCarRequest(car); }});
                                                 }});
}

void PartyPlanningStepBuyCar::BuyCarRequest(const Ref<CarButton>& car) {
    if (!car) return;
    PostFields fields{{"step", stepKey}, {"car_id", car->Id()}};
    // A car without colours sends no "color" field at all.
    if (!car->SelectedColor().empty()) fields.Add("color", car->SelectedColor());
    WebCom::instance->Request(this, "party/planning/car/buy", std::move(fields),
                              &PartyPlanningStepBuyCar::OnBuyCarDone);
}

void PartyPlanningStepBuyCar::OnBuyCarDone(const Json& answer) {
    if (!answer.IsObject()) return;
    const std::string status = answer["status"].Text();
    if (status == "0") {
        ShowMessage(answer);
    } else if (status == "1") {
        NotifyMessage(answer);
    } else if (status == "2") {
        if (answer.Has("message"))
            GUIManager::instance->ShowErrorPopup(answer["message"].Text(),
                                                 {this, &PartyPlanningStepBuyCar::ShowStepCompletedPopup});
        else
            ShowStepCompletedPopup();
    }
    // Runs after an answer of any status, refusals included, so the grid is rebuilt from what the
    // server now offers.
    GetStepData();
    GUIManager::instance->UpdatePlayerResources();
}

// A car's button

void CarButton::OnCreate() {
    btnBuy->onClick.Connect(this, [this] { onClick(); });
}

void CarButton::Set(const PartyPlanningStepBuyCar::CarData& data) {
    currentData = data;
    // Currency "2" shows the emerald icon and any other value the diamond one, so exactly one of
    // the two is on.
    goEmeraldsIcon->SetActive(data.priceCurrency == "2");
    goDiamondsIcon->SetActive(data.priceCurrency != "2");
    txtPriceAmount->SetText(std::to_string(data.priceAmount));

    trColors->DestroyChildren();
    currentSelected = {};
    for (const std::string& color : data.colors) {
        // The template is tinted before it is copied, so the new swatch takes the colour with it.
        // The mask keeps the index within 0 to 255: "300" gives 44, and unreadable text gives 0.
        imgColorTemplateColor->SetColor(GameColors::GetAt("clothes", ParseInt(color).value_or(0) & 0xFF));
        Node* swatch = Utilities::AddChild(trColors, goColorTemplate);
        swatch->name = color;
        swatch->SetActive(true);
        // Putting the newest swatch first reverses the list: colours "5", "9" stand as 9, 5.
        swatch->SetAsFirstSibling();
        if (auto* button = swatch->Get<Button>())
            button->onClick.Connect(this, [this, swatch = Ref<Node>(swatch)] { OnPressColor(swatch); });
        // The first colour of the list becomes the choice when there is none yet, and its mark
        // plays in. On a later Set the earlier choice is kept, and its mark snaps on without the
        // animation.
        if (selectedColor.empty()) {
            selectedColor = color;
            currentSelected = MarkOf(swatch);
            if (currentSelected) currentSelected->PlayForward();
        } else if (color == selectedColor) {
            currentSelected = MarkOf(swatch);
            if (currentSelected) currentSelected->SnapTo(true);
        }
    }
    LoadPicture();
}

BetweenAlpha* CarButton::MarkOf(Node* swatch) {
    Node* mark = swatch ? swatch->Find("selectionMark") : nullptr;
    return mark ? mark->Get<BetweenAlpha>() : nullptr;
}

void CarButton::OnPressColor(Node* swatch) {
    if (!swatch || swatch->name == selectedColor) return;
    selectedColor = swatch->name;
    // The old mark has to fade before currentSelected moves to the new one, or nothing would still
    // point to it.
    if (currentSelected) currentSelected->PlayReverse();
    currentSelected = MarkOf(swatch);
    if (currentSelected) currentSelected->PlayForward();
    LoadPicture();
}

void CarButton::LoadPicture() {
    rawImgCar->Load(currentData.GetImgUrl(selectedColor));
}

} // namespace velmora
