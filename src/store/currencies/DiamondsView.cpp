/*
 * Fills the diamond packs by position, from the server's deals or from a fixed table of amounts.
 * Both ways need the product list that PaymentsManager holds: while it is empty, an error popup
 * takes the place of any filling.
 */
#include "store/currencies/DiamondsView.h"

#include <array>

#include "base/Strings.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {
namespace {

// The version's letter case does not matter: index 2 gives 375 for "RU" or "ru" and 175 otherwise.
// Both tables hold six amounts, and at() throws for a seventh pack.
int BuiltInAmount(size_t index) {
    constexpr std::array kAmounts{11, 62, 175, 488, 1000, 2200};
    constexpr std::array kRussianAmounts{15, 155, 375, 1050, 2100, 4200};
    return (EqualsIgnoringCase(ServerData.version, "ru") ? kRussianAmounts : kAmounts).at(index);
}

} // namespace

REGISTER_COMPONENT(DiamondsView);

void DiamondsView::Populate(const std::vector<DealData>& diamondsData, const Action& onBought) {
    const auto& products = PaymentsManager::instance->ProductInfo;
    if (products.empty()) {
        return GUIManager::instance->ShowErrorPopup(Translate("payments_initialize_fail"),
                                                    {GUIManager::instance, &GUIManager::CloseAllPanelOpenPanels});
    }
    for (size_t index = 0; index < Package.size(); ++index) {
        DiamondPackage& package = *Package[index];
        // An unlisted pack is left as it is, but its index still counts, so the packs after it
        // keep their own deals.
        if (!products.contains(Platform::Current().settings.applicationId + "." + package.PackId)) continue;
        if (diamondsData.empty()) {
            package.Populate(BuiltInAmount(index));
        } else if (index < diamondsData.size()) {
            package.Populate(diamondsData[index], onBought);
        } else {
            package.SetActive(false);
        }
    }
}

} // namespace velmora
