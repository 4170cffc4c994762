#pragma once

#include <string>
#include <variant>

#include "base/Geometry.h"

namespace velmora {

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// A finger, or the mouse acting as finger 0. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// `Hover` is the mouse moving with its button up.
    enum class Phase { Down, Move, Up, Cancel, Hover };

    Phase phase = Phase::Down;
    int finger = 0;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    /// In notches; positive is to the right and away from the user.
    Vec2 delta;
    KeyModifiers modifiers;
};

/// The letters are those of the editing shortcuts; typed text comes as `TextEvent`.
enum class Key { Other, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

struct KeyEvent {
    Key key = Key::Other;
    bool isDown = true;
    bool isRepeat = false;
    KeyModifiers modifiers;
};

/// Text that was typed, or committed by an input method.
struct TextEvent {
    std::string text;
};

/// Text that an input method is still composing; empty when it has ended.
struct CompositionEvent {
    std::string text;
    /// In code points.
    int caret = 0;
};

struct WindowEvent {
    /// `Paused` and `Resumed` alternate; after `Exposed` the picture must be drawn again.
    enum class Kind { Resized, Exposed, Paused, Resumed, QuitRequested };

    Kind kind = Kind::Exposed;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, WindowEvent>;

} // namespace velmora
