// Holds the run's data: the player, the server's records, the login token and the next view's parameters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "player/ply_player.h"
#include "player/server_records.h"
#include "util/game_clock.h"

namespace wren {

class DataManager : public Singleton<DataManager> {
public:
    std::string token;
    int platform = 1;
    std::int64_t& serverTime = GameClock::Instance().serverTime;
    double& systemDeltaTime = GameClock::Instance().systemDeltaTime;
    GameInfo gameInfo;
    AdInfo adInfo;
    // There is one from Init on. A new save or a cloud load replaces it in place.
    std::optional<PlyPlayer> player;
    ParamInfo viewCallBackParam;

    // Until these are set, the rules do without a battle and a network.
    BattleLink* battle = nullptr;
    NetworkLink* network = nullptr;
    // Whether PlyPlayer::reculateOfflineTime has been called in this run.
    bool isOfflineTimeCounted = false;

    // Creates the player and loads the save over it.
    void Init() override;

    // Sets a damaged save aside. Throws std::runtime_error if the save can be neither read nor moved.
    void load();
    // False, with an error line, if the write failed. The old save is then still whole.
    bool save() const;
    std::string getSaveContent() const;
    void afterLoad();
    void createNewSave();
    // Takes what getSaveContent gives. Anything else is logged and changes nothing.
    bool loadFromCloud(std::string_view json);

    void addSystemDeltaTime(float time) { systemDeltaTime += time; }
    static void setServerTime(std::int64_t time) { GameClock::Instance().setServerTime(time); }

    GameInfo& getGameInfo() { return gameInfo; }
    AdInfo& getAdInfo() { return adInfo; }
    bool isGm() const { return gameInfo.is_gm == 1; }
    bool isQQOpen() const { return gameInfo.qq_state == 1; }
    bool isQQOpenIos() const { return gameInfo.qq_state_ios == 1; }
    bool isActiveCodeIos() const { return gameInfo.ios_active_code == 1; }
    bool isTapScoreOpen() const { return gameInfo.tap_score_state == 1; }
    bool isOpenAd() const { return gameInfo.open_ad == 1; }
    bool isOpenAdIos() const { return gameInfo.open_ad_ios == 1; }
    bool isFreeAd() const { return adInfo.flag == 1; }
    const std::string& getQQUrl() const { return gameInfo.qq_url; }
    // Rolls for which of the two networks plays an advert.
    bool isPlayToponAd() const;

private:
    void replacePlayer(PlyPlayer successor);
};

// The live player.
inline PlyPlayer& player() {
    return DataManager::Instance().player.value();
}

}  // namespace wren
