/*
 * Reads whole files, and replaces them by way of a draft that is written, flushed and then renamed
 * over the old file.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace velmora {

namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part of the bytes or be interrupted by a signal; the loop goes on
        // with what is left.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    return fdatasync(file) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    // The draft lies in the target's own folder because `rename` cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    const bool isReplaced = file >= 0 && WriteAll(file, bytes) && rename(draft.c_str(), path.c_str()) == 0;
    // Logged before `close` and `unlink`, which could overwrite `errno`.
    if (!isReplaced) Log::Warning("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    if (file >= 0) close(file);
    if (file >= 0 && !isReplaced) unlink(draft.c_str());
    return isReplaced;
}

void SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".damaged", error);
    if (!error) Log::Warning("{} is damaged and has been set aside", path.string());
}

} // namespace velmora
