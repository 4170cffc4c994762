/*
 * Turns the server's answer into the list of pets, their loyalty totals and the state of the
 * shared cool-down, and chooses the pet that the panel opens on.
 */
#include "home/pets/PetsInfo.h"

#include "base/Strings.h"

namespace velmora {

PetsInfo PetsInfo::Parse(const Json& answer) {
    PetsInfo info;
    info.removeCooldownPrice = answer["prices"].TryGetInt("remove_train_cooldown");
    const Json& training = answer["training"];
    // The presence of a training object is what marks a cool-down as running, whatever its times
    // say.
    info.IsUpgrading = training.IsObject();
    info.lockTime = ReadDecimal(training, "totalTime");
    info.cooldownTime = ReadDecimal(training, "timeLeft");

    for (const auto& [key, record] : answer["pets"].Members()) {
        if (!record.IsObject()) continue;
        const LadyPetPtr& pet = info.pets.emplace_back(std::make_shared<LadyPet>(record));
        info.TotalLoyalty += pet->petLoyalty;
        info.TotalMaxLoyalty += pet->petMaxLoyalty;
    }
    return info;
}

LadyPetPtr PetsInfo::FirstChoice(const std::string& defaultPetId) const {
    if (pets.empty()) return nullptr;
    // With totals of 40 out of 50 and no cool-down, the first pet below its maximum wins; at 50 of
    // 50, the default does.
    const bool canTrain = !IsUpgrading && TotalLoyalty != TotalMaxLoyalty;
    const auto found = std::ranges::find_if(
        pets, [&](const LadyPetPtr& pet) { return canTrain ? CanLearnMore(*pet) : pet->petId == defaultPetId; });
    // An unknown default id falls back to the first pet.
    return found == pets.end() ? pets.front() : *found;
}

float ReadDecimal(const Json& record, std::string_view key) {
    // "2,5" becomes "2.5" before it is parsed, and an empty text gives 0.
    const std::string text = Replace(record.TryGetString(key), ",", ".");
    return text.empty() ? 0 : Json(text).AsFloat();
}

} // namespace velmora
