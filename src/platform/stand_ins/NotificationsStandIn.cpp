#include "platform/stand_ins/NotificationsStandIn.h"

#include <stdexcept>

namespace velmora {

namespace {

constexpr const char* kChannelPrefix = "notifications.channel.";
constexpr const char* kLastId = "notifications.lastId";
constexpr const char* kPending = "notifications.pending";
constexpr const char* kTapped = "notifications.tapped";

LocalNotification FromJson(const Json& stored) {
    return {stored.TryGetString("title"), stored.TryGetString("text"), stored.TryGetLong("fireTime"),
            stored.TryGetString("intentData")};
}

} // namespace

void NotificationsStandIn::Tap(const std::string& kind) {
    const Json pending = context.Recall(kPending);
    for (const Json& stored : pending.Items()) {
        const Json data = Json::Parse(stored.TryGetString("intentData"));
        if (data.Members().empty() || data.Members().begin()->second.Text() != kind) continue;
        context.Remember(kTapped, stored);
        return Cancel(stored.TryGetInt("id"));
    }
    throw std::invalid_argument("no notification of kind " + kind + " is pending");
}

bool NotificationsStandIn::HasChannel(const std::string& id) const {
    return context.setup.memory->HasKey(kChannelPrefix + id);
}

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    context.setup.memory->SetString(kChannelPrefix + channel.id, channel.name);
}

int NotificationsStandIn::Send(const LocalNotification& notification, const std::string& channelId) {
    if (!HasChannel(channelId) || context.TakeOutcome("notification", {"failed"})) return 0;
    const int id = context.setup.memory->GetInt(kLastId) + 1;
    context.setup.memory->SetInt(kLastId, id);

    Json::List pending = context.Recall(kPending).Items();
    pending.emplace_back(Json::Object{{"id", id},
                                      {"title", notification.title},
                                      {"text", notification.text},
                                      {"fireTime", notification.fireTime},
                                      {"intentData", notification.intentData}});
    context.Remember(kPending, pending);
    return id;
}

void NotificationsStandIn::Cancel(int id) {
    Json::List pending = context.Recall(kPending).Items();
    std::erase_if(pending, [&](const Json& stored) { return stored.TryGetInt("id") == id; });
    context.Remember(kPending, pending);
}

void NotificationsStandIn::CancelAll() {
    context.setup.memory->DeleteKey(kPending);
}

std::vector<LocalNotification> NotificationsStandIn::Pending() const {
    const Json pending = context.Recall(kPending);
    std::vector<LocalNotification> notifications;
    for (const Json& stored : pending.Items()) notifications.push_back(FromJson(stored));
    return notifications;
}

std::optional<LocalNotification> NotificationsStandIn::OpeningNotification() {
    // A tap holds for the rest of the run that reads it.
    if (const Json tapped = context.Recall(kTapped); tapped.HasValue()) opening = FromJson(tapped);
    context.setup.memory->DeleteKey(kTapped);
    return opening;
}

} // namespace velmora
