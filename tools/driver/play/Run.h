#pragma once

#include <filesystem>

#include "script/Options.h"
#include "support/base/Sandbox.h"

namespace velmora {

/// What one process of the client hands to the next. Plain bytes, since it travels between processes.
struct Handover {
    /// Simulated seconds since the script began.
    double seconds = 0;
    /// The first entries of the sandbox's journal that `sent` has not passed, and that have not been checked.
    int firstUnmatched = 0;
    int firstUnchecked = 0;
    /// The next start sets the device up for the sandbox's player and waits for her to be signed in.
    bool isNewPlayer = true;
    bool hasPreset = false;
};

/// What lasts for a whole script, through every restart of the client.
struct Run {
    const Options& options;
    const Sandbox& sandbox;
    std::filesystem::path deviceFolder;
    Handover handover;
};

} // namespace velmora
