#include "Records.h"
#include "avatar/models/BasicModelController.h"
#include "avatar/models/BoyModelController.h"
#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/ServerData.h"
#include "engine/templates/Templates.h"
#include "platform/pictures/PictureCodec.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using enum AppearanceType;
using State = HttpResponse::State;

class ModelsTest : public CoreTest {
protected:
    template <class Model>
    Ref<Model> Make(const std::string& name) {
        const Ref model = Templates::Create<Model>("Prefabs/Models/" + name, Root());
        model->onModelLoaded = {owner, [this] { ++loads; }};
        return model;
    }

    /// Answers every picture that is asked for, but lets those with `failing` in their path fail.
    void ServePictures(const std::string& failing = "no such path", State how = State::TimedOut) {
        for (size_t index = 0; index < http.sent.size(); ++index) {
            FakeHttp::Exchange& exchange = http.sent[index];
            if (exchange.isCompleted || !Contains(exchange.request.url, "img/")) continue;
            Contains(exchange.request.url, failing) ? exchange.Fail(how) : exchange.Answer(EncodePng(Bitmap(2, 4)));
            platform.Poll();
        }
    }

    static Json Look(const std::vector<std::string>& features, const std::vector<std::string>& clothes = {}) {
        Json::Object appearance;
        for (const std::string& feature : features)
            appearance[std::to_string(appearance.size())] = Json::Parse(feature);
        return Json::Object{{"appearance", appearance}, {"clothes", Json::Parse("[" + Join(clothes, ",") + "]")}};
    }

    void LoadLady(const std::vector<std::string>& clothes = {}) {
        lady->ParseAndLoadLadyData(Look({FeatureJson(Tan, 1, "img/skin$num", 100)}, clothes), true);
        ServePictures();
    }

    /// The names of the layers that can be seen, from the back.
    static std::string Shown(const ModelController& model) {
        std::vector<std::string> names;
        for (const ModelItemBind* layer : model.node->GetAllInChildren<ModelItemBind>()) {
            if (layer->IsShown()) names.push_back(layer->node->name);
        }
        return Join(names, " ");
    }

    bool WasFetched(const std::string& path) const {
        return std::ranges::any_of(http.sent, [&](const auto& sent) { return Contains(sent.request.url, path); });
    }

    int loads = 0;
    Ref<ModelPartsController> lady = Make<ModelPartsController>("Lady");
};

TEST_F(ModelsTest, ALoadFinishesOnceWhateverItHolds) {
    const std::string parts = FeatureJson(Tan, 1, "skin-$part", 100);
    const std::pair<Json, const char*> cases[] = {
        {Look({}), ""},
        {Look({FeatureJson(Tan, 1, "skin", 100)}), "Tan Bra2 Lingerie1"},
        {Look({FeatureJson(Hair, 1, "hair", 300), parts}), "Tan Tan Tan Tan Tan Tan Bra2 Lingerie1 Hair"},
        {Look({FeatureJson(Hair, 1, "", 300), R"({"type":13,"html_image":"mole"})"}), "Bra2 Lingerie1"},
        {Look({parts}, {GarmentJson("suit", "150,50", R"(,"flags":3,"remove_body_parts_flag":60)")}),
         "suit Tan Tan suit"},
    };
    for (const auto& [look, shown] : cases) {
        loads = 0;
        lady = Make<ModelPartsController>("Lady");
        lady->ParseAndLoadLadyData(look, true);
        ServePictures();
        RunFor(0.5);
        EXPECT_EQ(loads, 1) << shown;
        EXPECT_EQ(Shown(*lady), shown);
        EXPECT_EQ(lady->ModelAlphaTween()->Factor, 1) << shown;
    }
}

// The server sees her pictures one at a time, the parts of a skin drawn in parts before any item's layer.
TEST_F(ModelsTest, HerPicturesAreAskedForOneAtATimeHerSkinsPartsFirst) {
    const Json look = Look({FeatureJson(Hair, 1, "hair", 300), FeatureJson(Tan, 1, "skin-$part", 100)},
                           {GarmentJson("dress", "150,50")});
    lady->ParseAndLoadLadyData(look, true);
    std::vector<std::string> asked;
    for (size_t index = 0; index < http.sent.size(); ++index) {
        FakeHttp::Exchange& exchange = http.sent[index];
        if (!Contains(exchange.request.url, "img/")) continue;
        const auto isWaiting = [](const auto& other) {
            return !other.isCompleted && Contains(other.request.url, "img/");
        };
        EXPECT_EQ(std::ranges::count_if(http.sent, isWaiting), 1) << exchange.request.url;
        asked.push_back(exchange.request.url.substr(exchange.request.url.rfind('/') + 1));
        exchange.Answer(EncodePng(Bitmap(2, 4)));
        platform.Poll();
    }
    EXPECT_EQ(Join(asked, " "), "skin-1 skin-2 skin-4 skin-8 skin-16 skin-32 hair dress-1-1 dress-1-2");
    EXPECT_EQ(loads, 1);
}

