// Whatever the game server sends on its socket, the screen that listens reads it without harm. The first line names a
// screen of `kScreens`, which is entered with answers that join its room; each further line is one of its events and
// the payload ("updateGuildStats {...}"), or "drop" for a connection that is lost and made again.
// tests/fuzz/game_socket holds seeds.

#include "competitions/pageant/BeautyPageant.h"
#include "core/net/GameSocketManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/templates/Templates.h"
#include "fuzz/FuzzScene.h"
#include "guilds/hub/GuildRoom.h"
#include "home/start/LiveEvents.h"
#include "party/running/PartyCenterPartyController.h"

namespace velmora {
namespace {

class GameSocketEvents;

/// A screen that subscribes to the game socket: how she comes to it, and the events that it listens to.
struct Screen {
    std::string name;
    void (GameSocketEvents::*enter)();
    std::vector<std::string> events;
};

class GameSocketEvents : public FuzzScene {
public:
    GameSocketEvents() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        PlayerData.level = 40;
        GameSocketManager::Instance->GetSocketConnectionData();
        Answer("socket/get/connectiondata",
               R"({"status":"1","data":{"serverAddress":"http://live","userRoom":"u","globalRoom":"g","token":"t"}})");
        Socket().Accept();
    }

    void Play(const std::vector<Line>& lines, const std::vector<Screen>& screens);

    void EnterHome() {
        SubscribeToSocketEvents();
        Step();
    }

    void EnterClubs() {
        PlayerData.isInGuild = true;
        PlayerData.guildId = "1";
        StaticData.loadMyGuild = true;
        EnterScene("Guilds", "guilds/get/data", R"({"id": "1", "name": "Velvet Rose", "level": "30", "prestige": "100",
            "created_on": "2024-03-14 18:30:00", "members": "2", "role": "3", "trophies": [], "socket_room": "guild-1",
            "logo": {"1": {"name": "back", "num": "1", "color": "1"}, "2": {"name": "front", "num": "1", "color": "1"}},
            "members_list": [{"lady_id": "2001", "lady_name": "Vivienne", "level": "25", "role": "3"},
                             {"lady_id": "2101", "lady_name": "Isabella", "level": "15", "role": "1"}]})");
    }

    void EnterPageant() {
        PlayerData.beauty_pageant_pass = 3;
        PlayerData.beauty_pageant_energy = 10;
        EnterScene("BeautyPageant", "beautypageant/get/data", R"({"status": "1", "bp_energy_spent_per_judge": "2",
            "unclaimed_rewards_cnt": "0", "has_more_duel_logs": false, "feature_room": "pageant-1001",
            "socket_events_to_listen": ["beautyPageantDuelUpdate"],
            "bp_theme": {"id": "1", "theme": "Garden party", "time_left": "600"},
            "active_duels": [{"id": "31", "status": "2", "time_left": "40"}], "finished_duels": []})");
    }

    /// As a guest, who hears every event of the party.
    void EnterParty() {
        Node* root = Templates::Create("Prefabs/PartyCenter/RunningParty", Root());
        Step();
        auto party = std::make_shared<PartyData>();
        party->partyId = "1";
        root->Get<PartyCenterPartyController>()->LoadParty(party);
        Step();
        Answer("party/main/data", R"({"lady_role":"2","time_left":"100","socket_rooms":["party-1"],
            "guests_count":{"all":"12","online":"4"}})");
        Step(2);
    }

private:
    FakeSocket& Socket() { return *platform.fakeSockets.created.back(); }

    void EnterScene(const std::string& scene, std::string_view route, std::string answer) {
        Scenes::Current().Load(scene);
        Step(3);
        Answer(route, std::move(answer));
        Step(2);
    }
};

// Another screen that listens joins this table, with the events that it subscribes.
const std::vector<Screen> kScreens = {
    {"home",
     &GameSocketEvents::EnterHome,
     {"available_nft_tokens", "update_popularity_notifications", "achievement_completed", "show_deal_rewards"}},
    {"clubs",
     &GameSocketEvents::EnterClubs,
     {std::string(GuildRoom::kChatMessages), std::string(GuildRoom::kStats), std::string(GuildRoom::kLogs),
      std::string(GuildRoom::kShowProgress), std::string(GuildRoom::kMembers), std::string(GuildRoom::kDuel),
      std::string(GuildRoom::kCompletedDuel)}},
    {"pageant", &GameSocketEvents::EnterPageant, {"beautyPageantDuelUpdate"}},
    {"party",
     &GameSocketEvents::EnterParty,
     {"chat", "program", "quests", "activeMission", "guests", "roomSaved", "partyVote"}},
};

void GameSocketEvents::Play(const std::vector<Line>& lines, const std::vector<Screen>& screens) {
    if (lines.empty()) return;
    std::vector<std::string> names;
    for (const Screen& screen : screens) names.push_back(screen.name);
    const std::string& chosen = Pick(lines.front().name, names);
    const Screen& screen = *std::ranges::find(screens, chosen, &Screen::name);
    (this->*screen.enter)();
    for (size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].name == "drop") {
            Socket().Drop();
            Socket().Accept();
        } else {
            Socket().Push(Pick(lines[index].name, screen.events), lines[index].payload);
        }
        Step();
    }
    RunFor(1);
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    GameSocketEvents().Play(FuzzScene::Lines(data, size), kScreens);
    return 0;
}
