#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace velmora {

/// Who plays, and on what device: from the `options` line at a script's head, then from the command line.
struct Options {
    /// Takes the options among `words` and returns the other words.
    std::vector<std::string> Read(const std::vector<std::string>& words);

    std::string player = "veteran";
    Vec2 size{540, 960};
    /// In pixels.
    Insets safeArea;
    /// Empty for the player's own.
    std::string lang;
    /// A scene or template to start on, in place of the game's own start-up.
    std::string open;
    std::filesystem::path out = "build/shots";
};

} // namespace velmora
