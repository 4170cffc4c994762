#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/records/TrophyData.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// One place of the trophy cabinet, which opens at a club level of its own.
class TrophyView : public Component {
public:
    void PrepareView(int guildLevel);
    void BindData(const TrophyData& trophyData, SpritePtr trophyIcon);

    PROPERTY(int, requiredLevelForUnlock, 1);
    PIECE(Node, trophyDescriptionContainer);
    PIECE(Node, lockedLabel);
    PIECE(Label, unlockedLabel);
    PIECE(Node, objTimer);
    PIECE(Timer, txtTimer);
    PIECE(Label, trophyDescription);
    PIECE(Node, lockedImage);
    PIECE(Node, unlockedImage);
    PIECE(Image, trophyItemBind);
    PIECE(Node, glowObject);

private:
    void StartTimer(const std::string& expiresOn);
    bool isCounting = false;
};

} // namespace velmora
