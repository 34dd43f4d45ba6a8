/*
 * Drives the advert flow from the player's request through loading, showing and reward to the
 * counters in the player's data. The channel talks to a recording kit, which notes each load and
 * show and then lets the placeholder kit act it out on a card on the screen. Time passes only
 * through wait, which runs frames, so the tests can stop just before and just after the reward is
 * due. The rest covers consent, the review link and the listeners of the store's own kits.
 */
#include "net/channel_manager.h"

#include <gmock/gmock.h>

#include "engine/input.h"
#include "kits/placeholder_advert_kit.h"
#include "net/store_listeners.h"
#include "platform/http.h"
#include "player/player_module.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {
namespace {

using testing::ElementsAre;

struct RecordingKit : PlaceholderAdvertKit {
    // Answers before it returns, so the location must be set before InitAD is called.
    void getUserLocation(std::function<void(Location)> listener) override { listener(location); }
    void load(const std::string& placement, const Extras& extras) override {
        calls.push_back("load " + placement + ' ' + formEncode(extras));
        PlaceholderAdvertKit::load(placement, extras);
    }
    void show(const std::string& placement, const Extras& extras) override {
        calls.push_back("show " + placement + ' ' + formEncode(extras));
        PlaceholderAdvertKit::show(placement, extras);
    }

    Location location = Location::OutsideEU;
    std::vector<std::string> calls;
};

struct Channel : testing::Test, TestUi {
    Channel() {
        // The channel owns the kit from here on, and the reference kit is just a way to reach it.
        channel.advertKit.reset(&kit);
        // The token has to be set before adverts are requested, since it goes out with them as
        // UserId.
        DataManager::Instance().token = "me";
        channel.InitAD("id", "app-key", "spot");
    }
    // Counts 60 frames to the second, so wait(4) runs 240.
    void wait(double seconds) { runFrames(static_cast<int>(seconds * 60)); }
    static Node* card() { return engine().scene().find("AdvertCard"); }

