#pragma once

#include "guilds/info/TrophyView.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class GuildsController;

/// The trophy cabinet: one place per trophy of the club, each opening at a club level of its own.
class TrophyController : public PanelController {
public:
    void BindData(GuildsController& hub);
    void Open() override;
    void Refresh();

    PIECES(TrophyView, trophyViews);

private:
    Ref<GuildsController> mainGuildsController;
};

} // namespace velmora
