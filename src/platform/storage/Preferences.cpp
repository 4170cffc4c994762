/*
 * Gives typed access to a map that is loaded on first use. Setters meet in `Set`, which updates
 * the map and passes real changes on to `Store`.
 */
#include "platform/storage/Preferences.h"

namespace velmora {

namespace {

template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    // `get_if` gives null for another type and converts nothing: a number saved with `SetInt`
    // makes `GetFloat` return its fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

Preferences::Values& Preferences::Loaded() const {
    // `values` is mutable so that the const getters can load it too. An empty result still counts
    // as loaded.
    if (!values) values = Load();
    return *values;
}

bool Preferences::HasKey(const std::string& key) const {
    return Loaded().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return static_cast<int>(GetLong(key, fallback));
}

int64_t Preferences::GetLong(const std::string& key, int64_t fallback) const {
    return ValueOr(Loaded(), key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return static_cast<float>(ValueOr<double>(Loaded(), key, fallback));
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(Loaded(), key, fallback);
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
    // Deleting a missing key doesn't reach the store.
    if (Loaded().erase(key)) Erase(key);
}

void Preferences::Set(const std::string& key, Value value) {
    Values& loaded = Loaded();
    // Variants compare by type as well as value, so replacing the integer 1 with the float 1 is
    // still stored.
    if (const auto found = loaded.find(key); found != loaded.end() && found->second == value) return;
    Store(key, loaded[key] = std::move(value));
}

} // namespace velmora
