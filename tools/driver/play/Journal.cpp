/*
 * Answers questions about the requests that the sandbox has listed, reading them afresh through
 * run.sandbox on each call. Two marks in run.handover say where to start: Find looks from the
 * first unmatched entry and leaves the mark alone, Pass moves it on, and Check keeps a mark of its
 * own. Check also notes when it met a broken answer, which Excuses relies on, so Check has to run
 * before Excuses is asked about an error.
 */
#include "play/Journal.h"

#include "base/Strings.h"
#include "script/Failure.h"

namespace velmora {
namespace {

constexpr double kSecondsExcused = 2;

bool Fits(std::string_view text, std::string_view pattern) {
    return pattern.ends_with('*') ? text.starts_with(pattern.substr(0, pattern.size() - 1)) : text == pattern;
}

// Fields that the query does not name are ignored. A named one must be present, even if its
// pattern is "*".
bool Fits(const Json& entry, const Journal::Query& query) {
    const Json& fields = entry["fields"];
    return Fits(entry["route"].Text(), query.route) && std::ranges::all_of(query.fields, [&](const auto& field) {
               return fields.Has(field.first) && Fits(fields[field.first].Text(), field.second);
           });
}

std::string LineOf(const Json& entry) {
    std::string line = "  " + entry["route"].Text();
    if (entry["kind"].Text() == "socket") line += fmt::format(" ({} socket)", entry["method"].Text());
    for (const auto& [name, value] : entry["fields"].Members()) {
        if (name != "token") line += fmt::format(" {}={}", name, value.Text());
    }
    for (const Json& file : entry["files"].Items()) {
        line += fmt::format(" {}=({} bytes)", file["fieldname"].Text(), file["size"].Text());
    }
    for (const char* part : {"fault", "status", "answer"}) {
        // A plain 200 goes without saying, so only faults and unusual results add an arrow.
        if (entry.Has(part) && entry[part].Text() != "200") line += " -> " + entry[part].Text();
    }
    return line + "\n";
}

} // namespace

Json Journal::Find(const Query& query) const {
    for (const Json& entry : run.sandbox.Requests(run.handover.firstUnmatched)) {
        if (Fits(entry, query)) return entry;
    }
    return {};
}

void Journal::Pass(const Json& entry) {
    // The entry cannot match twice, and those before it are given up too: passing entry 7 with the
    // mark at 3 skips 3 to 6.
    run.handover.firstUnmatched = entry["index"].AsInt() + 1;
}

std::string Journal::ExplainMiss(const Query& query) const {
    // Asks again by route alone, from the same mark, to tell wrong fields from a request that did
    // not come.
    if (const Json other = Find({query.route}); other.HasValue()) return "it came with other fields:\n" + LineOf(other);
    const bool cameEarlier =
        std::ranges::any_of(run.sandbox.Requests(), [&](auto& entry) { return Fits(entry, query); });
    return cameEarlier ? "it came, but before the request that the last `sent` matched" : "it never came";
}

void Journal::Check() {
    for (const Json& entry : run.sandbox.Requests(run.handover.firstUnchecked)) {
        // Moved on before anything is thrown, so that the same problem is not reported again by
        // the next check.
        run.handover.firstUnchecked = entry["index"].AsInt() + 1;
        const std::string fault = entry["fault"].Text();
        // A broken picture excuses nothing.
        const bool isRead = entry["kind"].Text() != "asset" || entry["route"].Text().ends_with(".json");
        if (isRead && (fault == "mangle" || fault == "garbage" || fault == "500"))
            lastBadAnswerTime = run.handover.seconds;
        if (entry.Has("problem")) throw Failure("in the sandbox, {}", entry["problem"].Text());
    }
}

// With a broken answer noted at 10 seconds, an error that mentions "an answer" is excused from
// then on, any other only before 12.
bool Journal::Excuses(std::string_view error) const {
    // A part of an answer may be kept, and read much later. Any other error must follow on its heels.
    return lastBadAnswerTime &&
           (Contains(error, "an answer") || run.handover.seconds - *lastBadAnswerTime < kSecondsExcused);
}

std::string Journal::Describe(size_t count) const {
    std::deque<std::string> lines;
    for (const Json& entry : run.sandbox.Requests()) {
        if (entry["kind"].Text() == "asset" && entry["status"].Text() == "200" && !entry.Has("fault")) continue;
        lines.push_back(LineOf(entry));
        // Drops the oldest line as soon as there is one too many, so the last ones remain, in
        // order.
        if (lines.size() > count) lines.pop_front();
    }
    return lines.empty() ? "  (none)\n" : Join({lines.begin(), lines.end()}, "");
}

} // namespace velmora
