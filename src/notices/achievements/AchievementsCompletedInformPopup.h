#pragma once

#include <string>

#include "notices/achievements/InformPopupAchievementView.h"
#include "shell/panels/Receiver.h"

namespace velmora {

/// The banners of achievements that have just been completed. It destroys itself with its last one.
class AchievementsCompletedInformPopup : public Component, public Receiver<AchievementsNotice> {
public:
    void Receive(const AchievementsNotice& achievementsData) override;

private:
    void Remove(Ref<InformPopupAchievementView> banner);
    void OpenAchievement(const std::string& stageID);

    PIECE(Node, container);
    PIECE(InformPopupAchievementView, bannerTemplate);
    PROPERTY(float, bannerStep, 70);
    PROPERTY(std::string, fanfare, "Sounds/Notice");
};

} // namespace velmora
