#include "platform/storage/Preferences.h"

namespace velmora {

namespace {

template <class T>
T ValueOr(const std::map<std::string, Preferences::Value>& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

bool Preferences::HasKey(const std::string& key) const {
    return values.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return static_cast<int>(GetLong(key, fallback));
}

int64_t Preferences::GetLong(const std::string& key, int64_t fallback) const {
    return ValueOr(values, key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return static_cast<float>(ValueOr<double>(values, key, fallback));
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values, key, fallback);
}

void Preferences::SetInt(const std::string& key, int64_t value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, static_cast<double>(value));
}

void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key)) Erase(key);
}

void Preferences::Set(const std::string& key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    Store(key, values[key] = std::move(value));
}

} // namespace velmora
