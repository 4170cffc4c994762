/*
 * Holds the state of the personal conversations panel: the chosen tab, the rows built for ignored
 * ladies, and the avatars already loaded, kept by address. The reloads of ignored and found ladies
 * take no arguments and read ChatStaticData, so that store must be up to date before they are
 * called. Button and field handlers are private and are connected once in OnCreate.
 */
#pragma once

#include <map>
#include <vector>

#include "chat/views/ChatPersonalConversationsScroller.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

class ChatPersonalConvView;
class ChatUserView;

/// Her conversations and the ladies she ignores, each a tab, and the search for a lady to write to.
class ChatPersonalConversationsView : public Component {
public:
    void Open();
    void OnClickTabElement(int tabIndex);
    void OpenChat();
    void Close();
    bool IsShown() const { return node->IsActiveInTree(); }

    void ReloadPersonalConversations();
    void ReloadPersonalMutedUsers();
    void ReloadFoundUsersForNewConversation();
    void OpenSearchNewConversation();
    void CloseSearchNewConversation();
    void OpenPersonalConvoOptionsMenu(ChatPersonalConvView& conversationView);
    void ClickPersonalConversationViewById(const std::string& id);

    SpritePtr CachedAvatar(const std::string& url) const;
    // The first picture stored for an address stays: a second call with the same address changes
    // nothing, even if the first picture was null.
    void CacheAvatar(const std::string& url, const SpritePtr& picture) { cachedAvatars.try_emplace(url, picture); }

    ChatPersonalConversationsScroller scroller;
    bool arePersonalConversationsLoaded = false;
    // 0 is the conversations tab, 1 the ignored ladies, and -1 means that none is chosen yet.
    int currentTabIndexSelected = -1;

private:
    void OnCreate() override;
    void OnSearchMutedConversation(const std::string& filter);
    void OnSearchUsers();

    PIECE(ListView, conversationsListView);
    PIECE(Node, conversationsList);
    PIECE(Node, mutedLadiesPanel);
    PIECE(Node, ignoredChatsContainer);
    PIECE(ChatUserView, ignoredRowTemplate);
    PIECE(InputField, inputSearchMuted);
    // A button's position here is the tab index passed to OnClickTabElement, so the order matters.
    PIECES(Button, tabs);
    PIECE(CutoutTabSelection, tabUnderline);
    PIECE(Button, btnNewConversation);
    PIECE(PopupController, searchNewConversation);
    PIECE(InputField, inputSearchUser);
    PIECE(Button, btnSearchUser);
    PIECE(Node, goLoadingSearchNewConversation);
    PIECE(Node, searchedUsersContainer);
    PIECE(ChatUserView, foundRowTemplate);

    std::map<std::string, SpritePtr> cachedAvatars;
    // The rows made by the last ReloadPersonalMutedUsers; the search filter walks this list.
    std::vector<Ref<ChatUserView>> mutedConvosList;
};

} // namespace velmora