// Loaded from the server, she asks for her skin's parts at once and for the rest once her clothes are known.
TEST_F(ModelsTest, OnlyHerSkinsPartsAreAskedForBeforeHerClothes) {
    lady->LoadModel(true, false);
    Answer("lady/appearance",
           Look({FeatureJson(Hair, 1, "hair", 300), FeatureJson(Tan, 1, "skin-$part", 100)}).Serialize());
    ServePictures();
    EXPECT_TRUE(WasFetched("skin-32"));
    EXPECT_FALSE(WasFetched("hair"));
    Answer("lady/clothes/my", Look({}, {GarmentJson("dress", "150")}).Serialize());
    ServePictures();
    EXPECT_TRUE(WasFetched("hair"));
    EXPECT_EQ(loads, 1);
}

TEST_F(ModelsTest, SheWaitsForHerClothesAndKeepsHerUnderwearIfTheirPictureFails) {
    for (const State how : {State::TimedOut, State::Error}) {
        loads = 0;
        lady = Make<ModelPartsController>("Lady");
        lady->LoadModel(true, false);
        Answer("lady/appearance", Look({FeatureJson(Tan, 1, "skin", 100)}).Serialize());
        ServePictures();
        EXPECT_EQ(loads, 0);

        const Json clothes = Look({}, {GarmentJson("dress", "150", R"(,"flags":3)"), GarmentJson("hat", "320")});
        Answer("lady/clothes/my", clothes.Serialize());
        ServePictures("dress", how);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Shown(*lady), "Tan Bra2 Lingerie1 hat");
    }
}

TEST_F(ModelsTest, UnderwearShowsWhereNothingCoversIt) {
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"Lady", "int", 1, "Tan a Lingerie1"},       {"Lady", "int", 2, "Tan a Bra2"},   {"Lady", "int", 5, "Tan a"},
        {"Lady", "ar", 0, "Tan a Corset Lingerie2"}, {"Boy", "int", 1, "Tan a BoyWear"}, {"Boy", "int", 2, "Tan a"},
    };
    for (const auto& [figure, version, flags, shown] : cases) {
        ServerData.version = version;
        lady = Make<ModelPartsController>(figure);
        LoadLady({GarmentJson("a", "150", fmt::format(R"(,"flags":{})", flags))});
        EXPECT_EQ(Shown(*lady), shown);
    }
}

TEST_F(ModelsTest, OnlyTheNewestOfQuickColourTapsIsDrawn) {
    LoadLady();
    int binds = 0;
    lady->onTextureLoaded = {owner, [&] { ++binds; }};
    const WearPtr dress = Garment("dress", "150,50");
    lady->Preview(dress, 2);
    lady->Preview(dress, 3);
    ServePictures("dress-2");
    EXPECT_EQ(binds, 1);
    EXPECT_EQ(Shown(*lady), "dress Tan dress Bra2 Lingerie1");
    EXPECT_EQ(lady->FindAllBinds(ModelController::ModelWearTag, "dress").front()->ZIndex(), 150);
}

TEST_F(ModelsTest, WhatIsTakenOffOnItsWayNeverAppears) {
    LoadLady({GarmentJson("top", "140", R"(,"flags":1)")});
    bool isDrawn = false;
    lady->AddOrUpdate(Garment("hat", "320"));
    lady->WhenDrawn({owner, [&] { isDrawn = true; }});
    EXPECT_FALSE(isDrawn);
    lady->Remove("hat");
    EXPECT_TRUE(isDrawn);

    lady->Preview(Garment("dress", "150", R"(,"flags":3)"), 1);
    lady->PreviewLadyRemove(false);
    ServePictures();
    EXPECT_EQ(Shown(*lady), "Tan top Lingerie1");

    lady->AddOrUpdate(Garment("coat", "260"));
    lady->node->DestroyNow();
    ServePictures();
    EXPECT_EQ(loads, 1);
}

