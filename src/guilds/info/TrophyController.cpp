/*
 * Fills the trophy cabinet from the hub's club each time it opens: Refresh first resets every
 * place by club level, then lays the trophies over the leading places.
 */
#include "guilds/info/TrophyController.h"

#include "guilds/hub/GuildsController.h"

namespace velmora {

REGISTER_COMPONENT(TrophyController);

void TrophyController::BindData(GuildsController& hub) {
    mainGuildsController = &hub;
}

void TrophyController::Open() {
    PanelController::Open();
    Refresh();
}

void TrophyController::Refresh() {
    if (!mainGuildsController) return;
    const GuildData& club = mainGuildsController->guildData;
    for (const Ref<TrophyView>& view : trophyViews) view->PrepareView(club.level);
    // A trophy beyond the cabinet's places is left out.
    const size_t places = std::min(club.trophies.size(), trophyViews.size());
    // Places go by list position: with 3 trophies and 5 places, the last two keep the look that
    // PrepareView gave them.
    for (size_t position = 0; position < places; ++position) {
        const auto icon = mainGuildsController->trophyIcons.find(club.trophies[position].trophyId);
        if (icon != mainGuildsController->trophyIcons.end())
            trophyViews[position]->BindData(club.trophies[position], icon->second);
    }
}

} // namespace velmora
