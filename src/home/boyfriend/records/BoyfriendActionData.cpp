/*
 * Turns the server's action records into a map by action name, which the buttons and info popups
 * look up. Optional fields that are absent keep the defaults of the struct.
 */
#include "home/boyfriend/records/BoyfriendActionData.h"

#include "base/Log.h"
#include "core/state/AnswerReads.h"
#include "core/state/ServerData.h"

namespace velmora {

BoyfriendActionData BoyfriendActionData::Parse(const Json& action) {
    BoyfriendActionData data;
    // Its id is never used, but a record without one is no action of the server's.
    action.At("action");
    data.ActionName = action.At("action_name").Text();
    ReadIfPresent(action, "reward_happiness", data.RewardHappiness);
    ReadIfPresent(action, "reward_gift", data.RewardGift);
    ReadIfPresent(action, "price", data.PriceDollars);
    ReadIfPresent(action, "credits", data.PriceDiamonds);
    ReadIfPresent(action, "old_credits", data.PriceOldDiamondsAmount);
    ReadIfPresent(action, "hour_limit", data.HourLimit);
    // The server sends the time that remains; as a deadline it can be asked later for the seconds
    // still left.
    if (action.Has("time_left")) data.TimeLeft = Deadline::In(action["time_left"].AsInt());
    return data;
}

Price BoyfriendActionData::GetPrice() const {
    // With 500 dollars and 3 diamonds the price is 500 dollars; with neither it is 0 diamonds.
    return PriceDollars > 0 ? Price{Resource::Dollars, PriceDollars} : Price{Resource::Diamonds, PriceDiamonds};
}

BoyfriendActionMap ParseBoyfriendActions(const Json& actions) {
    BoyfriendActionMap parsed;
    for (const auto& [key, record] : actions.Members()) {
        // Caught inside the loop, so that one malformed record costs only itself.
        try {
            const BoyfriendActionData action = BoyfriendActionData::Parse(record);
            // Of two records with the same name, the later one wins.
            parsed[action.ActionName] = action;
        } catch (const JsonError& error) {
            Log::Info("Skipping the boyfriend's action {}: {}", key, error.what());
        }
    }
    return parsed;
}

bool IsKissShownAsBag() {
    return ServerData.version == "ar";
}

} // namespace velmora
