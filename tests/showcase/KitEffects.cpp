/*
 * Plays the kit's small effects and its tutorial guide on demand, one button for each. Pins,
 * online status and guild logo have no button and are set once on creation. Earn is shared: its
 * own button runs it, and so does the action of the tutorial popup.
 */
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/guide/TutorialPopup.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/indicators/LadyConnectionStatus.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/indicators/StatBars.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/texts/FloatingText.h"
#include "ui_kit/texts/NotificationOnScreen.h"
#include "ui_kit/texts/RollingNumberEffect.h"

namespace velmora {

/// The effects and the guide, each behind a button.
class KitEffects : public Component {
    void OnCreate() override {
        btnRefuse->onClick.Connect(this, [this] { invalid->Play(Translate("showcase_name_taken")); });
        btnEarn->onClick.Connect(this, &KitEffects::Earn);
        btnNotify->onClick.Connect(this, [this] { notification->ShowNotification(Translate("showcase_saved")); });
        btnBubble->onClick.Connect(this, &KitEffects::ShowBubble);
        btnPopup->onClick.Connect(this, &KitEffects::ShowPopup);
        // The pins take the values of PinType in order, starting from 0. The cast is unchecked, so
        // the scene must not hold more pins than there are types.
        for (int type = 0; PinScript * each : pin) each->ShowPin(static_cast<PinType>(type++));
        online->Set(true);
        guildLogo->Show({.type = "back", .num = "2", .color = "3"},
                        {.type = "front", .num = "4", .color = "1", .top = 30, .left = 32});
    }

    void Earn() {
        // Adds to the number the roll is heading for, not to the one on show. Two quick taps from
        // 0 therefore end at 2,500, even if the first roll is still under way. The floating text
        // is written out by hand and has to match the 1250.
        balance->UpdateNumber(balance->GetEndNumber() + 1250, 0.6f);
        Templates::Create<FloatingText>("Kit/Texts/FloatingText", balance->node)->PopulateFloatingText("+1,250");
        stats->Animate({50, 100});
    }

    void ShowBubble() {
        // The tooltip is created on the first tap and reused afterwards, so repeated taps do not
        // stack up copies.
        if (!bubble) bubble = Templates::Create<TutorialTooltip>("Prefabs/Tutorial/TutorialTooltip", node);
        bubble->Populate(Translate("showcase_guide"));
    }

    void ShowPopup() {
        // Unlike the tooltip, a new popup is made for each tap. It gets its texts and its action
        // before it is shown.
        auto* popup = Templates::Create<TutorialPopup>("Prefabs/Tutorial/TutorialPopup", node);
        popup->Populate(Translate("showcase_guide"), Translate("showcase_go"), {this, &KitEffects::Earn});
        popup->popupController->Show();
    }

    PIECE(Button, btnRefuse);
    PIECE(Button, btnEarn);
    PIECE(Button, btnNotify);
    PIECE(Button, btnBubble);
    PIECE(Button, btnPopup);
    PIECE(InvalidActionEffect, invalid);
    PIECE(RollingNumberEffect, balance);
    PIECE(NotificationOnScreen, notification);
    PIECE(NewAnimateSliders, stats);
    PIECE(LadyConnectionStatus, online);
    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECES(PinScript, pin);
    Ref<TutorialTooltip> bubble;
};

REGISTER_COMPONENT(KitEffects);

} // namespace velmora
