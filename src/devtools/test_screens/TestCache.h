#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Tracked.h"
#include "devtools/LogInbox.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// "Test Web": times how long pictures take to come, from the server or from the caches, and shows them.
class TestCache : public Component {
public:
    static constexpr char kScene[] = "Test Web";

    void OnStartClick();
    void onHttpClick() { ReplaceSchemes("https://", "http://"); }
    void onHttpsClick() { ReplaceSchemes("http://", "https://"); }
    void onAddRandomClick();
    void onClearCache();
    void Reload();

    /// The model layers and thumbnails that it fetches, some of them twice.
    std::vector<std::string> URLS;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override { inbox.reset(); }

    void ReplaceSchemes(std::string_view from, std::string_view to);
    void OnImageDone(const SpritePtr& image, double startedAt, const std::string& url);

    PIECE(Label, txtTimes);
    PIECE(Image, imgPrefab);
    PIECE(Node, imageParent);
    PIECE(Button, btnStart);
    PIECE(Button, btnHttp);
    PIECE(Button, btnHttps);
    PIECE(Button, btnAddRandom);
    PIECE(Button, btnClearCache);
    PIECE(Button, btnReload);
    std::optional<LogInbox> inbox;
    Lifetime downloads;
};

} // namespace velmora
