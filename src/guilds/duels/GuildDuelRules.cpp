/*
 * Decides stars, round winners and bar fills by plain calculation, and keeps the replay's duel in
 * two slots. Between BeginReplay and EndReplay an offered duel goes to the waiting slot, so the
 * current one does not change under the replay. EndReplay then moves the waiting duel into place.
 */
#include "guilds/duels/GuildDuelRules.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ParticipantsType GuildDuelRules::StarFor(int attackerValue, int defenderValue) {
    if (attackerValue >= 1) return ParticipantsType::Attackers;
    if (defenderValue > 0) return ParticipantsType::Defenders;
    return ParticipantsType::None;
}

ParticipantsType GuildDuelRules::WinnersOf(const std::string& roundWinner) {
    if (roundWinner == "1") return ParticipantsType::Attackers;
    if (roundWinner == "2") return ParticipantsType::Defenders;
    return ParticipantsType::None;
}

bool GuildDuelRules::AttackerChanges(ParticipantsType winners) {
    return winners != ParticipantsType::Attackers;
}

bool GuildDuelRules::DefenderChanges(ParticipantsType winners) {
    return winners != ParticipantsType::Defenders;
}

// A top of 0 divides by 1 instead, so 0 of 0 gives 0 and not NaN.
float GuildDuelRules::BarFraction(int current, int max) {
    return static_cast<float>(current) / static_cast<float>(max == 0 ? 1 : max);
}

int GuildDuelRules::BarLabel(float fraction, int max) {
    return static_cast<int>(std::nearbyint(fraction * static_cast<float>(max)));
}

int GuildDuelRules::LargestStat(const std::map<std::string, int>& stats) {
    int largest = 0;
    bool any = false;
    for (const std::string& stat : GuildDuelStats::indexToStat) {
        const auto found = stats.find(stat);
        const int value = found == stats.end() ? 0 : found->second;
        largest = any ? std::max(largest, value) : value;
        any = true;
    }
    return largest;
}

bool GuildDuelRecords::OfferLast(GuildDuelData duel) {
    if (isChosenRequested) return false;
    Offer(std::move(duel));
    return true;
}

// A second duel offered during a replay replaces the first one waiting, so the newest is shown.
void GuildDuelRecords::Offer(GuildDuelData duel) {
    if (isReplaying) {
        waiting = std::move(duel);
        return;
    }
    current = std::move(duel);
}

// Call only when HasDuel, since this dereferences the optional.
const GuildDuelData& GuildDuelRecords::BeginReplay() {
    isReplaying = true;
    return *current;
}

bool GuildDuelRecords::EndReplay() {
    isReplaying = false;
    if (!waiting) return false;
    current = std::move(waiting);
    // A moved-from optional still counts as filled, so without this the next EndReplay would
    // report a new duel again.
    waiting.reset();
    return true;
}

} // namespace velmora
