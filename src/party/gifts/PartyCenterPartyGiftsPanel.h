#pragma once

#include <array>

#include "core/net/TapGuard.h"
#include "party/gifts/PartyGiftData.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/tabs/Tabs.h"

namespace velmora {

class PartyCenterPartyController;

/// The party's wish list, on "Prefabs/PartyCenter/Gifts": the gifts still to be sent, and the host's received ones or
/// everyone else's whole list, two to a row. Everyone but the host can send one as a present to her.
class PartyCenterPartyGiftsPanel : public PanelController {
public:
    // The server's names of the tabs, in their order.
    static constexpr const char* NotSentCategoryName = "available";
    static constexpr const char* AllCategoryName = "all";
    static constexpr const char* ReceivedCategoryName = "sent";

    /// Starts on the gifts still to be sent, with every page asked for anew.
    void OpenGiftsPanel();
    void OnNotSentClick() { SelectCategory(0); }
    void OnAllClick() { SelectCategory(1); }
    void OnReceivedClick() { SelectCategory(2); }
    void SendGift(const PartyGiftData& gift);
    void PreviewGift(const PartyGiftData& gift);
    void OnBackClick();

    bool IsHost() const;
    int CurrentIndex() const { return currentIndex; }

    /// Set by the running party that holds the panel.
    Ref<PartyCenterPartyController> partyController;

private:
    static constexpr int CategoriesCount = 3;

    void OnCreate() override;
    void SelectCategory(int index);
    void SendGiftRequest(const std::string& wishId);
    void OnGiftSent(const Json& answer);

    PIECE(Tabs, goTabs);
    PIECE(Node, goTabAll);
    PIECE(Node, goTabReceived);
    PIECE(Node, goLoading);
    PIECES(ListView, giftsScrollers);

    /// What the send button's strip adds to a row; the host, who sends nothing, has rows without it.
    PROPERTY(float, sendRowHeight, 80);
    float rowHeight = 0;
    std::array<PagedList<PartyGiftData>, CategoriesCount> gifts;
    /// The tabs whose first page has been asked for since the panel opened.
    std::array<bool, CategoriesCount> isRequested{};
    int currentIndex = -1;
    SpendingPrompt spendingPrompt;
    TapGuard isWaiting;
};

} // namespace velmora
