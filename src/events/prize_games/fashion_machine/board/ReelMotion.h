#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// The motion of a reel: a strip of parts that scroll downward and wrap around at full speed, then ease one part into
/// the reel's window. What the parts show, and when the reel may stop, is for the reel that derives from it.
class ReelMotion : public Component {
public:
    /// Ignored while it turns.
    void StartSpin();
    bool IsSpinning() const { return isSpinning; }

    PROPERTY(float, speed, 1800);
    PROPERTY(float, timeOfMaxSpinning, 0.9f);
    PROPERTY(float, smoothFactor, 9);
    PROPERTY(float, spaceBetweenObjects, 96);

protected:
    void OnCreate() override;

    virtual std::vector<Node*> Parts() const = 0;
    /// The part that rests in the window.
    virtual Node& Target() const = 0;
    /// Whether the part that wraps next may be the one to rest.
    virtual bool MayStop() const = 0;
    virtual void ShowTurning(int /*index*/, int /*value*/) {}
    virtual void OnChosen(int /*index*/) {}
    virtual void OnRested(int /*index*/) {}

private:
    void OnFrame() override;
    void LayOut();
    void TurnAtFullSpeed(float delta);
    void SlowDown(float delta);
    void ChooseToRest(int index);
    void MoveToTop(int index);
    int LowestPassed(int except) const;
    void PlaceAt(int index, float y);
    float HeightOf(int index) const;

    std::vector<Node*> parts;
    bool isSpinning = false;
    bool isSpinningAtMaxSpeed = false;
    bool isStopping = false;
    double timeOfSpinStart = 0;
    int topObjectIndex = 0;
    int selectedObjectIndex = 0;
    float despawnPosition = 0;
    float targetPosition = 0;
    std::vector<float> objectsDistanceFromSelectedObject;
    std::deque<int> spinningValues;
};

} // namespace velmora
