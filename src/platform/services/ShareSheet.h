#pragma once

#include <filesystem>

namespace velmora {

/// Hands a file to whatever the player chooses to share it with.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const std::filesystem::path& file) = 0;
};

} // namespace velmora
