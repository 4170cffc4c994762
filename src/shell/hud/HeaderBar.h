#pragma once

#include <string>

#include "core/ports/ShellPort.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "shell/hud/BarEasing.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/texts/RollingNumberEffect.h"

namespace velmora {

/// The counters along the top of the screen.
class HeaderBar : public Component {
public:
    /// Takes over the player's balances: marks what was spent, and rolls the chosen counters.
    void Populate(HudCounters counters);
    /// As it was before anyone signed in.
    void SetHudToDefaultState();
    /// Makes the glyphs of its words and of every digit while it is hidden, so that the frame that shows it does not.
    void MakeGlyphsAhead();

    PIECE(RollingNumberEffect, txtArenaEnergy);
    PIECE(RollingNumberEffect, txtBeautyPageantEnergy);
    PIECE(RollingNumberEffect, txtDollars);
    PIECE(RollingNumberEffect, txtEmeralds);
    PIECE(RollingNumberEffect, txtDiamonds);
    PIECE(RollingNumberEffect, txtPopularity);
    PIECE(Image, imgPopularity);
    PIECE(Button, btnPopularity);
    PIECE(PulseEffect, pulsePopularity);
    PIECE(Node, objFashionPointsNotification);

private:
    /// The values that were last taken over, by which a change is noticed.
    struct Balances {
        static Balances OfPlayer();

        int hudArenaEnergy = 0;
        int hudBeautyPageantEnergy = 0;
        int hudDollars = 0;
        int hudEmeralds = 0;
        int hudDiamonds = 0;
        int hudFashionPoints = 0;
    };

    void OnCreate() override;
    void MarkChanges(const Balances& before, const Balances& now);
    void RollWhenRewardsArrive(HudCounters counters);
    void ShowFirstFigures();
    void UpdateDollars();
    void UpdateEmeralds();
    void UpdateDiamonds();
    void UpdatePopularity();
    void UpdateArenaEnergy();
    void UpdatePageantEnergy();
    void UpdateXPBar();

    PIECE(RollingNumberEffect, txtLevel);
    PIECE(FillableGraphic, imgLevelProgress);
    PIECE(Image, imgArenaEnergy);
    PIECE(Image, imgBeautyPageantEnergy);
    PIECE(Image, imgDollars);
    PIECE(Image, imgEmeralds);
    PIECE(Image, imgDiamonds);
    PIECE(Button, btnLevel);
    PIECE(Button, btnEnergy);
    PIECE(Button, btnDollars);
    PIECE(Button, btnEmeralds);
    PIECE(Button, btnDiamonds);
    PROPERTY(std::string, audioIncreaseCurrency, "Sounds/Coins");
    PROPERTY(std::string, audioIncreaseEnergy, "Sounds/Energy");
    Balances balances;
    int shownLevel = 0;
    /// Her figures have been shown since the sign-in.
    bool hasFigures = false;
    BarEasing levelFill;
};

} // namespace velmora
