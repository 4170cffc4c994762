#pragma once

#include <map>

#include "play/Client.h"
#include "screen/Target.h"

namespace velmora {

/// The player's fingers and keyboard. Points are screen pixels, and distances canvas units.
class Hand {
public:
    enum class Purpose { Tap, Drag };

    explicit Hand(Client& client) : client(client) {}

    /// Scrolls the target into view, waits until it is uncovered and still, and returns where to touch it.
    Vec2 Aim(const Target& target, Purpose purpose);

    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 distance, int finger = 0);
    void Release(int finger = 0);

    void Tap(Vec2 point, double seconds = 0);
    void Drag(Vec2 from, Vec2 distance, double seconds);
    void Pinch(Vec2 middle, float factor);

    void PressKey(Key key, KeyModifiers modifiers = {});
    /// Replaces the text of the selected field.
    void Type(const std::string& text);

private:
    void Report(PointerEvent::Phase phase, int finger);
    /// Moves each finger by its distance, a little every frame.
    void Glide(const std::map<int, Vec2>& distances, double seconds);

    Client& client;
    std::map<int, Vec2> fingers;
};

} // namespace velmora
