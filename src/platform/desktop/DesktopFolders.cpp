#include "platform/desktop/DesktopFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/Log.h"
#include "platform/desktop/GlibLibrary.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "velmora";

/// Makes the folder and those above it that are missing, each for the user alone.
void MakePrivateFolder(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && (errno != EEXIST || !fs::is_directory(made))) {
            Log::Warning("Cannot make the folder {}", folder.string());
            return;
        }
    }
}

fs::path Home() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

/// The folder that `variable` names, as the XDG base directories have it, or `fallback` in the home folder.
fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* configured = std::getenv(variable);
    return configured && *configured ? fs::path(configured) : Home() / fallback;
}

} // namespace

DesktopFolders DesktopFolders::For(const fs::path& deviceFolder) {
    DesktopFolders folders;
    if (deviceFolder.empty()) {
        folders = {XdgFolder("XDG_DATA_HOME", ".local/share") / kGameFolder,
                   XdgFolder("XDG_CACHE_HOME", ".cache") / kGameFolder};
    } else {
        // One spelling for each folder, since the keyring knows a device by it.
        const fs::path cache = fs::absolute(deviceFolder / "cache").lexically_normal();
        folders = {cache.parent_path(), cache};
    }
    MakePrivateFolder(folders.data);
    MakePrivateFolder(folders.cache);
    return folders;
}

fs::path DesktopFolders::Config() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / kGameFolder;
}

fs::path DesktopFolders::UserPictures() try {
    // The user's own name for the folder lies in a file of the desktop's, which GLib reads.
    const char* configured = Glib().get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return configured ? fs::path(configured) : fs::path(Glib().get_home_dir()) / "Pictures";
} catch (const std::runtime_error&) {
    return Home() / "Pictures";
}

} // namespace velmora
