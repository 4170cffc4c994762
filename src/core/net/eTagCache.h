#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Downloaded files that are kept between runs, in the temporary cache folder.
class eTagCache {
public:
    /// The key's file without its suffix; the folder is made when it is missing.
    static std::filesystem::path GetCachePath(const std::string& key);
    static bool CheckIfCachedFileExists(const std::string& key);

    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> LoadCache(const std::string& key);
    /// Replaces the file whole or not at all, and returns which.
    static bool SaveDataToCache(const std::string& key, std::string_view data);

    static void ClearCache();
};

} // namespace velmora
