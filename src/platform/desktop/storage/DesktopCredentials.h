#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/storage/EncryptedFile.h"
#include "platform/desktop/storage/Keyring.h"
#include "platform/storage/Credentials.h"

namespace velmora {

/// Credentials in the Secret Service, or in an encrypted file for as long as there is none. Neither is read before
/// the first use, since asking the Secret Service may take a while.
class DesktopCredentials : public Credentials {
public:
    DesktopCredentials(const std::filesystem::path& folder, bool mayUseKeyring);

private:
    void Load(const std::string& text);
    void Fetch() override;
    void Store() override;

    std::filesystem::path folder;
    bool mayUseKeyring;
    EncryptedFile file;
    std::optional<Keyring> keyring;
};

} // namespace velmora
