#include "platform/desktop/storage/Keyring.h"

#include <libsecret/secret.h>

#include "base/Log.h"

namespace velmora {

namespace {

constexpr const char* kFolderAttribute = "device-folder";
const SecretSchema kSchema = {
    "org.velmora.Credentials", SECRET_SCHEMA_NONE, {{kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool Failed(GError* error) {
    if (!error) return false;
    Log::Info("The Secret Service cannot be used: {}", error->message);
    g_error_free(error);
    return true;
}

} // namespace

Keyring::Keyring(std::string deviceFolder) : deviceFolder(std::move(deviceFolder)) {}

std::optional<std::string> Keyring::Read() const {
    GError* error = nullptr;
    char* found =
        secret_password_lookup_sync(&kSchema, nullptr, &error, kFolderAttribute, deviceFolder.c_str(), nullptr);
    if (Failed(error)) return std::nullopt;
    std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

bool Keyring::Write(const std::string& secret) const {
    GError* error = nullptr;
    const bool isStored =
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Velmora sign-in", secret.c_str(), nullptr,
                                   &error, kFolderAttribute, deviceFolder.c_str(), nullptr);
    return !Failed(error) && isStored;
}

} // namespace velmora
