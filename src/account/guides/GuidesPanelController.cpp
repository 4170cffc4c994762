/*
 * Requests the guides anew at each opening and shows them in a list of reusable rows. `OnCreate`
 * prepares the list; `Open` then starts the request, whose answer is parsed into `GuideData` and
 * handed to the list.
 */
#include "account/guides/GuidesPanelController.h"

#include "account/guides/GuideCellView.h"
#include "account/guides/GuidesOptionsMenu.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuidesPanelController);

void GuidesPanelController::OnCreate() {
    btnQuestion->onClick.Connect(this,
                                 [] { GUIManager::instance->ShowErrorPopup(Translate("hud_settings_guides_info")); });
    // Runs for a row whenever it is given a guide, and passes along the one menu that all the rows
    // share.
    guidesRecycledList.Initiate<GuideCellView>(
        guidesList, [menu = guidesOptionsMenu](GuideCellView& view, GuideData& guide) { view.Populate(guide, menu); });
}

void GuidesPanelController::Open() {
    PanelController::Open();
    GetGuidesData();
}

void GuidesPanelController::GetGuidesData() {
    guidesRecycledList.ShowLoading();
    // Filling the list and ending its loading state are separate callbacks, so the latter does not
    // depend on the answer's content.
    WebCom::instance->Request(this, "friends/guides/info", {},
                              [this](const Json& answer) { guidesRecycledList.Show(GuideData::ParseAll(answer)); },
                              {.onEnd = {this, [this] { guidesRecycledList.SetLoading(false); }}});
}

} // namespace velmora
