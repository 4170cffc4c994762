#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file that only its owner can read, making its folder if need be. A crash at any moment leaves the old
/// contents or the new. A failure is logged and returns false.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be used to "….damaged", where it can still be looked at.
void SetAside(const std::filesystem::path& path);

} // namespace velmora
