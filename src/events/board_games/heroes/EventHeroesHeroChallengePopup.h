#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventHeroesPotion;

/// A hero who blocks the road: the chance to beat her, the potions that raise it, and a free or a paid attack.
class EventHeroesHeroChallengePopup : public Component {
public:
    /// The prices answer: for each hero index, for each potion, its increase, dollar and emerald price as texts.
    static std::vector<std::vector<std::vector<std::string>>> ParsePrices(const Json& answer);
    /// Seconds from a "time_left" such as "90,5".
    static double ParseTimeLeft(const Json& status);

    void Show(const Json& data);
    void Hide() { popupController->Hide(); }
    void SetChance(const std::string& text);
    void SetAttackPrice(const std::string& text);
    /// 0 while the attack is free.
    int GetChallengePrice() const;

    PIECE(PopupController, popupController);
    int clickedHeroIndex = 0;
    std::vector<std::vector<std::vector<std::string>>> heroPotionPrices;
    bool pricesAreBeingLoaded = false;

private:
    void OnCreate() override;
    void ShowFreeAttack();
    void LoadPrices(const Json& data);
    void GetPricesDone(const Json& answer, const Json& data);
    void UpdatePotions(const Json& data);

    PIECE(PictureView, rawHeroOutfit);
    PIECE(Label, txtChance);
    PIECES(EventHeroesPotion, potions);
    PIECE(Timer, txtTimeToNextFreeAttack);
    PIECE(Node, cTimer);
    PIECE(Button, btnAttackForFree);
    PIECE(Button, btnAttackWithPrice);
    PIECE(Label, txtAttackPrice);
};

} // namespace velmora
