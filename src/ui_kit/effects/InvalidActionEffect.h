#pragma once

#include <optional>

#include "engine/ui/Label.h"

namespace velmora {

/// Says no: shakes its node, flashes it red and shows why.
class InvalidActionEffect : public Component {
public:
    /// Does nothing while it runs.
    void Play(const std::optional<std::string>& error = {});
    /// Takes away the error and the tint that stay after the shake.
    void ClearPersistingChanges();

    OPTIONAL_PIECE(Label, errorText);

private:
    /// Graphics, each with the colour to give back.
    using Tinted = std::vector<std::pair<Ref<Graphic>, Color>>;

    void OnDisable() override;

    bool IsRunning() const { return shaking.IsRunning() || flashing.IsRunning(); }
    Routine Shake();
    void EndShake();
    Tinted Tint(const std::vector<Ref<Graphic>>& graphics) const;
    static void Restore(Tinted& tinted);

    OPTIONAL_PIECE(Node, errorIcon);
    PIECES(Graphic, colorAffectedGraphics);
    PIECES(Graphic, persistingColorAffectedGraphics);
    PROPERTY(bool, shouldChangeColor, true);
    PROPERTY(Color, invalidColor, {1, 0, 0.517f, 1});
    PROPERTY(Vec2, shakeStrength, {5, 0});
    /// Of one shake.
    PROPERTY(float, duration, 0.15f);
    PROPERTY(int, count, 3);

    RoutineHandle shaking;
    RoutineHandle flashing;
    bool isPlaying = false;
    std::optional<Vec2> originalPosition;
    Tinted originalColors;
    Tinted persistingOriginalColors;
};

} // namespace velmora
