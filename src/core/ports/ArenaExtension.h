#pragma once

namespace velmora {

/// A component that the arena's layout may hold beside its search button, such as the boss event's duel buttons. The
/// arena asks every one of them whenever it sets up its buttons, and knows none by name.
class ArenaExtension {
public:
    virtual ~ArenaExtension() = default;

    /// Shows its own buttons in place of the search button when its duel is the one handed over, and hides them
    /// otherwise.
    virtual void CheckObjects() = 0;
};

} // namespace velmora
