/*
 * Declares the page that joins the talent data, one view per talent and the hub's signal about the
 * running talent. The public methods are the entry points for the hub, the views' buttons and the
 * countdowns; the answer handlers and the scrolling stay private.
 */
#pragma once

#include <map>

#include "base/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/talents/GuildTalentView.h"
#include "guilds/talents/TalentBook.h"
#include "ui_kit/gestures/ScrollToObject.h"

namespace velmora {

// A forward declaration is enough here, as the class is used only inside Ref; the source file
// includes the full type.
class GuildsController;

/// The club's talents page, behind the talents tab of the stats panel: the list, details, activation and the
/// countdowns of the running and resting talents.
class GuildTalentsController : public Component {
public:
    void Set(Ref<GuildsController> hub);
    void GetTalentsRequest();
    void UpdateTalentViews();
    void OnTalentClick(Ref<GuildTalentView> view);
    void OnPressActivateTalent(Ref<GuildTalentView> view);
    void SetActiveTalentData(const GuildTalentData& talentData);
    void OnPopuContainerClosed();

    Ref<GuildsController> guildsController;
    TalentBook talents;
    // Keyed by talentId. Entries are added when a talent is first drawn and are reused at each
    // refill, so a view keeps its open details and its countdown.
    std::map<std::string, Ref<GuildTalentView>> currentTalentViews;
    bool isCenteredOnActiveTalent = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTalentsAnswer(const Json& answer);
    void OnActivateAnswer(const Json& answer);
    Ref<GuildTalentView> ViewOf(const GuildTalentData& talent);
    void CloseDetailsExcept(const GuildTalentView* keep);
    Routine CenterOnActiveTalent();

    PIECE(Node, talentsContainer);
    PIECE(ScrollView, talentsScroll);
    PIECE(ScrollToObject, scrollToTalent);
    PIECE(Label, txtError);
    PIECE(Node, goLoading);
    PIECES(Image, talentIcons);
    PROPERTY(float, duration, 0.3f);
    // Set when the first request is sent, not when its answer arrives.
    bool hasRequested = false;
};

} // namespace velmora
