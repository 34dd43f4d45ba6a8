/*
 * Forks a child that saves in a loop, kills it after a random pause of under 10 ms, then loads the
 * save in the parent. Each round's child starts from the state that the parent has just loaded.
 */
#include <sys/mman.h>
#include <sys/wait.h>

#include "end_to_end/abuse/abuse.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {
namespace {

// The child does nothing but save, so nearly every kill lands in the middle of a save.
TEST_F(Abuse, AKillWhileSavingLeavesASaveThatLoadsAndHasNotGoneBack) {
    TestUi saver;
    startNewPlayer(saver) = makeRichPlayer();
    player().tower_level = 0;
    ASSERT_TRUE(DataManager::Instance().save());
    // Shared memory outlives the child, so the parent can read the last level whose save had
    // returned.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastSaved = *new (shared) std::atomic<int>(0);

    for (int round = rounds(25, 200); round > 0; --round) {
        const int before = lastSaved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) {
            ++player().tower_level;
            if (!DataManager::Instance().save()) _exit(1);
            lastSaved = player().tower_level;
        }
        while (lastSaved == before) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "a save failed";
        usleep(static_cast<useconds_t>(pick(10000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        DataManager::Instance().Init();
        ASSERT_THAT(saver.log.takeErrors(), testing::IsEmpty());
        // The loaded level may be one higher, when the kill falls between the end of a save and
        // the store to lastSaved.
        ASSERT_GE(player().tower_level, lastSaved);
    }
    munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace wren
