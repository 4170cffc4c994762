/*
 * Declares the panel that pairs a list of guides with a single options menu.
 */
#pragma once

#include "account/guides/GuideData.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class GuidesOptionsMenu;

/// The panel that lists the game's guides.
class GuidesPanelController : public PanelController {
public:
    void Open() override;

private:
    void OnCreate() override;
    void GetGuidesData();

    PIECE(ListView, guidesList);
    PIECE(GuidesOptionsMenu, guidesOptionsMenu);
    PIECE(Button, btnQuestion);
    // Drives `guidesList`; it must be initiated in `OnCreate` before `Open` shows anything in it.
    RecycledListController<GuideData> guidesRecycledList;
};

} // namespace velmora
