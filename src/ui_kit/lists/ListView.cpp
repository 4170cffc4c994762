#include "ui_kit/lists/ListView.h"

namespace velmora {

REGISTER_COMPONENT(ListView);

void ListView::ShowState(bool isEmpty, bool isLoading) {
    if (goListLoading) goListLoading->SetActive(isLoading && isEmpty);
    if (goLoadingMore) goLoadingMore->SetActive(isLoading && !isEmpty);
    if (goListEmpty) goListEmpty->SetActive(!isLoading && isEmpty);
}

} // namespace velmora
