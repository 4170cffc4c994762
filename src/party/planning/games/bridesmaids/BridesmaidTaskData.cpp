/*
 * Reads one task of the server's JSON into its record and sets the full length by the task's name.
 */
#include "party/planning/games/bridesmaids/BridesmaidTaskData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

void BridesmaidTaskData::Parse(const Json& task) {
    name = task["name"].Text();
    status = task["status"].Text();
    isRewarded = task.TryGetBool("rewarded");
    if (task["participants"].IsList()) {
        // A fresh map drops whoever an earlier read had listed; an empty list leaves an empty map
        // rather than none.
        bridesmaidProgressData.emplace();
        for (const Json& participant : task["participants"].Items())
            (*bridesmaidProgressData)[PlayerText(participant["lady"]["name"])] = participant.TryGetInt("count");
    }
    if (task.Has("data")) {
        const Json& data = task["data"];
        if (data.Has("progress")) progressCurrent = data["progress"].Text();
        if (data.Has("total")) progressTotal = data["total"].Text();
        // Without a usable number the earlier value stays, which is -1 in a new record.
        if (data.Has("time_left")) secondsLeft = data.TryGetInt("time_left", secondsLeft);
    }
    if (name == "bouquet") totalSeconds = TotalSecondsForBouquet;
    if (name == "souvenirs") totalSeconds = TotalSecondsForSouvenirs;
    if (name == "glasses") totalSeconds = TotalSecondsForGlasses;
}

} // namespace velmora
