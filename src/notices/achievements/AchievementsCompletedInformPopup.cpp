#include "notices/achievements/AchievementsCompletedInformPopup.h"

#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(AchievementsCompletedInformPopup);

void AchievementsCompletedInformPopup::Receive(const AchievementsNotice& achievementsData) {
    SoundManager::instance->PlayOneShot(fanfare);
    for (int count = 0; const AchievementNotificationData& achievement : achievementsData) {
        const Ref banner = Utilities::AddChild(container, bannerTemplate);
        banner->PopulateData(achievement, -bannerStep * count++);
        banner->onClick.Connect(this, &AchievementsCompletedInformPopup::OpenAchievement);
        banner->onGone.Connect(this, [this, banner] { Remove(banner); });
    }
}

// Each banner goes by its own countdown or swipe and takes only itself away. Taking the top one off the list,
// whichever banner had gone, would leave the list holding banners that are already gone and drop one still shown.
void AchievementsCompletedInformPopup::Remove(Ref<InformPopupAchievementView> banner) {
    banner->node->DestroyNow();
    // At once, so that the shell does not hand new stages to a stack that is about to go.
    if (container->ChildCount() == 0) node->DestroyNow();
}

void AchievementsCompletedInformPopup::OpenAchievement(const std::string& stageID) {
    StaticData.openSpecificAchievementID = stageID;
    GUIManager::instance->OpenAchievementsWindow();
    node->DestroyNow();
}

} // namespace velmora
