/*
 * Turns each duel of the notice into a result, a page and a dot, and keeps header and dots in step
 * with the page in view. Fill and the snapper both go through SelectPage, and the view button
 * opens the selected duel in the Guilds scene.
 */
#include "notices/server/contests/GuildDuelWonInformPopup.h"

#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuildDuelWonInformPopup);

void GuildDuelWonInformPopup::OnCreate() {
    // Connects the closing buttons, which this override would otherwise leave dead.
    Notice::OnCreate();
    btnViewDuel->onClick.Connect(this, &GuildDuelWonInformPopup::OnClickViewDuel);
    pageSnapper->onSnapFinish.Connect(this, [this] { SelectPage(pageSnapper->index); });
}

void GuildDuelWonInformPopup::Fill(const Json& data) {
    for (const auto& [key, duel] : data.At("duels").AsObject()) {
        duels.push_back(GuildDuelResult::Parse(duel, PlayerData.guildId));
        Utilities::AddChild(pageContainer, pageTemplate)->PopulateData(duels.back());
        indexPageImages.emplace_back(Utilities::AddChild(pageIndexStrip, dotTemplate));
        indexPageImages.back()->SetColor(inactiveColor);
    }
    pageIndexStrip->SetActive(duels.size() > 1);
    // With no duels, at() throws in here, and Show then removes the notice.
    SelectPage(0);
    pageSnapper->DirectlySelectChildByIndex(0);
}

void GuildDuelWonInformPopup::SelectPage(int index) {
    const bool hasWon = duels.at(index).hasWon;
    // The old dot is dimmed first, so that picking the same page again leaves it lit.
    indexPageImages.at(std::exchange(currentlySelectedIndex, index))->SetColor(inactiveColor);
    indexPageImages.at(index)->SetColor(activeColor);
    for (const Ref<Node>& part : wonHeader) part->SetActive(hasWon);
    for (const Ref<Node>& part : lostHeader) part->SetActive(!hasWon);
}

void GuildDuelWonInformPopup::OnClickViewDuel() {
    // The id is copied, because this notice is gone when the action runs.
    Close({GUIManager::instance, [duelId = duels.at(currentlySelectedIndex).duelId] {
               StaticData.loadMyGuild = true;
               StaticData.openDuelOnOpeningGuilds = duelId;
               GUIManager::instance->TransitionToNextScene("Guilds");
           }});
}

} // namespace velmora
