#include "platform/stand_ins/ReportStandIns.h"

#include <fstream>

#include "base/EnumNames.h"
#include "base/Errors.h"

namespace velmora {

namespace {

constexpr uintmax_t kMaxFileBytes = 4 << 20;
constexpr size_t kRecentLineCount = 32;

/// A full file becomes "….old", so that the reports never fill the disk. A report that cannot be written is lost.
void Append(const StandInContext& context, const char* fileName, Json::Object members) {
    const std::filesystem::path file = context.setup.reportFolder / fileName;
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kMaxFileBytes && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    members["time"] = context.UnixSeconds();
    std::ofstream(file, std::ios::app) << Json(std::move(members)).Serialize() + "\n";
}

} // namespace

void AnalyticsStandIn::LogEvent(Receiver receiver, const std::string& name, const Parameters& parameters) {
    Json::Object values;
    for (const auto& [key, value] : parameters) values[key] = std::visit([](auto held) { return Json(held); }, value);
    Record(receiver, {{"event", name}, {"parameters", values}});
}

void AnalyticsStandIn::SetUserId(Receiver receiver, const std::string& id) {
    Record(receiver, {{"userId", id}});
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    Record(Receiver::Service, {{"property", name}, {"value", value}});
}

void AnalyticsStandIn::Record(Receiver receiver, Json::Object members) {
    members["receiver"] = std::string(EnumName(receiver));
    Append(context, "analytics.jsonl", std::move(members));
}

CrashReportsStandIn::CrashReportsStandIn(StandInContext& context) : context(context) {
    ErrorReported().Connect(this, &CrashReportsStandIn::ReportError);
}

void CrashReportsStandIn::Log(const std::string& line) {
    if (recentLines.size() == kRecentLineCount) recentLines.pop_front();
    recentLines.emplace_back(line);
}

void CrashReportsStandIn::ReportError(const std::string& message) {
    if (!isCollecting) return;
    const Json::List lines(recentLines.begin(), recentLines.end());
    Append(context, "crash-reports.jsonl", {{"message", message}, {"userId", userId}, {"keys", keys}, {"log", lines}});
}

} // namespace velmora
