/*
 * Finds files by trying a list of folders in order and taking the first that has the path. The
 * list starts out with the default folder, and a counter grows with each change to it. Paths that
 * are absolute or hold two dots or a zero byte are turned away before the disk is touched.
 */
#include "engine/Assets.h"

#include <fstream>
#include <set>
#include <sstream>

#include "base/Strings.h"

namespace velmora::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{DefaultFolder()};
    return folders;
}

bool StaysInside(std::string_view path) {
    // An absolute path would replace the folder it is joined to, and a zero byte would cut the
    // path short when it reaches the system. Two dots are refused anywhere, even in a name such as
    // "a..png".
    return !path.starts_with('/') && !Contains(path, "..") && path.find('\0') == std::string_view::npos;
}

uint64_t changes = 0;

} // namespace

void SetFolders(std::vector<fs::path> folders) {
    Folders() = std::move(folders);
    ++changes;
}

void Prefer(fs::path folder) {
    Folders().insert(Folders().begin(), std::move(folder));
    ++changes;
}

uint64_t FoldersChanged() {
    return changes;
}

fs::path DefaultFolder() {
    std::error_code error;
    // A program at build/bin/game gives build/assets. If the link cannot be read, the path is
    // empty and the result is "assets" under the working directory.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

std::optional<fs::path> Find(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code error;
        if (fs::exists(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const auto found = Find(path);
    if (!found) return std::nullopt;
    const std::ifstream file(*found, std::ios::binary);
    std::ostringstream bytes;
    if (!file) return std::nullopt;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // A set sorts the paths and keeps one entry for a file that several folders hold.
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace velmora::Assets