TEST_F(ModelsTest, WhatDependsOnHerSkinOrEyesFollowsThemAndCanBeRestored) {
    const std::string gloves = R"({"modelref":"gloves","html_image":"gloves-t$tan","html_indexes":[136]})";
    lady->ParseAndLoadLadyData(Look({FeatureJson(Nose, 1, "nose-t$tan", 104), FeatureJson(Tan, 2, "skin$num", 100),
                                     FeatureJson(Eyelashes, 1, "lashes-e$eyes", 107)},
                                    {gloves}),
                               true);
    ServePictures();
    const AppearanceMap before = lady->appearancesData;
    lady->VisibilityBy(ModelController::ModelWearTag, "", false);

    int tans = 0;
    lady->onLoadTan = {owner, [&] { ++tans; }};
    lady->UpdateAppearanceByTan(Feature(Tan, 5, "skin$num", 100));
    lady->UpdateAppearanceByTan(Feature(Tan, 6, "skin$num", 100));
    ServePictures();
    lady->AddOrUpdate(Feature(Eyes, 3, "eyes", 106));
    ServePictures();
    EXPECT_EQ(tans, 1);
    EXPECT_TRUE(WasFetched("nose-t2") && WasFetched("nose-t5") && WasFetched("gloves-t5") && WasFetched("lashes-e3"));
    EXPECT_FALSE(WasFetched("skin6"));
    EXPECT_EQ(Shown(*lady), "Tan Nose Eyes Eyelashes Bra2 Lingerie1");

    lady->UpdateAppearanceByCachedData(before);
    ServePictures();
    EXPECT_EQ(lady->bodyColor, "2");
    EXPECT_EQ(Shown(*lady), "Tan Nose Eyelashes Bra2 Lingerie1");
    EXPECT_FALSE(lady->areBodyPartsLoading);
    EXPECT_EQ(loads, 3);
}

TEST_F(ModelsTest, APreviewedFeatureShowsAsItselfOnHerSkinAndChangesNothingOfHers) {
    lady->ParseAndLoadLadyData(Look({FeatureJson(Tan, 2, "skin$num", 100), FeatureJson(Eyes, 1, "eyes$eyes", 106)}),
                               false);
    ServePictures();
    lady->Preview(Feature(Eyes, 7, "eyes$eyes-t$tan", 106));
    ServePictures();
    EXPECT_TRUE(WasFetched("eyes7-t2"));
    EXPECT_EQ(lady->eyesNum, "1");
}

TEST_F(ModelsTest, HerSavedClothesCanBeLoadedOnTheirOwn) {
    LoadLady({GarmentJson("hat", "320")});
    lady->RemoveAllClothes();
    lady->LoadWear(false);
    Answer("lady/clothes/my", Look({}, {GarmentJson("dress", "150", R"(,"flags":3)")}).Serialize());
    ServePictures();
    EXPECT_EQ(Shown(*lady), "Tan dress");
    EXPECT_EQ(loads, 2);
}

TEST_F(ModelsTest, APetAppearsWholeOrIsKnownToBeMissing) {
    const Ref pet = Make<PetModelController>("Pet");
    pet->LoadPet(true, false, "4");
    Answer("pets/get/pet", R"({"status":"0"})");
    EXPECT_FALSE(pet->isPetExisting);
    EXPECT_EQ(loads, 1);

    pet->LoadPet(true, false, "5");
    Answer("pets/get/pet", fmt::format(R"({{"color":2,"body":"img/model/cat-$color","items":[{},{}]}})",
                                       GarmentJson("hat", "180"), GarmentJson("hat", "40")));
    EXPECT_EQ(loads, 1);
    ServePictures();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Shown(*pet), "Tan hat");
}

// A club's boys come side by side; other flat figures wait their turn behind the queue.
TEST_F(ModelsTest, AFlatPictureWaitsInTheQueueUnlessItIsToldNotTo) {
    WebCom::instance->SyncRequest(owner, "queued/first", {}, [](const Json&) {});
    for (const bool isQueued : {true, false}) {
        const size_t sent = http.sent.size();
        Templates::Create<BasicModelController>("Prefabs/Models/Picture", Root())
            ->LoadImageFromUrl("img/boy", isQueued);
        EXPECT_EQ(http.sent.size(), sent + (isQueued ? 0 : 1)) << isQueued;
    }
}

TEST_F(ModelsTest, TheFlatBoyfriendIsKeptOnceHeIsWholeAndUntilLogout) {
    const auto asksTheServer = [&](const std::string& failing) {
        const size_t sent = http.sent.size();
        Make<BoyModelController>("FlatBoy")->BasicLoad();
        if (http.sent.size() == sent) return false;
        Answer("boyfriend/get/my", R"({"appearance":["img/body","img/suit"]})");
        ServePictures(failing);
        return true;
    };
    EXPECT_TRUE(asksTheServer("suit"));
    EXPECT_TRUE(asksTheServer("nothing"));
    EXPECT_FALSE(asksTheServer("nothing"));
    Ports::onLogout();
    EXPECT_TRUE(asksTheServer("nothing"));
    EXPECT_EQ(loads, 4);
    Ports::onLogout();
}

} // namespace
} // namespace velmora
