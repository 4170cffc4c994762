#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One of the three difficulty buttons of the challenge search; its kind is set on the button.
class ChallengeDifficultyTypeView : public Component {
public:
    void SetMarked(bool isActive);

    PROPERTY(int, difficultyType, 2);
    PIECE(Button, button);

private:
    PIECE(Image, icon);
    PIECE(Label, label);
    PIECE(Node, markedSprite);
    PROPERTY(Color, defaultTextColor, Color::FromBytes(153, 102, 170));
    PROPERTY(Color, markedTextColor, Color::FromBytes(179, 23, 162));
};

/// One hour that the server offers for a challenge, as its wheel shows it.
class ChallengeTimeSelectView : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Guilds/ChallengeHour";

    void SetTime(const std::string& value);
    void Highlight(bool isHighlighted);
    static std::string FormatTime(const std::string& givenHour);
    const std::string& GetTime() const { return value; }

    /// The hour as the server sent it, which is what a challenge sends back.
    std::string value;

private:
    PIECE(Label, time);
    PROPERTY(Color, defaultTextColor, Color::FromBytes(184, 142, 188));
    PROPERTY(Color, markedTextColor, Color::FromBytes(191, 22, 173));
};

} // namespace velmora
