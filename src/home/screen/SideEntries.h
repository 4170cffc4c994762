#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Group;
class ScrollFade;

/// The column of what comes and goes: the sales, the gifts, the daily wheel and tasks, and the fashion season.
class SideEntries : public Component {
public:
    void CheckLevelRequirements();
    /// They wait for the profile.
    void EnableButtons();
    void Fade(const ScrollFade& fade);

    void OnGiftsButtonClick();
    void OnDailyWheelClick();
    void OnDailyTasksClick();
    void OnFashionSeasonsClick();

    PIECE(Group, canvasSuperSale);
    PIECE(Group, canvasLimitedSale);
    PIECE(Group, canvasGiftsButton);
    PIECE(Group, canvasDailyWheel);
    PIECE(Group, canvasDailyTasks);
    PIECE(Group, canvasFashionSeasons);

private:
    void OnCreate() override;

    PIECE(Button, btnGifts);
    PIECE(Button, btnDailyWheel);
    PIECE(Button, btnDailyTasks);
    PIECE(Button, btnFashionSeasons);
};

} // namespace velmora
