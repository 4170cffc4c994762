/*
 * Loads a flat figure and keeps its layers. `BasicLoad` fades out and leaves it to
 * `BasicGetImagesRequest` to find the addresses, which end up in `BasicImagesModelBind`. That
 * counts the pictures down, shows them together and calls `LoaderCountFinish` for the fade-in and
 * the callback. The remaining methods create, find and order layers, also for subclasses that draw
 * in another way.
 */
#include "avatar/models/ModelController.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "engine/templates/Templates.h"

namespace velmora {

void ModelController::BasicLoad(const std::string& id) {
    CancelPictures();
    modelLoaded = false;
    modelAlphaTween->PlayReverse();
    BasicGetImagesRequest(id);
}

void ModelController::BasicImagesModelBind(const Json& urlList, RequestOptions options) {
    std::vector<std::string> urls;
    for (const Json& url : urlList.Items()) urls.push_back(url.Text());
    BasicImagesModelBind(urls, options);
}

void ModelController::BasicImagesModelBind(const std::vector<std::string>& urlList, RequestOptions options) {
    answer.Renew();
    CancelPictures();
    std::vector<std::string> urls = urlList;
    // An empty address asks for nothing, so counting it would keep the figure loading for ever.
    std::erase(urls, "");
    // Set after `CancelPictures`, which puts it back to zero.
    loaderCount = static_cast<int>(urls.size());

    // The pictures are shown together, so that a figure is never seen without her clothes.
    const auto pictures = std::make_shared<std::vector<FrameList>>(urls.size());
    const std::vector<ModelItemBind*> layers = MakeLayers(urls.size());
    for (size_t i = 0; i < urls.size(); ++i) {
        // Empties the layer and gives it a fresh record, so the z and body part of an earlier item
        // do not linger.
        layers[i]->Bind(urls[i], std::make_shared<ModelItemData>());
        // Results are stored by position, so the order of arrival does not matter. With three
        // addresses the count goes 2, 1, 0, and the third arrival shows them all. The layers are
        // looked up again then, because those made above may have been deleted meanwhile.
        const auto arrive = [this, pictures, i](const FrameList& frames) {
            (*pictures)[i] = frames;
            if (--loaderCount > 0) return;
            for (size_t shown = 0; ModelItemBind * layer : MakeLayers(pictures->size()))
                layer->Show((*pictures)[shown++]);
            LoaderCountFinish();
        };
        WebCom::instance->SpriteRequest(flatPictures, urls[i], arrive, {.options = options, .blankOnTimeout = true});
    }
}

void ModelController::CancelPictures() {
    flatPictures.Renew();
    loaderCount = 0;
}

void ModelController::OnDetach() {
    answer.Renew();
    CancelPictures();
}

void ModelController::LoaderCountFinish() {
    modelLoaded = true;
    if (wantShowLadyOnLoaded) {
        // A fade-out that has been asked for may not have moved yet.
        if (modelAlphaTween->Factor >= 1) SetVisible(true);
        modelAlphaTween->PlayForward();
    }
    onModelLoaded();
}

ModelItemBind* ModelController::AddLayer() {
    return &*Ref(Templates::Create<ModelItemBind>(modelItemTemplate, node));
}

std::vector<ModelItemBind*> ModelController::MakeLayers(size_t count) {
    std::vector<ModelItemBind*> layers = Layers();
    // Surplus layers go from the end, so the first ones are reused.
    for (; layers.size() > count; layers.pop_back()) layers.back()->Delete();
    while (layers.size() < count) layers.push_back(AddLayer());
    return layers;
}

std::vector<Ref<ModelItemBind>> ModelController::FindAllBinds(std::string_view modelTag,
                                                              std::string_view modelTypeName) const {
    std::vector<Ref<ModelItemBind>> binds;
    for (ModelItemBind* layer : Layers()) {
        if (layer->node->tag != modelTag || (!modelTypeName.empty() && layer->node->name != modelTypeName)) continue;
        const bool isFront = layer->item && layer->item->modelItems.front() == layer->currentItemData;
        // Over several slots the fronts come before the rest, in reverse order: front 1, back 1,
        // front 2 gives front 2, front 1, back 1.
        binds.insert(isFront ? binds.begin() : binds.end(), layer);
    }
    return binds;
}

void ModelController::InsertSortChildren() {
    std::vector<ModelItemBind*> layers = Layers();
    if (std::ranges::is_sorted(layers, {}, &ModelItemBind::ZIndex)) return;
    std::ranges::stable_sort(layers, {}, &ModelItemBind::ZIndex);
    // Moving them to the end by rising z leaves the highest as the last child, which is drawn in
    // front.
    for (const ModelItemBind* layer : layers) layer->node->SetAsLastSibling();
}

} // namespace velmora
