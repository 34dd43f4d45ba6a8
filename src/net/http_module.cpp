/*
 * Turns calls from the game into requests to its server. Each builder gathers its values as text
 * fields, and request() joins them with the address, the path and the two callbacks into an
 * HttpClient, whose Get or Post queues it. All builders but checkGameVersion and login identify
 * the player by the data manager's token, which is read at the moment of the call and so must be
 * in place before it. The requests for the time, the game info and the advert info send it as
 * "token", the others as "account".
 */
#include "net/http_module.h"

#include "core/game_const.h"
#include "platform/ciphers.h"
#include "platform/machine.h"
#include "platform/xxtea.h"
#include "player/data_manager.h"

namespace wren::HttpModule {
namespace {

using std::to_string;

const std::string& token() {
    return DataManager::Instance().token;
}

// The callbacks come by reference so that they can be moved out of the builder's own parameters,
// which are empty afterwards. The paths have no leading slash, so the address in front has to
// supply the separator.
HttpClient request(const char* path, FormData fields, HttpCallback& onSuccess, HttpCallback& onFailed) {
    return {GameConst::Instance().CenterAppPath() + path, std::move(fields), std::move(onSuccess), std::move(onFailed)};
}

}  // namespace

void checkGameVersion(HttpCallback onSuccess, HttpCallback onFailed) {
    const FormData fields = {{"mac_id", engine().machine().deviceId()}, {"is_test", "0"}};
    request("api/app_version/checkgame/", fields, onSuccess, onFailed).Get();
}

void login(const std::string& account, const std::string& password, HttpCallback onSuccess, HttpCallback onFailed) {
    // The key is the game's constant followed by the account, so it differs from one account to
    // the next. Base64 then turns the enciphered bytes into plain characters that fit a form
    // field.
    const std::string passwd = base64Encode(xxteaEncrypt(password, GameConst::Instance().GameEncryptoKey + account));
    request("account/user/login/", {{"account", account}, {"passwd", passwd}}, onSuccess, onFailed).Get();
}

void getServerTime(HttpCallback onSuccess, HttpCallback onFailed) {
    request("api/statistic/gettime/", {{"token", token()}}, onSuccess, onFailed).Get();
}

void getGameInfo(HttpCallback onSuccess, HttpCallback onFailed) {
    request("api/statistic/gameinfo/", {{"token", token()}}, onSuccess, onFailed).Post();
}

void getAdInfo(HttpCallback onSuccess, HttpCallback onFailed) {
    request("api/statistic/getAdInfo/", {{"token", token()}}, onSuccess, onFailed).Get();
}

void watchAdvertise(int adType, HttpCallback onSuccess, HttpCallback onFailed) {
    const FormData fields = {{"account", token()}, {"ad_type", to_string(adType)}};
    request("api/statistic/advertise_watch/", fields, onSuccess, onFailed).Get();
}

void uploadCloudSave(const std::string& content, HttpCallback onSuccess, HttpCallback onFailed) {
    const FormData fields = {{"account", token()}, {"content", content}, {"type", "2"}};
    request("api/statistic/cloudsave/", fields, onSuccess, onFailed).Post();
}

void getCloudSave(HttpCallback onSuccess, HttpCallback onFailed) {
    // Shares its path with uploadCloudSave; the type, "1" here and "2" there, sets reading apart
    // from saving.
    const FormData fields = {{"account", token()}, {"content", ""}, {"type", "1"}};
    request("api/statistic/cloudsave/", fields, onSuccess, onFailed).Post();
}

// The server's columns have fixed names, which say little of what this game keeps in them.
void rankReport(HttpCallback onSuccess, HttpCallback onFailed) {
    // Taken by reference, but each number becomes text below, so the report shows the player as of
    // this call.
    const PlyPlayer& self = player();
    FormData fields = {
        {"account", token()},
        {"level", to_string(self.level)},
        {"average_damage", to_string(self.getMapIndex())},
        {"max_damage", "0"},
        {"kill_monster", "0"},
        {"online_time", to_string(self.history_online_time)},
        {"offline_time", to_string(self.history_offline_time)},
        {"total_equip", to_string(self.pass_max_map_id)},
        {"artifact_count", to_string(self.pass_max_map_level)},
        {"coin", self.coin.toString()},
        {"diamond", self.diamond.toString()},
        {"job", to_string(DataManager::Instance().gameInfo.is_gm)},
        {"max_auto_map_level", "1"},
    };
    // These columns go out as zero on every call, whatever the player has. With the 13 above they
    // make 27 fields, all of which travel in the query because this is a GET.
    for (const char* name : {"kill_boss", "devil_tower_level", "advertise_count", "is_init_job", "vip_level",
                             "advertise_coin", "magic_coin", "lottery_item", "artifact_upgrade_item", "forver_item_1",
                             "forver_item_2", "forver_item_3", "forver_item_4", "device_id"})
        fields.add(name, "0");
    request("api/statistic/rankreport/", fields, onSuccess, onFailed).Get();
}

void rankGet(int type, HttpCallback onSuccess, HttpCallback onFailed) {
    request("api/statistic/rankget/", {{"account", token()}, {"type", to_string(type)}}, onSuccess, onFailed).Get();
}

void activeCode(const std::string& code, int createTime, HttpCallback onSuccess, HttpCallback onFailed) {
    const FormData fields = {{"account", token()}, {"active_code", code}, {"create_time", to_string(createTime)}};
    request("api/statistic/activecode/", fields, onSuccess, onFailed).Get();
}

}  // namespace wren::HttpModule
