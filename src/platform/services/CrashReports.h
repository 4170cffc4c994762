#pragma once

#include <string>

namespace velmora {

/// Collects errors, each with the keys and the log lines that led up to it.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    /// Reports an error that the game survives.
    virtual void ReportError(const std::string& message) = 0;
};

} // namespace velmora
