// Whatever the GraphQL server answers, the event map reads it without harm. The first line names a step of `kStages`,
// which the map is brought to with sound answers; each further line is then the whole body of the next answer that
// the map waits for, the first of them to that step's request. tests/fuzz/graphql_answer holds seeds.

#include <fmt/format.h>

#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "events/map/EventMapController.h"
#include "events/map/zone/EventMapZoneController.h"
#include "fuzz/FuzzScene.h"

namespace velmora {
namespace {

constexpr char kZone[] = R"({"id": 71, "name": "Harbour", "is_boyfriend_zone": false, "is_locked": false,
    "is_completed": false, "time_left_until_unlocked": 0, "total_rewards_count": {"total": 4, "owned": 0},
    "unlock_price": {"emeralds": 10, "credits": null},
    "open_square_price_info": {"promo_time_left": 0, "price": {"credits": 0, "emeralds": 5},
                               "old_price": {"credits": 0, "emeralds": 5}},
    "rewards": {"final": [], "regular": [{"id": 1, "type": "clothes", "total_amount": 3}]}})";

/// A try comes back a second after the map opens, and the map asks for the tries anew.
std::string MapAnswer() {
    return fmt::format(R"({{"data": {{"maps": {{"TotalRewardsCount": {{"total": 4, "owned": 0}},
        "LadyTriesInfo": {{"emerald_tries_amount": 2, "max_emerald_tries_amount": 3,
                           "time_until_regenerate_emerald_try": 1}},
        "EventInfo": {{"id": 7, "title": "Isles", "timeleft": 3600, "emerald_open_square_interval": 600,
                       "active_zone_id": null}}, "ZonesInfo": [{}]}}}}}})",
                       kZone);
}

constexpr char kEnteredZone[] = R"({"data": {"maps": {"EnterZoneMutation": {"is_completed": false,
    "map": [[{"is_opened": false}, {"is_opened": false}], [{"is_opened": false}, {"is_opened": true}]]}}}})";
constexpr char kDiscount[] = R"({"data": {"maps": {"RefreshDiscountMutation": {"open_square_price_info":
    {"promo_time_left": 0, "price": {"credits": 0, "emeralds": 5}, "old_price": {"credits": 0, "emeralds": 5}}}}}})";

class GraphQLAnswers : public FuzzScene {
public:
    GraphQLAnswers() {
        PlayerData.token = "token";
        PlayerData.emeralds = 1000;
        ServerData.graphQL_url = "https://game.test/graphql";
        StaticData.eventIdToType = {{"7", "map"}};
        StaticData.currentEventId = "7";
        StaticData.timeLeftOfLastOpenedEvent = 3600;
        Scenes::Current().Load("EventMaps");
        Step(3);
    }

    void Play(const std::vector<std::string>& lines);

    // The steps, each of which leaves a request waiting.
    void First() {}
    void Enter() {
        AnswerGraphQL(MapAnswer());
        Map().EnterZone("71");
        Step();
    }
    void Open() {
        Enter();
        AnswerGraphQL(kEnteredZone);
        AnswerGraphQL(kDiscount);
        if (!Zone().MapClickItems.empty()) Zone().OpenZoneSquare(Zone().MapClickItems.front());
        Step();
    }
    void Discount() {
        Enter();
        AnswerGraphQL(kEnteredZone);
        AnswerGraphQL(kDiscount);
        Zone().RefreshPricePerSquareTimer();
        Step();
    }
    void Tries() {
        AnswerGraphQL(MapAnswer());
        RunFor(1.5);
    }
    void Unlock() {
        AnswerGraphQL(MapAnswer());
        Map().UnlockZone("71");
        Step();
    }
    void Back() {
        Enter();
        AnswerGraphQL(kEnteredZone);
        AnswerGraphQL(kDiscount);
        Zone().OnClickBack();
        Step();
    }

private:
    static EventMapController& Map() { return *EventMapController::instance; }
    static EventMapZoneController& Zone() { return *Map().zoneController; }

    bool IsWaiting() const {
        return std::ranges::any_of(http.sent, [](const FakeHttp::Exchange& exchange) {
            return !exchange.isCompleted && exchange.request.url.find("graphql") != std::string::npos;
        });
    }

    void AnswerGraphQL(std::string body) {
        if (!IsWaiting()) return;
        Answer("graphql", std::move(body));
        Step(2);
    }
};

struct Stage {
    std::string name;
    void (GraphQLAnswers::*reach)();
};

// A new GraphQL request joins this table with the way to it.
const std::vector<Stage> kStages = {
    {"map", &GraphQLAnswers::First},         {"enter", &GraphQLAnswers::Enter}, {"open", &GraphQLAnswers::Open},
    {"discount", &GraphQLAnswers::Discount}, {"tries", &GraphQLAnswers::Tries}, {"unlock", &GraphQLAnswers::Unlock},
    {"back", &GraphQLAnswers::Back},
};

void GraphQLAnswers::Play(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::vector<std::string> names;
    for (const Stage& stage : kStages) names.push_back(stage.name);
    const std::string& chosen = Pick(lines.front().substr(0, lines.front().find(' ')), names);
    (this->*std::ranges::find(kStages, chosen, &Stage::name)->reach)();
    for (size_t index = 1; index < lines.size(); ++index) AnswerGraphQL(lines[index]);
    RunFor(1);
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    GraphQLAnswers().Play(FuzzScene::RawLines(data, size));
    return 0;
}
