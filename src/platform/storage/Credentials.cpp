#include "platform/storage/Credentials.h"

namespace velmora {

bool Credentials::HasKey(const std::string& key) const {
    return secrets.contains(key);
}

std::string Credentials::GetString(const std::string& key) const {
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::string() : found->second;
}

void Credentials::SetString(const std::string& key, std::string value) {
    secrets[key] = std::move(value);
    Store();
}

void Credentials::DeleteKey(const std::string& key) {
    if (secrets.erase(key)) Store();
}

} // namespace velmora
