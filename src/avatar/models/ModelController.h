#pragma once

#include "avatar/models/ModelItemBind.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A figure made of downloaded pictures, one on each child, that fades in once they are all there.
/// A picture that fails counts as arrived, so a load always finishes.
class ModelController : public Component {
public:
    /// The tags of a figure's layers.
    static constexpr char ModelAppearanceTag[] = "ModelAppearance";
    static constexpr char ModelWearTag[] = "ModelWear";

    /// Fades out, and loads the flat pictures of this kind of figure: the player's own without an id.
    void BasicLoad(const std::string& id = {});
    virtual void BasicGetImagesRequest(const std::string& /*id*/) {}
    /// Shows these pictures, the last in front, in place of whatever it showed or was loading.
    void BasicImagesModelBind(const std::vector<std::string>& urlList, RequestOptions options = RequestOptions::None);
    void BasicImagesModelBind(const Json& urlList, RequestOptions options = RequestOptions::None);

    bool IsLoading() const { return loaderCount > 0; }
    /// The pictures, or for a layered figure the items, that are still on their way.
    int LoaderCount() const { return loaderCount; }

    BetweenAlpha* ModelAlphaTween() const { return modelAlphaTween; }
    /// Without a fade. Unlike setting the group's alpha, this leaves the next fade-in something to do.
    void SetVisible(bool isVisible) { modelAlphaTween->SnapTo(isVisible); }

    /// Its layers with that tag and, unless it is empty, that name; a garment's front layer comes first.
    std::vector<Ref<ModelItemBind>> FindAllBinds(std::string_view modelTag, std::string_view modelTypeName = {}) const;
    /// Orders the layers by z, equal ones as they were. Needed only after `ModelItemBind::SetZIndex`.
    void InsertSortChildren();

    /// Runs once for each load, when the fade-in has started.
    Action onModelLoaded;
    bool modelLoaded = false;
    /// Off, a load ends without the fade-in.
    bool wantShowLadyOnLoaded = true;

protected:
    virtual void LoaderCountFinish();
    /// Drops the pictures that are on their way.
    virtual void CancelPictures();

    void OnDetach() override;

    ModelItemBind* AddLayer();
    std::vector<ModelItemBind*> Layers() const { return node->GetAllInChildren<ModelItemBind>(Search::All); }
    /// Keeps, adds and deletes layers until there are that many.
    std::vector<ModelItemBind*> MakeLayers(size_t count);

    int loaderCount = 0;
    /// Owns the request that the present load waits for, so that a newer load overtakes it.
    Lifetime answer;
    Lifetime flatPictures;

private:
    PIECE(BetweenAlpha, modelAlphaTween);
    PROPERTY(std::string, modelItemTemplate, "Prefabs/Models/Layer");
};

} // namespace velmora
