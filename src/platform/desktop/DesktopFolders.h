#pragma once

#include <filesystem>

namespace velmora {

/// Where the game keeps its files.
struct DesktopFolders {
    /// Everything below `deviceFolder`, or in the XDG folders when that is empty. Makes `data` and `cache`.
    static DesktopFolders For(const std::filesystem::path& deviceFolder);
    static std::filesystem::path Config();
    static std::filesystem::path UserPictures();

    std::filesystem::path data;
    std::filesystem::path cache;
};

} // namespace velmora
