#include "platform/desktop/storage/Keyring.h"

#include <libsecret/secret.h>

#include "base/Log.h"
#include "platform/SharedLibrary.h"

namespace velmora {

namespace {

/// What the game calls of libsecret, which is loaded with them: with the bus and the object system below it, it is
/// a tenth of the libraries that the game would load at start.
struct SecretLibrary {
    decltype(&::secret_password_lookup_sync) lookup;
    decltype(&::secret_password_store_sync) store;
    decltype(&::secret_password_free) free;
    /// From the GLib that libsecret brings.
    decltype(&::g_error_free) freeError;
};

/// Throws if libsecret cannot be loaded.
const SecretLibrary& Secret() {
    static const SecretLibrary secret = [] {
        const SharedLibrary library("libsecret-1.so.0");
        SecretLibrary functions{};
        library.Find(functions.lookup, "secret_password_lookup_sync");
        library.Find(functions.store, "secret_password_store_sync");
        library.Find(functions.free, "secret_password_free");
        library.Find(functions.freeError, "g_error_free");
        return functions;
    }();
    return secret;
}

constexpr const char* kFolderAttribute = "device-folder";
const SecretSchema kSchema = {
    "org.velmora.Credentials", SECRET_SCHEMA_NONE, {{kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool Failed(GError* error) {
    if (!error) return false;
    Log::Info("The Secret Service cannot be used: {}", error->message);
    Secret().freeError(error);
    return true;
}

} // namespace

Keyring::Keyring(std::string deviceFolder) : deviceFolder(std::move(deviceFolder)) {}

std::optional<std::string> Keyring::Read() const try {
    GError* error = nullptr;
    char* found = Secret().lookup(&kSchema, nullptr, &error, kFolderAttribute, deviceFolder.c_str(), nullptr);
    if (Failed(error)) return std::nullopt;
    std::string secret = found ? found : "";
    Secret().free(found);
    return secret;
} catch (const std::runtime_error& error) {
    Log::Info("The Secret Service cannot be used: {}", error.what());
    return std::nullopt;
}

bool Keyring::Write(const std::string& secret) const {
    GError* error = nullptr;
    const bool isStored = Secret().store(&kSchema, SECRET_COLLECTION_DEFAULT, "Velmora sign-in", secret.c_str(),
                                         nullptr, &error, kFolderAttribute, deviceFolder.c_str(), nullptr);
    return !Failed(error) && isStored;
}

} // namespace velmora
