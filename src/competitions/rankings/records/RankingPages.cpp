/*
 * Tracks which pages of a list have been loaded and picks the nearest missing one above or below
 * the current page. Renew sizes the flags that the other methods consult, and a successful search
 * moves the current page onto the page it returns.
 */
#include "competitions/rankings/records/RankingPages.h"

#include <algorithm>

namespace velmora {

void RankingPages::Renew(int totalPagesCount, int ladiesPerPage) {
    totalPages = std::max(totalPagesCount, 0);
    perPage = ladiesPerPage;
    loaded.assign(totalPages, false);
    currentPage = 1;
}

void RankingPages::MarkLoaded(int page) {
    if (IsPage(page)) loaded[page - 1] = true;
}

bool RankingPages::IsLoaded(int page) const {
    return IsPage(page) && loaded[page - 1];
}

std::optional<int> RankingPages::PreviousPage() {
    for (int page = std::min(currentPage, totalPages); page >= 1; --page)
        if (!IsLoaded(page)) return currentPage = page;
    return {};
}

std::optional<int> RankingPages::NextPage() {
    if (currentPage >= totalPages) return {};
    for (int page = std::max(currentPage, 1); page <= totalPages; ++page)
        if (!IsLoaded(page)) return currentPage = page;
    return {};
}

std::optional<int> RankingPages::PageOfRank(int rank) const {
    if (perPage < 1 || rank < 1) return {};
    // Rounds up: with 10 rows a page, rank 20 gives 29 / 10 = 2 and rank 21 gives 30 / 10 = 3.
    const int page = (rank + perPage - 1) / perPage;
    if (!IsPage(page)) return {};
    return page;
}

} // namespace velmora
