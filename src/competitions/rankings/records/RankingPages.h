#pragma once

#include <optional>
#include <vector>

namespace velmora {

/// Which pages of a ranking have come, and which one to ask for next as the list reaches either end.
/// Pages count from 1; one outside 1..`totalPages` is never marked nor asked for.
class RankingPages {
public:
    /// Forgets every page of the last list; the current page is the first again.
    void Renew(int totalPagesCount, int perPage);

    void MarkLoaded(int page);
    bool IsLoaded(int page) const;

    /// The page above the rows that have come, which becomes the current one; none when all of them have come.
    std::optional<int> PreviousPage();
    /// The page below the rows that have come, which becomes the current one; none at the end.
    std::optional<int> NextPage();

    /// The page that holds a rank, or none for a rank that no page holds (0 for one who is not ranked).
    std::optional<int> PageOfRank(int rank) const;

    int totalPages = 0;
    int perPage = 0;
    int currentPage = 1; ///< The page last asked for.

private:
    bool IsPage(int page) const { return page >= 1 && page <= totalPages; }

    std::vector<bool> loaded;
};

} // namespace velmora
