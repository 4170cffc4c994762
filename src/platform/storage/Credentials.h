#pragma once

#include <map>
#include <string>

namespace velmora {

/// The protected store of passwords and tokens. Each change is stored at once; this base keeps them in memory.
class Credentials {
public:
    virtual ~Credentials() = default;

    bool HasKey(const std::string& key);
    /// Empty for a missing key.
    std::string GetString(const std::string& key);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);

protected:
    /// Called once, before `secrets` is first used, by a store that reads them only when they are needed.
    virtual void Fetch() {}
    /// Called after each change of `secrets`.
    virtual void Store() {}

    std::map<std::string, std::string> secrets;

private:
    std::map<std::string, std::string>& Secrets();

    bool isFetched = false;
};

} // namespace velmora
