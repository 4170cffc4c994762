#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/champagne/ChampagnePath.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The champagne step: a marker walks the path one paid position at a time, and a move made on the last position
/// completes the step. A move costs emeralds while the server offers the emerald move, else diamonds, and a countdown
/// shows when the next emerald move comes. The path's points and tiles are the template's.
class PartyPlanningStepOrderChampagne : public PartyPlanningStepPanel {
public:
    static constexpr const char* UrlBackgroundRepeat = "img/mobile/events/40/background-repeat.jpg";
    static constexpr const char* UrlDecorationRepeat = "img/mobile/events/40/decoration-repeat.png";
    static constexpr const char* UrlTileStraight = "img/mobile/events/40/tile-straight.png";
    static constexpr const char* UrlTileCorner = "img/mobile/events/40/tile-corner.png";
    static constexpr float movementDuration = 0.3f;

    void OnPressMove();
    /// Shows the price's icon and, while the emerald move is away, the countdown to it.
    void UpdatePriceDependantComponents();

    /// Requests and pictures still awaited; the busy overlay shows while any are.
    int LoadingCounter() const { return loadingCounter; }
    void LoadingCounter(int value);

    std::vector<std::string> pathData;
    int pathIndex = 0;
    std::pair<std::string, int> movementCurrencyAndPrice{"free", 0};
    bool isMoveCostsEmeralds = true;
    int timeLeft = 0;
    SpendingPrompt spending;

protected:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;

private:
    void RequestPicture(const char* path, std::vector<Ref<Image>>& images);
    RequestSettings Counted();
    void GetStepDataCounted();
    void OnStepData(const Json& answer);
    void OnPressMoveDiamonds();
    void OnPressMoveEmeralds();
    void MoveRequest();
    void OnMoveRequestDone(const Json& answer);
    void PlaceMarker(int index);
    Routine MovePlayerPosition(Vec2 from, Vec2 to);

    PIECE(Button, goButtonMove);
    PIECE(Node, goEmeraldsPriceIcon);
    PIECE(Node, goDiamondsPriceIcon);
    PIECE(Label, txtAmount);
    PIECE(Node, goTimer);
    PIECE(Timer, txtTimerInfo);
    PIECE(Label, txtInfo);
    PIECES(Node, path);
    PIECE(Node, positionOnPath);
    PIECES(Image, rawImgBackgrounds);
    PIECES(Image, rawImgDecorations);
    PIECES(Image, rawImgStraightTiles);
    PIECES(Image, rawImgCornerTiles);

    int loadingCounter = 0;
};

} // namespace velmora
