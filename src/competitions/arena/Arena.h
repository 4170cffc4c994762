#pragma once

#include <string>

#include "avatar/models/LadyModelController.h"
#include "competitions/arena/DuelController.h"
#include "competitions/arena/DuelStats.h"
#include "competitions/arena/views/VersusHeaderPanel.h"
#include "core/net/TapGuard.h"

namespace velmora {

/// The scene "Arena": her lady with her six stats and the challenge button, and the duels that the server decides
/// against the ladies it picks.
class Arena : public Component {
public:
    // Set by the screens that send her here to challenge a given lady, or to watch a recorded duel. The server picks
    // the opponent, so that the scene itself reads none of them.
    static inline std::string ladyId;
    static inline std::string duelId;
    static inline std::string duelPass;
    static constexpr int energyCostForDuel = 1;
    /// The emerald dust that makes up one target.
    static constexpr int dustTarget = 10;

    void GetDuelData();
    void UpdatePopularityNotificationDots();
    void OnPressPopularityButton();
    void OnPressBoostersButton();
    void OnPressChallengeButton();
    void GetChallengeRequest();
    void OnPressBackToSearch();
    void BackToSearch();
    void CheckForFreeRefillPopup();
    /// The duel that spent her last energy offers a refill once its rewards have landed.
    bool IsRefillOfferComing() const { return isRefillOfferComing; }
    void DisplayCurrentLady(const std::string& ladyImageUrl, const DuelPopularityData& duelPopularityData);
    void HidePanels();
    /// Binds her layered pictures under `key` of `data` when she has no picture of her own or no player, else her
    /// one picture.
    void LoadAppearanceImages(const DuelLadyData& ladyData, LadyModelController& appearance, const std::string& key,
                              const Json& data);
    /// Runs `onReady` once both ladies' pictures have arrived.
    Routine WaitForAppearanceImages(Action onReady);
    Routine OfferRefillOnceRewardsLand();

    DuelLadyData rightLadyStats;
    DuelLadyData leftLadyStats;
    bool isFirstLoad = true;
    bool shouldShowRefillPopup = false;
    bool isRefillFree = false;
    bool isRefillOfferComing = false;
    bool IsSearching() const { return static_cast<bool>(isSearching); }

    PIECE(LadyModelController, appearanceRight);
    PIECE(LadyModelController, appearanceLeft);
    PIECE(VersusHeaderPanel, headerPanel);
    PIECE(DuelStats, duelStats);
    PIECE(DuelController, duelController);
    PIECE(Node, goDuelStatsPopularityDot);
    PIECE(Node, goDuelControllerPopularityDot);
    // What the arena's introduction points at.
    PIECE(Node, rectChallengeButton);
    PIECE(Node, rectRewards);
    PIECE(Node, rectExperience);
    PIECE(Node, rectEmeralds);
    PIECE(Node, rectBoostersButton);
    PIECE(Node, rectContinueBoostersButton);
    PIECE(Node, rectContinueChallengeButton);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnGetDuelDataDone(const Json& answer);
    void OnGetChallengeRequestDone(const Json& answer);
    void ShowDuel(const Json& answer);
    /// The keys under which a challenge's answer gives one of its ladies.
    struct LadyKeys {
        const char* info;
        const char* name;
        const char* ladyId;
        const char* playerId;
        const char* image;
    };
    void ReadLady(const Json& answer, const LadyKeys& keys, DuelLadyData& lady, LadyModelController& appearance,
                  RequestOptions options);
    void ShowArenaExtensions();

    PROPERTY(std::string, audioAmbient, "Sounds/Ambient");
    TapGuard isSearching;
};

} // namespace velmora
