/*
 * Ties a uniquely named folder on disk to the lifetime of one object. Copies are ruled out, since
 * two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
        // mkdtemp replaces the X's in place, so the path is taken only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }

    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace velmora
