#pragma once

#include <vector>

#include "store/currencies/DiamondPackage.h"

namespace velmora {

/// The section of diamond packs. A pack shows once the store lists its product.
class DiamondsView : public Component {
public:
    /// One deal for each pack, in order. Without any, the packs show their built-in amounts.
    void Populate(const std::vector<DealData>& diamondsData, const Action& onBought);

private:
    PIECES(DiamondPackage, Package);
};

} // namespace velmora
