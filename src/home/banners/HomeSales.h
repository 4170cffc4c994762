#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "store/purchases/DealData.h"

namespace velmora {

class Button;
class DownloadedImageHandler;
class Group;
class Timer;

/// The entries of the super sale and the limited sale, each shown until it ends or is bought.
class HomeSales : public Component {
public:
    /// Takes the profile answer's "deals".
    void Show(const Json& deals);

    void OnSuperSaleButtonClick();
    void OnLimitedSaleButtonClick();
    void OnSuperSaleBought();
    void OnLimitedSaleBought();

    std::optional<DealData> activeSuperSale;
    std::optional<DealData> activeLimitedSale;

private:
    void OnCreate() override;
    void UpdateEntries();

    PIECE(Group, canvasSuperSale);
    PIECE(Group, canvasLimitedSale);
    PIECE(Button, btnSuperSale);
    PIECE(Button, btnLimitedSale);
    PIECE(Timer, txtSuperSaleTimer);
    PIECE(Timer, txtLimitedSaleTimer);
    PIECE(DownloadedImageHandler, imgHandlerLimitedSale);
};

} // namespace velmora
