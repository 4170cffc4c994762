#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/GraphicTraits.h"
#include "ui_kit/animators/BetweenBase.h"

// The kinds of value animator. Each is a pair of ends and a line that applies a point between them.

namespace velmora {

/// Fades its node with all below it or, without `childIncluding`, the node's graphic alone.
class BetweenAlpha : public BetweenBase {
public:
    PROPERTY(float, From, 0);
    PROPERTY(float, To, 1);
    PROPERTY(bool, childIncluding, true);

private:
    void OnUpdate(float t) override;
};

/// Tints its node's graphic.
class BetweenColor : public BetweenBase {
public:
    PROPERTY(Color, From, {});
    PROPERTY(Color, To, {});

private:
    void OnUpdate(float t) override;
};

/// Counts in its node's label.
class BetweenCount : public BetweenBase {
public:
    PROPERTY(int, From, 0);
    PROPERTY(int, To, 10);

private:
    void OnUpdate(float t) override;

    int64_t shown = 0;
};

/// Fills an image or box: that of `image`, else its own node's.
class BetweenFillRect : public BetweenBase {
public:
    OPTIONAL_PIECE(Node, image);

private:
    void OnUpdate(float t) override;
};

/// Moves its node by its anchored position; a locked axis stays as it is.
class BetweenPosition : public BetweenBase {
public:
    PROPERTY(Vec2, From, {});
    PROPERTY(Vec2, To, {});
    PROPERTY(bool, LockX, false);
    PROPERTY(bool, LockY, false);

private:
    void OnUpdate(float t) override;
};

/// Moves its node in its parent's space.
class BetweenLocalPosition : public BetweenBase {
public:
    PROPERTY(Vec2, From, {});
    PROPERTY(Vec2, To, {});

private:
    void OnUpdate(float t) override { node->SetLocalPosition(Lerp(From, To, t)); }
};

/// Moves its node in world units.
class BetweenGlobalPosition : public BetweenBase {
public:
    PROPERTY(Vec2, From, {});
    PROPERTY(Vec2, To, {});

private:
    void OnUpdate(float t) override { node->SetWorldPosition(Lerp(From, To, t)); }
};

/// Turns its node, in degrees: in the plane, or about x or y as a card turns over.
class BetweenRotation : public BetweenBase {
public:
    enum class About { Z, X, Y };

    PROPERTY(float, From, 0);
    PROPERTY(float, To, 0);
    PROPERTY(About, about, About::Z);

private:
    void OnUpdate(float t) override;
};

/// Scales its node.
class BetweenScale : public BetweenBase {
public:
    PROPERTY(Vec2, From, {1, 1});
    PROPERTY(Vec2, To, {1, 1});

private:
    void OnUpdate(float t) override { node->SetScale(Lerp(From, To, t)); }
};

/// Changes its node's size delta.
class BetweenSize : public BetweenBase {
public:
    PROPERTY(Vec2, From, {});
    PROPERTY(Vec2, To, {});

private:
    void OnUpdate(float t) override { node->SetSizeDelta(Lerp(From, To, t)); }
};

/// Scrolls its node's scroll view by normalised position: sideways if it can, else up and down.
class BetweenScrollRectPosition : public BetweenBase {
public:
    PROPERTY(float, From, 0);
    PROPERTY(float, To, 0);

private:
    void OnUpdate(float t) override;
};

/// Moves its node's slider.
class BetweenSlider : public BetweenBase {
public:
    float Value() const;

    PROPERTY(float, From, 0);
    PROPERTY(float, To, 1);

private:
    void OnUpdate(float t) override;
};

/// Takes its node from one node (or from where it first stood) to another, following them as they move.
class BetweenTransform : public BetweenBase {
public:
    OPTIONAL_PIECE(Node, From);
    OPTIONAL_PIECE(Node, To);
    /// What is unlocked is left alone.
    PROPERTY(bool, UnlockPos, false);
    PROPERTY(bool, UnlockRot, true);
    PROPERTY(bool, UnlockScl, true);

private:
    struct Pose {
        static Pose Of(const Node& node);

        Vec2 position;
        float rotation;
        Vec2 scale;
    };

    void OnUpdate(float t) override;

    std::optional<Pose> ownStart;
};

/// Slides and zooms the part of its picture that its node's image shows.
class BetweenImageUvRect : public BetweenBase {
public:
    PROPERTY(Vec2, positionFrom, {});
    PROPERTY(Vec2, positionTo, {});
    PROPERTY(Vec2, sizeFrom, {1, 1});
    PROPERTY(Vec2, sizeTo, {1, 1});

private:
    void OnUpdate(float t) override;
};

/// Shows pictures in turn on its node's image, each at its own size and none skipped.
class BetweenSprites : public BetweenBase {
public:
    void ResetToBeginning() override;

    PROPERTY(std::vector<SpritePtr>, Sprites, {});

private:
    void OnStarted() override;
    void OnUpdate(float t) override;

    size_t nextPicture = 0;
};

} // namespace velmora
