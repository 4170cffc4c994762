#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace velmora {

/// Small values that outlive the process. Each change is stored at once and whole; this base keeps them in memory.
/// They are read when the first of them is asked for, so that a start that needs none of them never waits for them.
class Preferences {
public:
    using Value = std::variant<int64_t, double, std::string>;

    virtual ~Preferences() = default;

    bool HasKey(const std::string& key) const;

    /// A key that is missing, or holds another type, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    int64_t GetLong(const std::string& key, int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);

    /// Makes the changes so far survive a power cut as well; they survive the death of the process without it.
    virtual void Save() {}

protected:
    using Values = std::map<std::string, Value>;

    /// Reads the stored values, once, before the first of them is read or changed.
    virtual Values Load() const { return {}; }
    virtual void Store(const std::string& /*key*/, const Value& /*value*/) {}
    virtual void Erase(const std::string& /*key*/) {}

private:
    Values& Loaded() const;
    void Set(const std::string& key, Value value);

    mutable std::optional<Values> values;
};

} // namespace velmora
