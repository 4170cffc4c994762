#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Group.h"
#include "events/seasons/records/DailyQuestData.h"

namespace velmora {

/// One of the day's quests: its progress and keys, a way to where it is done, and its claim once it is.
class DailyQuestView : public Component {
public:
    void Set(const DailyQuestData& questData);
    void SetToComplete();
    /// Flies the quest's keys to the header's chest and, when given, to the day's bar.
    void StartRewardAnimation(Node* trHeaderChest, Node* trDailyProgressBar, Action onFirstPrticleChestAnim,
                              Action onFirstParticleBarAnim);
    void OnClick();
    void OpenSocialMedia(const std::string& socialMediaType);

    DailyQuestData currentQuestData;
    /// Following a page has completed the quest.
    Signal<> onFollowed;
    PIECE(Button, goGetRewardBtn);
    PIECE(Node, trKeyIcon);

private:
    void OnCreate() override;
    void OnFollowDone(const Json& answer);

    PIECE(Group, canvasGroup);
    PIECE(Node, goActive);
    PIECE(Label, txtTitle);
    PIECE(Label, txtProgress);
    PIECE(Label, txtRewardAmount);
    PIECE(Box, imgProgressFill);
    PIECE(Button, goInteractBtn);
    PIECE(Node, goCompleted);
    PIECE(Label, txtCompletedTitle);
    /// The shell's sound for a currency that grows.
    PROPERTY(std::string, increaseSound, "Sounds/Coins");
};

} // namespace velmora
