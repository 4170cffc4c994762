/*
 * Fills and opens the dialog for fighting a hero, from the answer the controller passes to Show.
 * The potion prices come from a request of their own: the first Show sends it and opens the dialog
 * when it is answered, and later ones use the table kept in heroPotionPrices. Which attack button
 * is active is also the record of whether the attack is free, and GetChallengePrice reads it when
 * the controller charges for a challenge.
 */
#include "events/board_games/heroes/EventHeroesHeroChallengePopup.h"

#include <cmath>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "events/board_games/heroes/EventHeroesController.h"
#include "events/board_games/heroes/EventHeroesHeroView.h"
#include "events/board_games/heroes/EventHeroesPotion.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesHeroChallengePopup);

// Positions carry the meaning, so an entry that is not a list still takes an empty slot: if hero 0
// is unreadable, hero 1 stays at index 1. An answer that is no list gives an empty table, which
// Show takes as not loaded and asks for again.
std::vector<std::vector<std::vector<std::string>>> EventHeroesHeroChallengePopup::ParsePrices(const Json& answer) {
    std::vector<std::vector<std::vector<std::string>>> prices;
    if (!answer.IsList()) return prices;
    for (const Json& hero : answer.Items()) {
        auto& potions = prices.emplace_back();
        if (!hero.IsList()) continue;
        for (const Json& potion : hero.Items()) {
            auto& values = potions.emplace_back();
            if (potion.IsList())
                for (const Json& value : potion.Items()) values.push_back(value.Text());
        }
    }
    return prices;
}

// Never negative, so a time already past gives a countdown of 0. The controller uses it for the
// free move as well.
double EventHeroesHeroChallengePopup::ParseTimeLeft(const Json& status) {
    return std::max(0.0, status.TryGetDouble("time_left"));
}

void EventHeroesHeroChallengePopup::OnCreate() {
    // Both buttons do the same; the price is settled later by which of them is active.
    const auto challenge = [this] {
        if (auto* controller = node->GetInParents<EventHeroesController>()) controller->OnClickChallengeHero();
    };
    btnAttackForFree->onClick.Connect(this, challenge);
    btnAttackWithPrice->onClick.Connect(this, challenge);
}

void EventHeroesHeroChallengePopup::Show(const Json& data) {
    // Kept after the dialog hides, since the controller reads it to reopen the same hero after a
    // lost fight.
    clickedHeroIndex = data.TryGetInt("view_hero_index");
    SetChance(data.TryGetString("win_chance"));
    const Json& attack = data["free_attack_status"];
    if (attack.TryGetString("status") == "1") {
        ShowFreeAttack();
    } else {
        cTimer->SetActive(true);
        btnAttackWithPrice->node->SetActive(true);
        btnAttackForFree->node->SetActive(false);
        const double seconds = ParseTimeLeft(attack);
        // Rounded down for the reminder and up for the countdown: 90.5 seconds give 90 here and 91
        // on screen.
        NotificationManager::ScheduleSuperheroesFreeBossChallenge(static_cast<int>(seconds),
                                                                  EventHeroesController::eventId);
        txtTimeToNextFreeAttack->StartCountdown(static_cast<int>(std::ceil(seconds)), this,
                                                {this, &EventHeroesHeroChallengePopup::ShowFreeAttack});
    }
    if (!heroPotionPrices.empty()) {
        UpdatePotions(data);
        // With the prices at hand the dialog opens at once; otherwise GetPricesDone opens it, so
        // it does not appear with unfilled potions.
        popupController->Show();
    } else if (!pricesAreBeingLoaded) {
        LoadPrices(data);
    }
    rawHeroOutfit->Load(EventHeroesHeroView::PicturePath(EventHeroesController::eventId, "outfit", clickedHeroIndex));
}

// Serves both a status that is free from the start and the end of the countdown, hence the stop
// for one that may still run from an earlier Show.
void EventHeroesHeroChallengePopup::ShowFreeAttack() {
    txtTimeToNextFreeAttack->StopCountdown();
    cTimer->SetActive(false);
    btnAttackForFree->node->SetActive(true);
    btnAttackWithPrice->node->SetActive(false);
}

void EventHeroesHeroChallengePopup::SetChance(const std::string& text) {
    txtChance->SetText(text + "%");
}

void EventHeroesHeroChallengePopup::SetAttackPrice(const std::string& text) {
    txtAttackPrice->SetText(text);
}

int EventHeroesHeroChallengePopup::GetChallengePrice() const {
    if (btnAttackForFree->node->IsActive()) return 0;
    // The label itself stores the price set by SetAttackPrice; a text that is no number counts as
    // 0.
    return ParseInt(txtAttackPrice->Text()).value_or(0);
}

void EventHeroesHeroChallengePopup::LoadPrices(const Json& data) {
    pricesAreBeingLoaded = true;
    // The hero's data is copied into the callback, because the caller's answer need not outlive
    // this call.
    WebCom::instance->Request(this, "event/heroes/get/prices", {},
                              [this, data](const Json& answer) { GetPricesDone(answer, data); },
                              {.onEnd = {this, [this] { pricesAreBeingLoaded = false; }}});
}

void EventHeroesHeroChallengePopup::GetPricesDone(const Json& answer, const Json& data) {
    heroPotionPrices = ParsePrices(answer);
    UpdatePotions(data);
    popupController->Show();
    pricesAreBeingLoaded = false;
}

void EventHeroesHeroChallengePopup::UpdatePotions(const Json& data) {
    const int hero = data.TryGetInt("view_hero_index");
    // A hero outside the table has no prices, which hides all the potions below.
    const std::vector<std::vector<std::string>>* prices =
        hero >= 0 && hero < std::ssize(heroPotionPrices) ? &heroPotionPrices[hero] : nullptr;
    for (int index = 0; index < std::ssize(potions); ++index) {
        // A potion that the table lacks is not offered.
        const bool isPriced = prices && index < std::ssize(*prices);
        potions[index]->node->SetActive(isPriced);
        if (!isPriced) continue;
        potions[index]->PopulateData(index, (*prices)[index]);
        // Views are reused from hero to hero, so each is reset before the bought ones are marked
        // below.
        potions[index]->SetBoughtState(false);
    }
    const Json& bought = data["activated_boosters"];
    if (!bought.IsList()) return;
    for (const Json& index : bought.Items()) {
        // An unreadable index becomes -1 and is skipped, as is one past the last potion: "0", "2"
        // and "x" with three potions mark the first and the third.
        const int potion = ParseInt(index.Text()).value_or(-1);
        if (potion >= 0 && potion < std::ssize(potions)) potions[potion]->SetBoughtState(true);
    }
}

} // namespace velmora
