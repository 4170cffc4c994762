#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/Run.h"

namespace velmora {

/// What the sandbox has received, as a script asks about it.
class Journal {
public:
    /// A route, picture path or socket event, with fields that it must carry. A "*" ending either matches any rest.
    struct Query {
        std::string route;
        std::vector<std::pair<std::string, std::string>> fields;
    };

    explicit Journal(Run& run) : run(run) {}

    /// The first such entry since the last one that was passed; absent if there is none.
    Json Find(const Query& query) const;
    void Pass(const Json& entry);
    /// What came nearest to a query that found nothing.
    std::string ExplainMiss(const Query& query) const;

    /// Throws if the sandbox has met an unknown route, or a fault of its own, since the last check.
    void Check();
    /// Whether an answer that was mangled or scripted as broken accounts for an error that the game reports now.
    bool Excuses(std::string_view error) const;

    /// The latest entries, a line each. Pictures that arrived are left out.
    std::string Describe(size_t count) const;

private:
    Run& run;
    std::optional<double> lastBadAnswerTime;
};

} // namespace velmora
