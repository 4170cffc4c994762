#pragma once

namespace velmora {

/// Moves an upright picture, drawn at the left of a wider window, to its middle. It needs the window's graphics
/// context.
class Pillarbox {
public:
    Pillarbox();
    Pillarbox(const Pillarbox&) = delete;
    Pillarbox& operator=(const Pillarbox&) = delete;
    ~Pillarbox();

    /// In pixels; `margin` is what stays empty at the left.
    void Centre(int width, int height, int margin);

private:
    unsigned frame = 0;
    unsigned storage = 0;
    int storedWidth = 0;
    int storedHeight = 0;
};

} // namespace velmora
