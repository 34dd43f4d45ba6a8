/*
 * Calls the requests of HttpModule against a scripted server and compares the raw text that
 * arrives, down to parameter order, escapes and closing ampersands. The address, key, token and
 * player data come from global objects, so they are filled in before the first call. The replies
 * are empty and the callbacks are unset, because only what is sent counts here.
 */
#include "net/http_module.h"

#include <gmock/gmock.h>

#include "core/game_const.h"
#include "support/scripted_server.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {
namespace {

TEST(HttpModule, WritesEveryRequestAsTheServerExpectsIt) {
    TestUi game;
    const ScriptedServer server([](const std::string&) { return ScriptedServer::reply(""); });
    GameConst::Instance().CenterUrl = server.address();
    // The expected passwd text depends on this key as well as on the account and password, so
    // changing any of them means computing it again.
    GameConst::Instance().GameEncryptoKey = "prefix";
    PlyPlayer& self = startNewPlayer(game);
    // The values differ so that a mix-up of fields would show. Some arrive under unexpected names:
    // pass_max_map_id as total_equip, pass_max_map_level as artifact_count and the map index as
    // average_damage.
    self.level = 12;
    self.history_online_time = 34;
    self.history_offline_time = -56;
    self.pass_max_map_id = 7;
    self.pass_max_map_level = 8;
    // Thirty digits do not fit into 64 bits, so the number must reach the request in full and not
    // through a machine integer.
    self.coin = *BigInt::parse("123456789012345678901234567890");
    self.diamond = 90;
    DataManager::Instance().token = "T0KEN";
    DataManager::Instance().gameInfo.is_gm = 2;

    HttpModule::checkGameVersion({}, {});
    HttpModule::login("ann", "123456", {}, {});
    // An empty password is sent as an empty value.
    HttpModule::login("ann", "", {}, {});
    HttpModule::getServerTime({}, {});
    HttpModule::getGameInfo({}, {});
    HttpModule::getAdInfo({}, {});
    HttpModule::watchAdvertise(3, {}, {});
    HttpModule::uploadCloudSave("a+/=", {}, {});
    HttpModule::getCloudSave({}, {});
    HttpModule::rankReport({}, {});
    HttpModule::rankGet(1, {}, {});
    HttpModule::activeCode("a b&", 99, {}, {});
    // The queue sends a request only after the callback of the one before, and callbacks run in a
    // frame. So each round finishes one transfer and then runs a frame, until nothing is left.
    for (; game.machine.http().isBusy(); game.runFrames(1)) game.machine.http().waitForAll();

    const std::string get = "GET /gameapi/app/sableWren/";
    const std::string post = "POST /gameapi/app/sableWren/";
    // In the recorded text a POST has its form after a line break and without the ampersand that
    // closes a GET's query.
    const std::vector<std::string> expected = {
        get + "api/app_version/checkgame/?mac_id=" + game.machine.deviceId() + "&is_test=0&",
        get + "account/user/login/?account=ann&passwd=ynG3v1L8bdZkfcVX&",
        get + "account/user/login/?account=ann&passwd=&",
        get + "api/statistic/gettime/?token=T0KEN&",
        post + "api/statistic/gameinfo/\ntoken=T0KEN",
        get + "api/statistic/getAdInfo/?token=T0KEN&",
        get + "api/statistic/advertise_watch/?account=T0KEN&ad_type=3&",
        post + "api/statistic/cloudsave/\naccount=T0KEN&content=a%2B%2F%3D&type=2",
        post + "api/statistic/cloudsave/\naccount=T0KEN&content=&type=1",
        get + "api/statistic/rankreport/?account=T0KEN&level=12&average_damage=" + std::to_string(self.getMapIndex()) +
            "&max_damage=0&kill_monster=0&online_time=34&offline_time=-56&total_equip=7&artifact_count=8"
            "&coin=123456789012345678901234567890&diamond=90&job=2&max_auto_map_level=1&kill_boss=0"
            "&devil_tower_level=0&advertise_count=0&is_init_job=0&vip_level=0&advertise_coin=0&magic_coin=0"
            "&lottery_item=0&artifact_upgrade_item=0&forver_item_1=0&forver_item_2=0&forver_item_3=0"
            "&forver_item_4=0&device_id=0&",
        get + "api/statistic/rankget/?account=T0KEN&type=1&",
        get + "api/statistic/activecode/?account=T0KEN&active_code=a+b%26&create_time=99&",
    };
    // Compares order and number too, so a request sent twice or out of turn fails.
    EXPECT_THAT(server.requests(), testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace wren
