#pragma once

#include "platform/Device.h"
#include "platform/desktop/DesktopFolders.h"

namespace velmora {

/// A Linux desktop.
class DesktopDevice : public Device {
public:
    /// An isolated device only logs the links that it is asked to open.
    DesktopDevice(const DesktopFolders& folders, bool isIsolated);

    std::string Id() const override { return id; }
    bool IsNetworkReachable() const override;
    bool OpenUrl(const std::string& url) override;
    std::filesystem::path TemporaryCacheFolder() const override { return cacheFolder; }

private:
    std::string id;
    std::filesystem::path cacheFolder;
    bool isIsolated;
};

} // namespace velmora
