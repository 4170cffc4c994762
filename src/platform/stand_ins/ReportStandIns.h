#pragma once

#include <deque>
#include <filesystem>

#include "platform/services/Analytics.h"
#include "platform/services/CrashReports.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// Writes each report as a line of "analytics.jsonl".
class AnalyticsStandIn : public Analytics {
public:
    explicit AnalyticsStandIn(StandInContext& context) : context(context) {}

    void LogEvent(Receiver receiver, const std::string& name, const Parameters& parameters) override;
    void SetUserId(Receiver receiver, const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Record(Receiver receiver, Json::Object members);

    StandInContext& context;
};

/// Writes each report, and each error that reaches a boundary, as a line of "crash-reports.jsonl".
class CrashReportsStandIn : public CrashReports, public Tracked {
public:
    explicit CrashReportsStandIn(StandInContext& context);

    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
    void Log(const std::string& line) override;
    void ReportError(const std::string& message) override;

private:
    StandInContext& context;
    bool isCollecting = true;
    std::string userId;
    Json::Object keys;
    std::deque<Json> recentLines;
};

} // namespace velmora
