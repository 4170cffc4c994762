/*
 * Builds both lines in plain English from the id and the reward, so id 12 gives "Quest 12
 * completed!".
 */
#include "notices/server/QuestCompletedInformPopup.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(QuestCompletedInformPopup);

void QuestCompletedInformPopup::Fill(const Json& data) {
    Translation::SetText(txtTitle, "Quest " + data.At("id").Text() + " completed!");
    Translation::SetText(txtDescription, "Reward " + data.At("reward").Text());
}

} // namespace velmora
