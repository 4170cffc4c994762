#pragma once

#include <sys/types.h>
#include <vector>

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
    using Device::OpenUrl;
    bool OpenUrl(const std::string& url, std::function<void()> onGivenUp) override;
    void Poll() override;
    std::filesystem::path TemporaryCacheFolder() const override { return cacheFolder; }

private:
    /// The program that opens a link, until it ends.
    struct Opening {
        pid_t program;
        std::function<void()> onGivenUp;
    };

    std::string id;
    std::vector<Opening> openings;
    std::filesystem::path cacheFolder;
    bool isIsolated;
};

} // namespace velmora
