/*
 * Checks what the game keeps on disk and how it meets the system around it: one Machine at a time
 * per folder, the links it agrees to open, saves that survive a failed write, and local midnights.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/test_engine.h"

namespace wren {
namespace {

using namespace testing;

TEST(Machine, KeepsItsIdAndPreferencesAndLetsOneGameIn) {
    const TempFolder folder;
    std::string id;
    {
        // The block ends the first Machine before the next one opens the folder, since a second
        // one throws while the first lives.
        Machine first(folder.path(), {});
        id = first.deviceId();
        first.preferences().set("account", "玄");
        EXPECT_THAT([&] { Machine second(folder.path(), {}); },
                    ThrowsMessage<std::exception>(HasSubstr("another game")));
    }
    Machine again(folder.path(), {});
    EXPECT_EQ(again.deviceId(), id);
    EXPECT_EQ(again.preferences().get("account"), "玄");
}

TEST(Machine, OpensOnlyWebAddressesAndMasksItsId) {
    TestEngine test;
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ x", "https://a.example/?q=1;2"})
        test.machine.openUrl(url);
    EXPECT_THAT(test.openedUrls, ElementsAre("https://a.example/?q=1;2"));
    // One error for each of the three refused strings; the semicolon in the fourth is no reason to
    // refuse it.
    EXPECT_THAT(test.log.takeErrors(), SizeIs(3));

    LogSink::info("token:" + test.machine.deviceId());
    EXPECT_EQ(test.log.lines().back(), "token:***");
}

TEST(SaveStore, AFailedWriteLeavesTheOldSave) {
    const TempFolder folder;
    const SaveStore store(folder.path());
    store.write("save", "old");
    // Writes to /dev/full fail for lack of space, so this link breaks the write at its temporary
    // file, before the old save is touched.
    std::filesystem::create_symlink("/dev/full", store.pathOf("save.tmp"));
    EXPECT_THROW(store.write("save", "new"), std::system_error);
    EXPECT_EQ(store.read("save"), "old");
    store.write("save", "new");
    EXPECT_EQ(store.read("save"), "new");
}

TEST(SaveStore, NeverOverwritesWhatItSetAside) {
    const TempFolder folder;
    const SaveStore store(folder.path());
    store.write("save", "first");
    const std::string first = store.setAside("save");
    store.write("save", "second");
    EXPECT_EQ(readFile(store.setAside("save")), "second");
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(store.read("save"), std::nullopt);
}

TEST(LocalMidnight, FollowsADayOf25Hours) {
    setTimeZone("America/New_York");
    // Clocks go back an hour on this day, so adding 24 * 3600 to its midnight would fall an hour
    // short of the next.
    const std::int64_t noonOnTheLongDay = 1793552400;
    EXPECT_EQ(localMidnight(noonOnTheLongDay, 1) - localMidnight(noonOnTheLongDay), 25 * 3600);
}

}  // namespace
}  // namespace wren
