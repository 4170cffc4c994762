/*
 * Checks that the renderer patches its quad list correctly, asks for a frame only when one is due,
 * batches quads into few draw calls, and deals with alpha hit tests and particles. The random test
 * changes a tree of boxes, takes the patched list and compares it with one that a DrawListBuilder
 * makes from the whole canvas. The redraw tests go through a helper that steps the engine, reads
 * whether a draw is needed and then takes the frame, so each call settles what came before it.
 */
#include "GraphicsTest.h"
#include "engine/Random.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/graphics/ParticleSystem.h"

namespace velmora {
namespace {

class RendererTest : public GraphicsTest {
protected:
    bool Redraws() {
        Step();
        // Read before the frame is taken, since taking it settles the need and the answer would be
        // lost.
        const bool isNeeded = renderer.NeedsDraw();
        renderer.TakeFrame();
        return isNeeded;
    }

    void ChangeAtRandom(Node& node, Node& other) {
        const Vec2 point{Random::Range(-200.0f, 200.0f), Random::Range(-200.0f, 200.0f)};
        const bool flag = Random::Value() < 0.7f;
        switch (Random::Range(0, 14)) {
            case 0: return node.SetActive(flag);
            case 1: return node.SetAnchoredPosition(point);
            case 2: return node.SetSizeDelta(point + Vec2{150, 150});
            case 3: return node.SetSiblingIndex(Random::Range(0, 4));
            case 4: return node.SetDrawsOnTop(!flag);
            // Moving a node beneath its own descendant would close a loop in the tree, so that
            // draw of the dice does nothing.
            case 5: return other.IsWithin(&node) ? void() : node.SetParent(&other);
            case 6: return node.GetOrAdd<Group>()->SetAlpha(flag ? Random::Value() : 0);
            case 7: return flag ? node.GetOrAdd<Mask>()->SetEnabled(point.x > 0) : node.GetOrAdd<Mask>()->RemoveNow();
            case 8: return node.graphic->SetEnabled(flag);
            case 9: return node.graphic->SetAlpha(Random::Value());
            case 10: return node.Get<Box>()->SetBorder(flag ? 2 : 0);
            case 11: return node.GetOrAdd<Group>()->SetMaterial(Material::Named(flag ? "" : "grayscale"));
            // A box with only its picture is destroyed, while one that holds more has its first
            // child copied under the other node. The cast gives both arms the type void.
            case 12: return node.ChildCount() < 2 ? node.DestroyNow() : void(node.Child(0)->Clone(&other));
            default: return node.SetPivot({Random::Value(), Random::Value()});
        }
    }
};

/// Every quad's bytes and every batch's clips and material.
std::string Contents(const DrawList& list) {
    // Equality is exact to the last bit of each float. Materials count by address, clips by the
    // bytes of their outlines, so equal clips at different addresses match.
    std::string bytes(reinterpret_cast<const char*>(list.Quads().data()), list.Quads().size() * sizeof(Quad));
    for (const Batch& batch : list.Batches()) {
        bytes += fmt::format("{} {}", batch.count, fmt::ptr(batch.material));
        for (const Clip* clip : batch.clips) bytes.append(reinterpret_cast<const char*>(clip), sizeof clip->outline);
    }
    return bytes;
}

TEST_F(RendererTest, AfterAnyChangesThePatchedListEqualsOneMadeFromScratch) {
    // Each box holds a picture that reaches out of it, which masks and moves clip away in part or whole.
    const SpritePtr picture = Sprite::Create(Filled(8, 8, kRed));
    for (int round = 0; round < 2000; ++round) {
        // A round may make no change, and then the list kept from the round before must still
        // hold.
        for (int change = Random::Range(0, 4); change > 0; --change) {
            const std::vector<Box*> boxes = Root()->GetAllInChildren<Box>(Search::All);
            Node* other = boxes.empty() || Random::Value() < 0.3f ? Root() : Random::Pick(boxes)->node;
            // Below 30 boxes the tree grows, so the branch that changes a box never picks from an
            // empty list.
            if (boxes.size() < 30) {
                Place<Image>(Place<Box>(other, {{20, 20}, {220, 220}})->node, {{-60, 150}, {40, 250}})
                    ->SetSprite(picture);
            } else {
                ChangeAtRandom(*Random::Pick(boxes)->node, *other);
            }
        }
        Step();
        const std::string patched = Contents(renderer.TakeFrame());
        DrawList fresh;
        DrawListBuilder builder(fresh);
        builder.AddSubtree(engine.Canvas(), engine.Canvas().CanvasBounds());
        // Compared inside ASSERT_TRUE, so that a failure prints the round and not two long binary
        // strings.
        ASSERT_TRUE(patched == Contents(fresh)) << "in round " << round;
    }
}

TEST_F(RendererTest, DrawsOnlyWhenSomethingVisibleChanged) {
    Group* group = Place<Group>(Root(), {{}, {100, 100}});
    Box* box = Place<Box>(group->node, {{}, {50, 50}});
    box->SetMaterial(std::make_shared<Material>());
    EXPECT_TRUE(Redraws());
    box->SetColor(box->GetColor());
    EXPECT_FALSE(Redraws());

    // Written straight to the field, with no setter to report it, so the renderer has to notice
    // the new value itself.
    box->GetMaterial()->hue = 0.5f;
    EXPECT_TRUE(Redraws());
    EXPECT_FALSE(Redraws());
    box->GetMaterial()->shine = 1;
    // A shining material asks for a frame each time, even with nothing changed in between.
    EXPECT_TRUE(Redraws() && Redraws());

    group->SetAlpha(0);
    EXPECT_TRUE(Redraws());
    // The group is fully transparent, so neither the turn nor the shine still set on the box's
    // material calls for a frame.
    box->node->SetRotation(10);
    EXPECT_FALSE(Redraws());

    engine.Resize(Screen::PixelSize() * 2, {});
    EXPECT_TRUE(Redraws());
}

TEST_F(RendererTest, TwentyLargeLayersAndTheirIconsTakeThreeDrawCalls) {
    for (int layer = 0; layer < 20; ++layer) {
        Place<Image>(Root(), {{}, {256, 512}})->SetTexture(Texture::Create(Filled(2, 1024, kRed)));
        Place<Image>(Root(), {{}, {32, 32}})->SetTexture(Texture::Create(Filled(64, 64, kBlue)));
        Place<Box>(Root(), {{}, {32, 32}});
    }
    EXPECT_EQ(renderer.QuadCount(), 60);
    // Layers and icons alternate, and each layer is too tall for an atlas. A new batch at each
    // change of page would make at least 40 calls.
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(RendererTest, AnImageCanLetTapsThroughItsTransparentParts) {
    Image* image = Place<Image>(Root(), {{}, {200, 100}});
    image->SetTexture(Texture::Create(Painted({40, 40}, {20, 20, 20, 20}, kRed)));
    image->SetFit(ImageFit::Contain);
    EXPECT_TRUE(image->Hits({-90, -40}));

    image->SetHitsByAlpha(true);
    // Contain scales the 40 by 40 picture by 2.5 to 100 by 100, centred, so {25, 25} falls on
    // texel (30, 30), inside the red quarter.
    EXPECT_TRUE(image->Hits({25, 25}));
    // The first two points fall on clear quarters of the picture, the third in the empty strip
    // beside it.
    for (const Vec2 point : {Vec2{-25, 25}, {25, -25}, {75, 25}}) EXPECT_FALSE(image->Hits(point));
}

TEST_F(RendererTest, ParticlesTakeLateSettingsRunTheirCourseAndThenCostNothing) {
    auto* system = Place<ParticleSystem>(Root(), {{100, 100}, {100, 100}});
    system->burst = 50;
    system->maxParticles = 7;
    system->startLifetime = {2, 2};
    // The settings came after placing and still count: the burst of 50 is cut to 7.
    ASSERT_EQ(system->Particles().size(), 7);
    RunFor(1.5);
    EXPECT_EQ(renderer.QuadCount(), 7);
    EXPECT_FALSE(system->IsEmitting());

    system->Particles()[0].remainingLifetime = 0;
    Step();
    EXPECT_EQ(system->Particles().size(), 6);
    // 1.5 seconds and then 1 more pass the lifetime of 2, so the last particles end. One redraw
    // clears them away.
    system->Simulate(1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(Redraws());
    EXPECT_FALSE(Redraws());
}

TEST_F(RendererTest, ALoopEmitsAtItsRateUntilStopped) {
    auto* system = Place<ParticleSystem>(Root(), {});
    system->loops = true;
    system->rate = 10;
    system->startLifetime = {60, 60};
    // 10 a second for 3.05 seconds makes 30.5, so 30 whole particles, with the count well clear of
    // a rounding edge. Lifetimes of 60 keep them all alive to be counted.
    system->Simulate(3.05f);
    system->Stop();
    RunFor(1);
    EXPECT_EQ(system->Particles().size(), 30);
}

} // namespace
} // namespace velmora
