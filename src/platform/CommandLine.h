#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "platform/Window.h"

namespace velmora {

/// What the flags and the settings file ask for.
struct CommandLine {
    /// Flags win over the settings file, which is `defaultFile` (if that exists) unless a flag names another.
    /// Help and the version are written to `out`, complaints to `errors`.
    static CommandLine Parse(const std::vector<std::string>& arguments, const std::filesystem::path& defaultFile,
                             std::ostream& out, std::ostream& errors);

    Settings settings;
    WindowOptions window;
    /// Set when all has been said and the game is not to start.
    std::optional<int> exitCode;
};

} // namespace velmora
