/*
 * Decides which features are open and where the tutorial stands. Features open by comparing the
 * player's level with a fixed table. The tutorial's position comes from the server's answer: the
 * quests form an ordered list of steps, and comparisons between steps go by their place in that
 * list, not by their numbers.
 */
#include "core/state/TutorialData.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/Strings.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

// The keys are matched exactly, spaces and capitals included: "Beauty Pageant" is found,
// "BeautyPageant" throws.
const std::map<std::string_view, int> kUnlockLevels = {
    {"City", 1},
    {"Mall", 1},
    {"Wardrobe", 1},
    {"FurnitureStore", 1},
    {"Apartment", 1},
    {"Beauty Pageant", 1},
    {"Pet", 1},
    {"PetStore", 1},
    {"BeautySalon", 1},
    {"Fashion Points", 1},
    {"Runwaria", 1},
    {"VipShop", 2},
    {"Boutique", 3},
    {"Boyfriend", 3},
    {"DailyWheel", 3},
    {"DailyTasks", 3},
    {"Gallery", 4},
    {"Profile", 4},
    {"LadyPodiums", 4},
    {"Contests", 4},
    {"Chat", 4},
    {"Events", 5},
    {"Carnival", 6},
    {"LadyClubs", 8},
    {"PartyCenter", 10},
    {"ArchiveAndFavorites", 10},
    {"FashionMachine", 13},
    {"EngagementParty", 20},
    {"Car", 3},
    {"Disco", 2},
};

TutorialMainStep StepOf(const Json& quest) {
    return static_cast<TutorialMainStep>(quest.At("id").AsInt());
}

} // namespace

int TutorialScriptableObject::UnlockAtLevel(std::string_view feature) {
    const auto found = kUnlockLevels.find(feature);
    if (found == kUnlockLevels.end()) throw std::out_of_range("No unlock level for " + std::string(feature));
    return found->second;
}

bool TutorialScriptableObject::IsUnlocked(std::string_view feature) {
    // The level itself counts: "Events" is open at 5 and closed at 4.
    return PlayerData.level >= UnlockAtLevel(feature);
}

void TutorialScriptableObject::SetDefaults() {
    // Resets the base part only, so the step list, the current step and the visited introductions
    // stay.
    static_cast<TutorialProgress&>(*this) = {};
}

void TutorialScriptableObject::Parse(const Json& answer) {
    if (answer.Has("all_quests_data")) {
        // The list is rebuilt before the current quest is looked at, because the comparison at the
        // end searches it. An answer without the key keeps the earlier list.
        mainSteps.clear();
        for (const auto& [key, quest] : answer["all_quests_data"].Members()) AddStep(quest);
    }

    const Json& quest = answer["current_quest"];
    // With no quest under way, the current step and `isEnabled` keep their values; nothing is
    // switched off here.
    if (!quest.HasValue() || EqualsIgnoringCase(quest.Text(), "false")) return;
    currentStep = StepOf(quest);
    if (currentStep == TutorialMainStep::BeautyPageantJudge) {
        beautyPageantCurrentJudgeProgress = quest["progress"].At("score").AsInt();
    }
    // The quests after the daily tasks are the features' introductions, not the first play.
    isEnabled = IndexOf(TutorialMainStep::CheckDailyQuests) >= IndexOf(currentStep);
}

void TutorialScriptableObject::AddStep(const Json& quest) {
    // The step joins the list whatever its kind; the branches below only pick up the requirements
    // that two of the steps carry.
    const TutorialMainStep step = mainSteps.emplace_back(StepOf(quest));
    if (step == TutorialMainStep::BeautyPageantJudge) {
        beautyPageantRequiredJudgeTimes = quest.At("score").AsInt();
    } else if (step == TutorialMainStep::BoutiqueBuyItem) {
        boutiqueBuyItemsRequirement = quest.At("score").AsInt();
        startingDiamonds = quest["init_reward"].At("credits").AsInt();
        startingEmeralds = quest["init_reward"].At("emeralds").AsInt();
    }
}

int TutorialScriptableObject::IndexOf(TutorialMainStep step) const {
    // For a step listed twice, the first position counts.
    const auto found = std::ranges::find(mainSteps, step);
    return found == mainSteps.end() ? -1 : static_cast<int>(found - mainSteps.begin());
}

} // namespace velmora
