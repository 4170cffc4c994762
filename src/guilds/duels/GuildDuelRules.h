#pragma once

#include <optional>
#include <string>

#include "guilds/duels/GuildDuelData.h"

namespace velmora {

/// The side that won the last round, and so keeps its member for the next one.
enum class ParticipantsType { None = 0, Attackers = 1, Defenders = 2 };

namespace GuildDuelRules {

/// Who holds a stat after the round's final clash: the attacker while her bar holds at least 1, else the defender
/// while hers holds more than 0, else nobody.
ParticipantsType StarFor(int attackerValue, int defenderValue);

/// The round's winner as the next round's choice of members.
ParticipantsType WinnersOf(const std::string& roundWinner);

/// Whether a side brings in its next member after a round that `winners` won.
bool AttackerChanges(ParticipantsType winners);
bool DefenderChanges(ParticipantsType winners);

/// A bar's fill, scaled to her own largest stat; a member whose stats are all 0 fills nothing.
float BarFraction(int current, int max);

/// The number a moving bar shows: its fill times its top, halves to the even neighbour.
int BarLabel(float fraction, int max);

/// The largest of a member's six stats.
int LargestStat(const std::map<std::string, int>& stats);

} // namespace GuildDuelRules

/// Keeps the duel that the replay shows. Answers and finished duels may arrive in any order; the one the player asked
/// for wins over the club's last duel, and a replay under way plays on the record it started with.
class GuildDuelRecords {
public:
    /// A duel was chosen to be shown: a last-duel answer that comes later is stale.
    void ChosenRequested() { isChosenRequested = true; }

    /// A last-duel answer; false when it was ignored.
    bool OfferLast(GuildDuelData duel);
    /// The chosen duel's answer, or a finished duel of the club's room.
    void Offer(GuildDuelData duel);

    /// The record a replay plays, held until `EndReplay`.
    const GuildDuelData& BeginReplay();
    /// The replay ended or was reset; a duel that came meanwhile is shown from now on. True when it did.
    bool EndReplay();

    bool HasDuel() const { return current.has_value(); }
    bool IsReplaying() const { return isReplaying; }
    /// The duel shown. Call only when `HasDuel`.
    const GuildDuelData& Current() const { return *current; }

private:
    std::optional<GuildDuelData> current;
    std::optional<GuildDuelData> waiting;
    bool isChosenRequested = false;
    bool isReplaying = false;
};

} // namespace velmora
