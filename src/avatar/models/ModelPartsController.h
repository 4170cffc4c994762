#pragma once

#include "avatar/items/HumanAppearance.h"
#include "avatar/models/LayeredModel.h"

namespace velmora {

using AppearanceMap = OrderedMap<AppearanceType, AppearancePtr>;

/// The layered lady or boyfriend: "Prefabs/Models/Lady" and "Prefabs/Models/Boy".
///
/// Her underwear, her hidden body parts and the order of her layers follow from the clothes that are really on screen,
/// so a screen that changes her has nothing to update.
class ModelPartsController : public LayeredModel, public PersonValues {
public:
    enum class ModelType { Lady, Boy };

    // Loads, each of which ends in `onModelLoaded`. Of two items of one type or slot, the one stored first stays.

    /// The player's own lady or boyfriend, from the server.
    void LoadModel(bool showWear, bool wantThumbs);
    /// Fades out, ahead of a `ParseAndLoadLadyData`.
    void ResetLoad(bool wantThumbs);
    /// From an object that has "appearance" and, for `getClothesData`, "clothes".
    void ParseAndLoadLadyData(const Json& data, bool getClothesData);
    /// Only the clothes: those of a list of records, or those that the server has her wear.
    void LoadAllClothes(const Json& clothes);
    void LoadWear(bool reloadThumbs);
    /// Goes back to a remembered appearance, unless `areBodyPartsLoading`. She stays hidden until the screen sets
    /// `wantShowLadyOnLoaded` again.
    void UpdateAppearanceByCachedData(const AppearanceMap& appearanceDataCache);

    using LayeredModel::AddOrUpdate;
    using LayeredModel::Preview;
    using LayeredModel::Remove;

    /// Gives her a feature, or its new colour, and redraws what depends on it. This too ends in `onModelLoaded`, but
    /// for a skin tone drawn as body parts. Nothing happens for one that she has and that is not dirty.
    void AddOrUpdate(const AppearancePtr& itemData);
    /// Hides her, changes her skin tone, shows her and raises `onLoadTan`; unless `areBodyPartsLoading`.
    void UpdateAppearanceByTan(const AppearancePtr& itemData);
    void Remove(AppearanceType type);
    /// Copies the person values into her features, after a screen has set `eyesSize` or `lipsSize`.
    void UpdateAppearanceItemDependencies();
    /// Deletes every layer and forgets her features.
    void DisposeModel();

    void Preview(const AppearancePtr& itemData);
    /// With `returnCurrentItem`, brings back the feature that a preview covered.
    void PreviewRemove(bool returnCurrentItem);
    /// That, and for a previewed garment: brings back what is worn in its slot, or else hides the slot.
    void PreviewLadyRemove(bool returnCurrentItem);
    void PreviewBoyRemove(bool returnCurrentItem) { PreviewLadyRemove(returnCurrentItem); }

    PROPERTY(ModelType, modelType, ModelType::Lady);
    AppearanceMap appearancesData;
    /// A change of skin tone is under way.
    bool areBodyPartsLoading = false;
    Action onLoadTan;

private:
    void Fit(ItemBase& item) const override;
    void SortItem(const WearPtr& item) override;
    void OnLayersChanged() override;
    void OnAllDrawn() override;

    static Slot SlotOf(AppearanceType type);
    void AppearanceRequestDone(const Json& data, bool showWear);
    void RequestClothes();
    void ParseAppearance(const Json& appearance);
    void DrawAppearance(bool partsFirst);
    void TakeOn(const AppearancePtr& itemData);

    void CheckPartsAndCensor();
    void UpdateBodyParts(int hiddenParts);
    void UpdateCensors(int currentCensor);
    void ShowCensor(Ref<ModelItemBind>& censor, const std::string& picture, bool isShown);

    AppearanceType previewedAppearanceItemType = AppearanceType::None;
    /// What is owed when the skin tone is there.
    bool isHiddenForTan = false;
    bool announcesTan = false;
    Ref<ModelItemBind> censorBraImage;
    Ref<ModelItemBind> censorPantsImage;
};

} // namespace velmora
