#pragma once

#include <filesystem>
#include <memory>

#include "base/ByteStore.h"

namespace velmora {

/// A file's bytes, which cost neither time nor memory until they are read. Null when it is missing or empty.
std::shared_ptr<const ByteStore> MapFile(const std::filesystem::path& path);

} // namespace velmora
