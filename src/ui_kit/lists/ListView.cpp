#include "ui_kit/lists/ListView.h"

namespace velmora {

REGISTER_COMPONENT(ListView);

// The foot of a list that grows upward, where older rows come in, is its top.
void ListView::ShowState(bool isEmpty, bool isLoading) {
    if (goLoadingMore && isLoading && scroller->GrowsUpward()) {
        goLoadingMore->SetAnchors({0.5f, 1}, {0.5f, 1});
        goLoadingMore->SetPivot({0.5f, 1});
        goLoadingMore->SetAnchoredPosition({0, -std::abs(goLoadingMore->AnchoredPosition().y)});
    }
    if (goListLoading) goListLoading->SetActive(isLoading && isEmpty);
    if (goLoadingMore) goLoadingMore->SetActive(isLoading && !isEmpty);
    if (goListEmpty) goListEmpty->SetActive(!isLoading && isEmpty);
}

} // namespace velmora
