#include "platform/desktop/DesktopFolders.h"

#include <glib.h>

#include "base/Log.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "velmora";

void MakePrivateFolder(const fs::path& folder) {
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) Log::Warning("Cannot make the folder {}", folder.string());
}

} // namespace

DesktopFolders DesktopFolders::For(const fs::path& deviceFolder) {
    DesktopFolders folders;
    if (deviceFolder.empty()) {
        folders = {fs::path(g_get_user_data_dir()) / kGameFolder, fs::path(g_get_user_cache_dir()) / kGameFolder};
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
    return fs::path(g_get_user_config_dir()) / kGameFolder;
}

fs::path DesktopFolders::UserPictures() {
    const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return configured ? fs::path(configured) : fs::path(g_get_home_dir()) / "Pictures";
}

} // namespace velmora
