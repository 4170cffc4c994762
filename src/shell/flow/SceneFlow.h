#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "shell/flow/Session.h"
#include "shell/panels/NoticeChain.h"
#include "shell/panels/PanelHost.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Changes scenes behind the cover, and keeps the way back.
class SceneFlow : public Component {
public:
    /// The one scene that the player cannot refuse to go to.
    static constexpr char kLogin[] = "Login";

    void Leave(const std::string& scene, bool async);
    /// Uncovers the current scene, and asks for the notices that have waited.
    void Show();
    void GoBack();
    void GoHome();
    void GoToCity();
    bool IsCovered() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsLeaving() const { return asyncSceneLoading && !asyncSceneLoading->isDone; }
    bool IsHeldByLeaveHandler(const std::string& scene);
    void BeginChange(const std::string& scene, bool async);
    void LoadBehindCover(const std::string& scene, bool async);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneMissing();
    void Uncover();
    void FadeCover();
    void GuardBars();
    void PrepareBars();
    void ShowOneBusyCircle();

    PIECE(BetweenAlpha, splashScreen);
    /// What shows of the shell's busy circle, which still holds her taps while it is unseen.
    PIECE(Node, loadingCircleFace);
    PIECE(Session, session);
    PIECE(PanelHost, panelHost);
    PIECE(NoticeChain, noticeChain);
    std::shared_ptr<SceneLoad> asyncSceneLoading;
    /// From the start of a change until its scene has been recorded.
    bool isChanging = false;
    /// The scene asked to be shown while it was still being created.
    bool showsOnceLoaded = false;
    int changesBegun = 0;
    int changesHeld = 0;
    /// A Back that the scene's leave question holds: if she lets it go, it is still a Back, so the scene that she left
    /// is not kept to come back to.
    struct HeldBack {
        std::string scene;
        std::vector<std::string> earlier;
    };
    std::optional<HeldBack> heldBack;
    /// How long the loaded scene has kept the cover up.
    float coveredSeconds = 0;
    /// The frame in which the cover is to begin to fade; 0 while none is.
    int64_t fadesAtFrame = 0;
};

} // namespace velmora
