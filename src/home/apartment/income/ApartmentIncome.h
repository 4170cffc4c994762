#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "home/apartment/income/IncomeData.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The rent of the player's own apartment: the button that collects it, and the dialog that explains it.
class ApartmentIncome : public Component {
public:
    /// Shows the figures of the apartment's information.
    void Populate(const Json& answer);
    /// Asks for the figures again.
    void GetIncomeInfo();

    PIECE(Button, btnCollectIncome);
    PIECE(Button, btnOpenIncomePopup);
    PIECE(Button, btnCloseIncomePopup);
    PIECE(PopupController, popupApartmentIncome);

private:
    void OnCreate() override;
    void ReadFigures(const Json& answer);
    void OnIncomeInfoDone(const Json& answer);
    void ShowButtons(bool canCollect);

    void OnClickCollectIncomeButton();
    void ApartmentCollectIncomeDone(const Json& answer);

    void OnClickOpenIncomePopup();
    void OnClickCloseIncomePopup();
    void UpdateIncomePopup();
    void CountDown(Timer& timer, Node& row, int seconds);
    void OpenNextLevelTooltip();
    void OpenGenerateTooltip();

    PIECE(Label, txtApartmentIncomeAmount);
    PIECE(Node, goCollectApartmentIncomeButtonNotification);
    PIECE(PulseEffect, pulseCollectApartmentIncomeButtonEffect);
    PIECE(Label, txtCurrentIncomePerHour);
    PIECE(Label, txtGetIncome);
    PIECE(Node, goMaxIncomeLabel);
    PIECE(Node, goMaxReachedLabel);
    PIECE(Node, goTxtCollectDollarsInfo);
    PIECE(Node, goTxtMaxTimer);
    PIECE(Node, goTxtHourTimer);
    PIECE(Timer, txtTimeUntilMaxIncome);
    PIECE(Timer, txtTimeUntilHourIncome);
    PIECE(Slider, incomeBar);
    PIECE(TooltipController, tooltipIncomePopup);
    PIECE(Button, rectNextLevelInfo);
    PIECE(Button, rectGenerateInfo);
    /// The rows that run the other way in a right-to-left language.

    IncomeData income;
    /// When the figures arrived, in seconds since start.
    double readAt = 0;
    TapGuard isCollectRentClicked;
};

} // namespace velmora
