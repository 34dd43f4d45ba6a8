// A new player in a game whose tables hold only the currencies, a few materials and the rows that a test gives them.
#pragma once

#include <gmock/gmock.h>

#include "config/master_manager.h"
#include "core/game_event.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {

using Texts = std::vector<std::string>;

// Writes down what the rules ask of the battle and the network.
struct RecordedLinks final : BattleLink, NetworkLink {
    Texts calls;
    float battleTime = 0;

    void changeMap(int mapType, int mapId, int mapLevel) override {
        calls.push_back(fmt::format("map {} {} {}", mapType, mapId, mapLevel));
    }
    float getBattleTime() const override { return battleTime; }
    void resetMonster() override { calls.emplace_back("reset"); }
    void rankReport() override { calls.emplace_back("rank"); }
    void PlayAd(int adType) override { calls.push_back(fmt::format("ad {}", adType)); }
    void PlayTapAD(int adType) override { calls.push_back(fmt::format("store ad {}", adType)); }
};

struct PlayerFixture : testing::Test, TestUi {
    static constexpr int Hero = PlyPlayer::FirstHeroId;
    static constexpr int Coin = ItemConfigId::coin;
    static constexpr int Diamond = ItemConfigId::diamond;
    // A material for rewards, and the id of every kind of companion.
    static constexpr int Jade = 7;

    PlayerFixture();

    // Replaces a table, such as "MstHero". A column that a row leaves out is zero or empty.
    void table(std::string_view name, std::string_view rows);
    // The rule gives false, raises that toast or none, changes nothing and requests no save.
    testing::AssertionResult refuses(const std::function<bool()>& rule, const std::string& toast = "");
    // The rule gives true and requests a save.
    testing::AssertionResult succeeds(const std::function<bool()>& rule);
    static void setTime(int now) { DataManager::setServerTime(now); }
    static BigInt attackOf(int heroId) { return player().getHeroPropertyValue(heroId, BattleProperty::attack_point); }

    DataManager& data = DataManager::Instance();
    PlyPlayer& me = startNewPlayer(*this);
    RecordedLinks links;
    int saveRequests = 0;

private:
    struct Listener : Tracked {
    } listener_;
};

#define EXPECT_REFUSED(rule, ...) EXPECT_TRUE(refuses([&] { return rule; } __VA_OPT__(, ) __VA_ARGS__))
#define EXPECT_DONE(rule) EXPECT_TRUE(succeeds([&] { return rule; }))

}  // namespace wren