    PlyAdvertiseInfo& paid = startNewPlayer(*this).advertise_info;
    ChannelManager& channel = ChannelManager::Instance();
    RecordingKit& kit = *new RecordingKit;
};

TEST_F(Channel, PaysAfterFiveSecondsForAnAdvertThatWasReadyAtTheFirstRequest) {
    // Calls the base class directly, so this load is not recorded and the list below holds nothing
    // but the show.
    kit.PlaceholderAdvertKit::load("spot", {});
    runFrames(1);
    channel.PlayAd(AdType::diamonds);
    EXPECT_THAT(kit.calls, ElementsAre("show spot UserId=me&UserExtraData=1"));
    wait(4.9);
    EXPECT_EQ(paid.watch_count, 0);
    wait(0.2);
    EXPECT_EQ(paid.watch_count, 1);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(Channel, ShowsEveryLoadAndPaysTheTypeThatWasAskedForLast) {
    channel.PlayAd(AdType::energy_buff);
    channel.PlayTapAD(AdType::diamonds);
    // Long enough for two adverts of five seconds one after the other.
    wait(11);
    // With no advert ready, both requests load. The shows follow from the loads and carry no
    // extras, unlike the show of an advert that was ready at once. Type 1, asked for last, gets
    // the pay, and the energy buff of type 3 gets none.
    EXPECT_THAT(kit.calls, ElementsAre("load spot UserId=me&UserExtraData=3", "load spot UserId=me&UserExtraData=1",
                                       "show spot ", "show spot "));
    EXPECT_EQ(log.count("begin initAdCallback"), 1);
    EXPECT_EQ(log.count("Developer onReward--"), 2);
    EXPECT_GE(paid.watch_count, 1);
    EXPECT_EQ(paid.energy_buff_watch_flag, 0);
}

TEST_F(Channel, PaysNothingForAnAdvertThatFailsOrIsClosedEarlyAndCanTryAgain) {
    // Pointers to the kit's switches let one loop turn each fault on, try an advert and turn it
    // off again.
    for (const auto& [fault, line] : {std::pair{&kit.failsToLoad, "onAdLoadFail :spot--erg.code:1--msg:"},
                                      std::pair{&kit.failsToPlay, "观看广告失败 ："}}) {
        *fault = true;
        channel.LoadAD("extra", AdType::diamonds);
        wait(6);
        EXPECT_EQ(log.count(line), 1);
        *fault = false;
    }

    channel.PlayAd(AdType::diamonds);
    // After four of the five seconds the card is still up and can be closed. The two seconds after
    // the click pass the moment of payment, which must bring nothing.
    wait(4);
    const Vec2 closeButton = card()->find("CloseBtn")->worldRect().center();
    input().press(closeButton);
    input().release(closeButton);
    wait(2);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(paid.watch_count, 0);

    channel.PlayAd(AdType::diamonds);
    wait(6);
    EXPECT_EQ(paid.watch_count, 1);
    // The text given to LoadAD is still there for the later PlayAd, and the single line shows that
    // the failed and closed adverts logged no success.
    EXPECT_EQ(log.count("WatchAdSuccess extra"), 1);
}

TEST_F(Channel, PaysNothingWhileTheKitHasNotStarted) {
    // Replaces the fixture's kit, so the reference kit must not be used in the rest of this test.
    channel.advertKit.reset(new RecordingKit);
    // The empty app key keeps the new kit from starting. Loading then fails with code 2, where the
    // kit's own load fault gives 1.
    channel.InitAD("id", "", "spot");
    channel.PlayAd(AdType::diamonds);
    wait(6);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(paid.watch_count, 0);
    EXPECT_EQ(log.count("onAdLoadFail :spot--erg.code:2"), 1);
}

TEST_F(Channel, AsksForConsentOnlyInTheEU) {
    // The fixture has already run InitAD with a location outside the EU, which left the level
    // unset. It also accounts for the one success in the log, and the empty key below for the one
    // failure.
    EXPECT_EQ(kit.gdprLevel(), AdvertKit::GdprLevel::Unknown);
    kit.location = AdvertKit::Location::InEU;
    channel.InitAD("id", "", "spot");
    EXPECT_NE(kit.gdprLevel(), AdvertKit::GdprLevel::Unknown);
    EXPECT_EQ(log.count("初始化成功"), 1);
    EXPECT_EQ(log.count("初始化失败："), 1);
}

TEST_F(Channel, CountsTheReviewAlsoWhenItsAddressIsRefused) {
    DataManager::Instance().gameInfo.tap_game_url = "file:///etc/passwd";
    // The address is not a web address, so it is logged as an error and not opened, but the flag
    // is set all the same.
    channel.OpenTapTalk("7");
    EXPECT_EQ(channel.tapTalkFlag, 1);
    EXPECT_EQ(log.takeErrors().size(), 1U);

    DataManager::Instance().gameInfo.tap_game_url = "https://store.example/app";
    channel.OpenTapTalk("7; rm");
    // The id is form-encoded: the semicolon becomes %3B and the blank a plus.
    EXPECT_THAT(openedUrls, ElementsAre("https://store.example/app?review=7%3B+rm"));
}

TEST_F(Channel, TheStoresOwnKitsPayAndQuit) {
    struct InstantAd : StoreRewardAd {
        bool isKitReady() const override { return true; }
        void setInteractionListener(std::unique_ptr<InteractionListener> given) override {
            listener = std::move(given);
        }
        void show() override { listener->onRewardVerify(); }
        std::unique_ptr<InteractionListener> listener;
    };
    // No advert is stored yet, so this call must pass without paying. The second one finds the
    // advert, which pays as soon as it is shown, and brings the count to 1.
    StoreAdLoadListener::onLoad();
    channel._tapRewardAd = std::make_unique<InstantAd>();
    StoreAdLoadListener::onLoad();
    EXPECT_EQ(paid.watch_count, 1);

    FangchenMi("client", true).OnIdentityWriteCancel();
    EXPECT_TRUE(engine().isQuitRequested());
}

}  // namespace
}  // namespace wren
