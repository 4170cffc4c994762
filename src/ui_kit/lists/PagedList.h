#pragma once

#include <string>

#include "core/net/WebCom.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// One answer's share of a `PagedList`.
template <class T>
struct ListPage {
    std::vector<T> records;
    bool hasMore = false;
};

/// A recycled list that asks for its next page, one at a time, as the player nears its end:
///
///     albums.Load("gallery/get/next/albums", {{"ladyId", id}}, ParseAlbums, "pageNum");
template <class T>
class PagedList : public RecycledListController<T> {
public:
    using Parser = std::function<ListPage<T>(const Json& answer)>;

    PagedList() {
        this->onRecordShown.ConnectBuiltIn(this, [this](int index) {
            if (index + BufferSize >= std::ssize(this->data) - 1) NextPage();
        });
    }

    /// Starts over, and drops the answers that are under way. Pages count from 1, in the field `pageKey`.
    void Load(std::string route, PostFields fields, Parser parse, std::string pageKey = "page") {
        Load({this, [=, this](int page) {
                  PostFields pageFields = fields;
                  pageFields.Add(pageKey, page);
                  Request(route, std::move(pageFields), parse);
              }});
    }

    /// For any other way of paging: `requestPage` gets the page's number, and calls `Request` or, later, `AddPage`.
    void Load(Callback<int> requestPage) {
        requests.Renew();
        askForPage = std::move(requestPage);
        currentPage = 0;
        hasMore = true;
        this->ClearAndReloadData();
        this->isLoading = false;
        NextPage();
    }

    /// A page that fails or is refused is asked for again when the player next scrolls to the end.
    void Request(const std::string& route, PostFields fields, Parser parse) {
        const auto onAnswer = [this, parse](const Json& answer) {
            if (answer.IsAbsent() || (answer.Has("status") && ShowRefusal(answer))) return;
            AddPage(parse(answer));
        };
        WebCom::instance->Request(requests, route, std::move(fields), onAnswer,
                                  {.onEnd = {requests, [this] { this->SetLoading(false); }}});
    }

    void AddPage(ListPage<T> page) {
        ++currentPage;
        // An empty page that promises more would be followed by another without end.
        hasMore = page.hasMore && !page.records.empty();
        this->Append(std::move(page.records));
    }

    void NextPage() {
        if (!hasMore || this->isLoading) return;
        this->SetLoading(true);
        askForPage(currentPage + 1);
    }

    /// The last page that has arrived.
    int currentPage = 0;
    bool hasMore = false;
    /// How many records before the last one the next page is asked for.
    int BufferSize = 5;

private:
    Callback<int> askForPage;
    Lifetime requests;
};

} // namespace velmora
