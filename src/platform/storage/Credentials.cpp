/*
 * Serves secrets from a map that is fetched on first use, and calls `Store` after a change.
 */
#include "platform/storage/Credentials.h"

#include <utility>

namespace velmora {

bool Credentials::HasKey(const std::string& key) {
    return Secrets().contains(key);
}

std::string Credentials::GetString(const std::string& key) {
    const auto found = Secrets().find(key);
    return found == secrets.end() ? std::string() : found->second;
}

void Credentials::SetString(const std::string& key, std::string value) {
    Secrets()[key] = std::move(value);
    Store();
}

void Credentials::DeleteKey(const std::string& key) {
    if (Secrets().erase(key)) Store();
}

std::map<std::string, std::string>& Credentials::Secrets() {
    // The flag is set before `Fetch` runs, so a `Fetch` that throws is not tried again.
    if (!std::exchange(isFetched, true)) Fetch();
    return secrets;
}

} // namespace velmora
