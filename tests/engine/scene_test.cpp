/*
 * Steps a small scene frame by frame and checks what happens when nodes, listeners, tasks and
 * whole scenes come and go in the middle of the work. Probe components write their hooks into a
 * string, so that a test can compare the exact order of calls. Nothing moves until runFrames is
 * called, which is why each test first sets up its nodes and then counts frames.
 */
#include <gmock/gmock.h>

#include "core/game_event.h"
#include "core/singleton.h"
#include "engine/scene_loader.h"
#include "engine/tasks.h"
#include "support/test_engine.h"

namespace wren {
namespace {

using namespace testing;

struct Probe : Component {
    using Component::Component;
    std::string calls;
    // Calling an empty std::function throws, so the default is a lambda that does nothing.
    std::function<void()> everyFrame = [] {};

    void onFirstFrame() override { calls += "S"; }
    void onFrame(float) override {
        calls += "F";
        everyFrame();
    }
};

struct Lone : MonoSingleton<Lone> {
    static constexpr const char* Name = "Lone";
    using MonoSingleton::MonoSingleton;
};

struct SceneGraph : Test, TestEngine {
    Scene& scene = engine().scene();
};

TEST_F(SceneGraph, AHookMayCreateAndDestroyNodes) {
    auto& first = scene.create("first").add<Probe>();
    // A handle, not a reference, because it can still be asked after the node is gone and then
    // converts to false.
    const Handle<Probe> doomed = &scene.create("doomed").add<Probe>();
    doomed->everyFrame = [] { FAIL() << "stepped after its destruction"; };
    Probe* born = nullptr;
    // The hook goes on using its captures after destroying its own node, so the component has to
    // stay in memory until the hook returns. The node born here gets its first-frame hook within
    // the same frame, but no step yet.
    first.everyFrame = [&] {
        doomed->node().destroy();
        first.node().destroy();
        born = &scene.create("born").add<Probe>();
    };
    runFrames(1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(born->calls, "S");
    EXPECT_EQ(scene.liveNodes(), 1U);
}

TEST_F(SceneGraph, HooksWaitWhileAnAncestorIsHidden) {
    Node& parent = scene.create("parent");
    const auto& probe = parent.addChild("child").add<Probe>();
    parent.setActive(false);
    runFrames(2);
    parent.setActive(true);
    runFrames(2);
    // The two hidden frames leave no trace. The first visible one gives S and F, the second
    // another F.
    EXPECT_EQ(probe.calls, "SFF");
}

TEST_F(SceneGraph, WorldPositionsPassThroughScaledAndTurnedParents) {
    Node& parent = scene.create("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.localScale = {2, 2, 1};
    parent.setUp({-1, 0, 0});
    Node& child = parent.addChild("child");
    child.setPosition({4, 0, 0});
    // From the parent at x = 10 to the child at x = 4 is -6 along x. The parent's up points to -x,
    // so that is 6 upwards, and the scale of 2 halves it to 3.
    EXPECT_LT(distance(child.localPosition(), {0, 3, 0}), 1e-4);
}

TEST_F(SceneGraph, ABroadcastSurvivesListenersThatComeAndGo) {
    Node &a = scene.create("a"), &b = scene.create("b"), &c = scene.create("c");
    std::string heard;
    events().AddListener("e", a, [&] {
        heard += "a";
        // Each of these changes hits the broadcast that is still running: b, destroyed before its
        // turn, stays silent, and c is heard from the next broadcast on.
        events().RemoveListener("e", a);
        b.destroy();
        events().AddListener("e", c, [&] { heard += "c"; });
    });
    events().AddListener("e", b, [&] { heard += "b"; });
    events().Broadcast("e");
    EXPECT_EQ(heard, "a");
    events().Broadcast("e");
    EXPECT_EQ(heard, "ac");
}

// The loop has no end of its own, so the task runs until its owner is destroyed. The counter is a
// reference and must outlive the task.
Task countSeconds(int& seconds) {
    for (;; ++seconds) co_await Task::seconds(1);
}

TEST_F(SceneGraph, ATaskEndsWithItsOwnerAndNoStepIsLongerThanAThird) {
    Node& owner = scene.create("owner");
    int seconds = 0;
    engine().tasks().start(owner, countSeconds(seconds));
    // Each frame of 100 is cut to a third of a second. Four of them make 1.33 seconds, enough for
    // one wait but not for two.
    runFrames(4, 100);
    EXPECT_EQ(seconds, 1);
    owner.destroy();
    runFrames(8, 100);
    EXPECT_EQ(seconds, 1);
}

TEST_F(SceneGraph, ASceneChangeWaitsForLeaveAndKeepsWhatIsPersistent) {
    assetOverlay.write("Next.xml", R"(<Node><Node name="new"/></Node>)");
    sceneLoader().scenes = {"Next"};
    scene.create("old");
    Lone& lone = Lone::Instance();
    std::string heard;
    for (const char* name : {"p", "t"}) events().AddListener(name, lone, [&heard, name] { heard += name; });
    // Both listeners belong to a node that survives the change, so only this mark decides that p
    // is still heard and t is not.
    events().MarkAsPermanent("p");

    SceneLoad& load = sceneLoader().loadAsync(0);
    // Holds the load at 0.9 with the old scene still in place, however many frames pass, until the
    // flag is set again.
    load.allowSceneActivation = false;
    runFrames(5);
    EXPECT_TRUE(load.progress == 0.9F && scene.find("old"));
    load.allowSceneActivation = true;
    runFrames(1);
    EXPECT_TRUE(load.isDone && scene.find("new") && !scene.find("old"));
    EXPECT_EQ(scene.find("Boot/Lone"), &lone.node());
    for (const char* name : {"p", "t"}) events().Broadcast(name);
    EXPECT_EQ(heard, "p");
}

}  // namespace
}  // namespace wren
