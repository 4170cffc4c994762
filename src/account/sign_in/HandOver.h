#pragma once

#include "base/Json.h"
#include "engine/scene/Component.h"

namespace velmora {

class LoadingScreenController;

/// Takes a signed-in player into the game: the first scene loads while her data, her profile, the tutorial's state
/// and the running events come in.
class HandOver : public Component {
public:
    /// Takes a sign-in answer that has a lady.
    void Begin(const Json& answer);

private:
    void PlayerDataDone(const Json& allInfo);
    void GetPlayerData();
    void OnGetPlayerDataDone(const Json& answer);
    void LoadTutorialState();
    void ContinueAfterTutorialRequest();
    void EventsRequest();

    PIECE(LoadingScreenController, loadingScreen);
};

} // namespace velmora
