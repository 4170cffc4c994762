/*
 * Reads a chest from a server record and translates between its closed, reached and claimed states
 * and the number in status. Daily chests count differently from the others: 1 means closed for a
 * daily chest but reached for a free or premium one. Predicates and setters share the same three
 * helpers, so type must be right before either is used.
 */
#include "events/seasons/records/ChestData.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {
namespace {

int Closed(ChestType type) {
    return type == ChestType::Daily ? int(DailyChestStatus::Active) : int(ChestStatus::Closed);
}

int Reached(ChestType type) {
    return type == ChestType::Daily ? int(DailyChestStatus::Completed) : int(ChestStatus::Reached);
}

int Claimed(ChestType type) {
    return type == ChestType::Daily ? int(DailyChestStatus::Rewarded) : int(ChestStatus::Claimed);
}

/// "progress" is the goal itself, or an object that holds it.
int RequiredKeys(const Json& progress) {
    // Both {"required": 30} and a plain "30" give 30. Text that is not a number counts as 0.
    if (progress.IsObject()) return progress.TryGetInt("required");
    return ParseInt(progress.Text()).value_or(0);
}

} // namespace

ChestData ChestData::Parse(const Json& record, bool isPastChest) {
    ChestData chest;
    chest.id = record.TryGetString("id");
    chest.type = static_cast<ChestType>(record.TryGetInt("type"));
    chest.status = record.TryGetInt("status");
    chest.requiredKeys = RequiredKeys(record["progress"]);
    chest.isBonusChest = record.TryGetBool("is_chest_repeatable");
    chest.isPastChest = isPastChest;
    // "rewards" is only the fallback, read when the record has no "prepared_rewards".
    chest.rewardsData = FashionSeasonsRewardData::ParseList(record.Has("prepared_rewards") ? record["prepared_rewards"]
                                                                                           : record["rewards"]);
    chest.hasMysteryItem = std::ranges::any_of(chest.rewardsData, [](const FashionSeasonsRewardData& reward) {
        return reward.type == ChestRewardType::RandomCollectionItem;
    });
    return chest;
}

// The three predicates do not cover every status: a daily chest that is Inactive (0) answers false
// to each of them.
bool ChestData::IsClosed() const {
    return status == Closed(type);
}

bool ChestData::IsReached() const {
    return status == Reached(type);
}

bool ChestData::IsClaimed() const {
    return status == Claimed(type);
}

void ChestData::SetClosed(bool value) {
    if (value) status = Closed(type);
}

void ChestData::SetReached(bool value) {
    if (value) status = Reached(type);
}

void ChestData::SetClaimed(bool value) {
    if (value) status = Claimed(type);
}

} // namespace velmora
