/*
 * Requests the winners of the podium contests and keeps them in a map keyed by the answer's member
 * names.
 */
#include "competitions/rankings/winners/Contests.h"

#include "core/net/WebCom.h"
#include "core/state/AnswerReads.h"

namespace velmora {

REGISTER_COMPONENT(Contests);

ContestWinner ContestWinner::Parse(const Json& winner) {
    ContestWinner data;
    ReadIfPresent(winner, "position", data.position);
    ReadIfPresent(winner, "votes", data.votes);
    ReadIfPresent(winner, "rating", data.rating);
    ReadIfPresent(winner, "lady_id", data.ladyId);
    ReadIfPresent(winner, "player_id", data.playerId);
    ReadIfPresent(winner, "lady_name", data.ladyName);
    ReadIfPresent(winner, "exp", data.experience);
    ReadIfPresent(winner, "level", data.level);
    return data;
}

std::map<std::string, ContestWinner> Contests::ParseWinners(const Json& answer) {
    std::map<std::string, ContestWinner> all;
    // An answer that is no object gives an empty map, and members that are no objects are skipped.
    if (!answer.IsObject()) return all;
    for (const auto& [name, winner] : answer.Members())
        if (winner.IsObject()) all[name] = ContestWinner::Parse(winner);
    return all;
}

void Contests::GetPodiumWinners() {
    // The answer replaces the whole map, so winners of an earlier request don't linger beside the
    // new ones.
    WebCom::instance->Request(this, "podium/get/winners", {},
                              [this](const Json& answer) { winners = ParseWinners(answer); });
}

} // namespace velmora
