/*
 * Tests the chat window in a running scene, and the queue that runs its coroutines one after
 * another. The window tests create views from their templates and let some frames pass before they
 * measure, since bounds depend on the layout. The queue tests log the start and the end of each
 * job, so the log shows overlaps, lost jobs and jobs that were stopped halfway.
 */
#include <gtest/gtest.h>

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatMessageCellView.h"
#include "chat/views/ChatView.h"
#include "chat/views/CoroutineQueueManager.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "engine/templates/Templates.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// Publishes a controller through the static instance for the views, and takes it back when the
// test ends.
class ChatWindowTest : public ShellTest {
protected:
    ChatWindowTest() {
        ChatStaticData = {};
        PlayerData.lady_id = 7;
        chat = Root()->AddChild("chat")->Add<ChatController>();
        ChatController::instance = chat;
    }

    ~ChatWindowTest() override { ChatController::instance = nullptr; }

    ChatController* chat = nullptr;
};

// The marker stands under the first tab as the window opens, and slides to the tab chosen within its time.
TEST_F(ChatWindowTest, TheTabMarkerSlidesToTheChosenTab) {
    ChatView& window = *Templates::Create<ChatView>(ChatView::kTemplate, chat->node);
    RunFor(0.2);
    // Looks the nodes up at every call, so a test can compare positions before, during and after
    // the slide.
    const auto markerX = [&] { return window.node->Find("tabSelection")->CanvasBounds().Center().x; };
    const auto tabX = [&](int index) {
        return window.node->Find("goTabs")->GetAllInChildren<Button>()[size_t(index)]->node->CanvasBounds().Center().x;
    };
    EXPECT_NEAR(markerX(), tabX(ChatView::PersonalTabIndex), 0.5f);

    window.SelectTab(ChatView::AllRoomsTabIndex);
    RunFor(ChatView::TabSelectionSeconds / 2);
    // Halfway, the marker must be clear of both tabs by more than one unit; a marker that jumped
    // or never started would fail here.
    EXPECT_GT(markerX(), tabX(ChatView::PersonalTabIndex) + 1);
    EXPECT_LT(markerX(), tabX(ChatView::AllRoomsTabIndex) - 1);
    // Half the time has already passed, so a full one more is ample.
    RunFor(ChatView::TabSelectionSeconds);
    EXPECT_NEAR(markerX(), tabX(ChatView::AllRoomsTabIndex), 0.5f);
}

TEST_F(ChatWindowTest, TheRoomsHomeLeadsToTheGamesPagesElsewhere) {
    ServerData.social_facebook_page = "https://pages.test/facebook";
    ServerData.social_blog_page = "https://pages.test/blog";
    ChatView& window = *Templates::Create<ChatView>(ChatView::kTemplate, chat->node);
    RunFor(0.2);
    // One page is opened through its button, which also checks that the template is wired to a
    // handler, the other by calling the handler.
    window.node->Find("btnFacebook")->Get<Button>()->onClick();
    window.OnClickBlog();
    EXPECT_EQ(platform.fakeDevice.openedUrls,
              (std::vector<std::string>{"https://pages.test/facebook", "https://pages.test/blog"}));
}

// A message is measured on the row's template before any row shows it, and must come out as tall as it is drawn.
TEST_F(ChatWindowTest, AMessageIsMeasuredAtTheWidthThatItsBubbleLeavesIt) {
    Node* list = Root()->AddChild("list");
    list->SetSize({752, 900});
    // As a list's template, it is hidden and has never been laid out.
    ChatMessageCellView& row = *Templates::Create<ChatMessageCellView>("Prefabs/Chat/MessageRow", list);
    row.node->SetActive(false);
    ChatMessageData message;
    message.user = std::make_shared<ChatUserData>(ChatUserData{.id = "2", .name = "Isabella"});
    message.text = "Has anyone seen the new gowns in the mall?";
    // Measured while the row is hidden, so the width has to come from the list and the template,
    // not from an earlier layout.
    const float measured = row.MeasureHeight(message);
    row.node->SetActive(true);
    RunFor(0.1);
    auto& text = *row.node->Find("txtMessage")->Get<Label>();
    // The framing is the part of the row's height that is not text; without it, the measure must
    // match the label as drawn.
    EXPECT_NEAR(measured - row.framing, text.PreferredHeight(), 0.5f);
    // At a width of 10000 the text stands on one line. Being more than half again as tall proves
    // that it wrapped, without which a wrong width could go unnoticed.
    EXPECT_GT(measured - row.framing, 1.5f * text.PreferredHeight(10000));
}

class CoroutineQueueTest : public ShellTest {
protected:
    CoroutineQueueTest() { queue = Root()->AddChild("queue")->Add<CoroutineQueueManager>(); }

    // Returns a factory and not a running coroutine, so that the queue decides when the job
    // starts.
    CoroutineQueueManager::RoutineFactory Job(std::string name) {
        return [this, name] { return Run(name); };
    }

    // The name is taken by value: the coroutine keeps its own copy while it is suspended.
    Routine Run(std::string name) {
        log.push_back(name + " starts");
        co_await Seconds(0.1);
        log.push_back(name + " ends");
    }

    CoroutineQueueManager* queue = nullptr;
    std::vector<std::string> log;
};

TEST_F(CoroutineQueueTest, RunsOneAtATimeAndQueuesANameOnce) {
    queue->AddMethodToQueueForInitiation("a", Job("a"));
    queue->AddMethodToQueueForInitiation("b", Job("b"));
    // "b" is still waiting at this point, so the second request under its name is dropped.
    queue->AddMethodToQueueForInitiation("b", Job("b again"));
    RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"a starts", "a ends", "b starts", "b ends"}));
    EXPECT_FALSE(queue->IsRunning());
}

TEST_F(CoroutineQueueTest, AllowsTheSameTwiceWhenAskedAndForgetsAllOnReset) {
    queue->allowMultiple = true;
    queue->AddMethodToQueueForInitiation("a", Job("a"));
    queue->AddMethodToQueueForInitiation("a", Job("a again"));
    RunFor(0.5);
    // Two jobs under one name both run, with two lines each.
    EXPECT_EQ(log.size(), 4u);

    log.clear();
    queue->AddMethodToQueueForInitiation("c", Job("c"));
    queue->AddMethodToQueueForInitiation("d", Job("d"));
    // Enough for "c" to start, but not for the 0.1 seconds that it needs to end.
    Step(2);
    // Stops the running job as well as the waiting ones: "c" never logs its end and "d" never
    // starts. The queue must still take "e" afterwards.
    queue->ResetManager();
    EXPECT_EQ(queue->Waiting(), 0u);
    queue->AddMethodToQueueForInitiation("e", Job("e"));
    RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"c starts", "e starts", "e ends"}));
}

} // namespace
} // namespace velmora
