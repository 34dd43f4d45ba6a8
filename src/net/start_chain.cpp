/*
 * Fills the data manager by a chain of requests: the game info, then the advert record, then the
 * time. Each success handler parses its reply, stores the members directly in the shared data and
 * then queues the next request, so an unreadable reply stops all that would follow. The handlers
 * run inside SimpleHttp's completion, which means that the next request starts only after the
 * current handler has returned. The clock is set twice on the way, from the game info and again
 * from the last reply.
 */
#include "net/start_chain.h"

#include "net/channel_manager.h"
#include "net/http_module.h"
#include "net/reply.h"
#include "player/data_manager.h"

namespace wren {
namespace {

// In the order of the reply, because a bad member leaves those before it as they were read.
void read(const Json& reply, GameInfo& info) {
    info.open_ad = reply["open_ad"].asInt();
    info.open_ad_ios = reply["open_ad_ios"].asInt();
    info.topon_app_id = reply["topon_app_id"].asString();
    // From here on the log masks the key, which happens before InitAD is given it.
    info.topon_app_key = readSecret(reply["topon_app_key"]);
    info.topon_app_placement = reply["topon_app_placement"].asString();
    info.qq_state = reply["qq_state"].asInt();
    info.qq_state_ios = reply["qq_state_ios"].asInt();
    info.qq_url = reply["qq_url"].asString();
    info.is_gm = reply["is_gm"].asInt();
    info.tapad_percent = reply["tapad_percent"].asInt();
    info.tap_score_state = reply["tap_score_state"].asInt();
    info.tap_score_map_id = reply["tap_score_map_id"].asInt();
    info.ios_active_code = reply["ios_active_code"].asInt();
}

void read(const Json& reply, AdInfo& info) {
    // The first two members may come as a number or as text that spells one, so 7 and "7" both
    // give 7.
    info.uid = readIntOrText(reply["uid"]);
    info.flag = readIntOrText(reply["flag"]);
    info.advertise_count = reply["advertise_count"].asInt();
    info.watch_time = reply["watch_time"].asInt();
    info.total_watch_count = reply["total_watch_count"].asInt();
    info.energy_time = reply["energy_time"].asInt();
    info.advertise_coin = reply["advertise_coin"].asInt();
    info.name = reply["name"].asString();
    info.coin = reply["coin"].asInt();
    info.next_source_time_1 = reply["next_source_time_1"].asInt();
    info.next_source_time_2 = reply["next_source_time_2"].asInt();
    info.next_source_time_3 = reply["next_source_time_3"].asInt();
    info.next_source_time_4 = reply["next_source_time_4"].asInt();
    info.history_win_count = reply["history_win_count"].asInt();
    info.history_lose_count = reply["history_lose_count"].asInt();
    info.buy_hero_count_1 = reply["buy_hero_count_1"].asInt();
    info.buy_hero_count_2 = reply["buy_hero_count_2"].asInt();
    info.buy_hero_count_3 = reply["buy_hero_count_3"].asInt();
}

void onGetAdInfoSuccess(const std::string& text) {
    // Unlike the game info, this reply must also have a code of 0; otherwise adInfo keeps its old
    // values and the time is not requested.
    const auto reply = readSuccessfulReply("onGetAdInfoSuccess", text);
    if (!reply) return;
    read(*reply, DataManager::Instance().adInfo);
    // The recount waits until the clock has been set, so it is left out if the time request fails.
    requestServerTime([] { player().reculateOfflineTime(); });
}

void onGetGameInfoSuccess(const std::string& text) {
    const auto reply = readReply("onGetGameInfoSuccess", text);
    if (!reply) return;
    DataManager& data = DataManager::Instance();
    GameInfo& info = data.gameInfo;
    read(*reply, info);
    DataManager::setServerTime((*reply)["server_time"].asInt());

    // Has to follow read, which has just filled in the three values passed on here.
    if (data.isOpenAd())
        ChannelManager::Instance().InitAD(info.topon_app_id, info.topon_app_key, info.topon_app_placement);
    if (data.isGm()) player().recalculate(true);
    HttpModule::getAdInfo(onGetAdInfoSuccess, logFailure("onGetAdInfoFail"));
}

}  // namespace

void requestStartChain() {
    HttpModule::getGameInfo(onGetGameInfoSuccess, logFailure("onGetGameInfoFail"));
}

void requestServerTime(std::function<void()> onClockSet) {
    const auto onGetServerTimeSuccess = [onClockSet = std::move(onClockSet)](const std::string& text) {
        const auto reply = readReply("onGetServerTimeSuccess", text);
        if (!reply) return;
        DataManager::setServerTime((*reply)["time"].asInt());
        // Reached only once the clock is set. The default argument is an empty function, and
        // calling that would throw.
        if (onClockSet) onClockSet();
    };
    HttpModule::getServerTime(onGetServerTimeSuccess, logFailure("onGetServerTimeFail"));
}

}  // namespace wren
