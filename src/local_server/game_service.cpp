/*
 * Routes each request by method and path to a handler, which builds its JSON reply from the
 * settings, the clock or a player's record. Records are made on demand by playerOf, under whatever
 * name the request gives. Login checks the password and adds a token as a second name for the same
 * record, so later requests can use either. The handlers change shared state without a lock, so
 * calls must come one at a time.
 */
#include "local_server/game_service.h"

#include "platform/ciphers.h"
#include "platform/strings.h"
#include "platform/xxtea.h"

namespace wren {
namespace {

constexpr std::string_view AppPath = "/gameapi/app/sableWren/";
constexpr int FirstUid = 10001;
constexpr size_t ShortestPassword = 6;

// These numbers are sent to the client, so a new order or a changed value changes the protocol.
enum class LoginStatus { Ok = 0, Unreadable = 1, NoAccount = 11, NoPassword = 13, ShortPassword = 14, Wrong = 21 };

// A login reply carries its result as text, such as "14" for a short password, while success()
// sets an integer under "code".
Json loginReply(LoginStatus status) {
    return Json::object({{"status", std::to_string(static_cast<int>(status))}});
}

Json success(Json members = Json::object()) {
    members.set("code", 0);
    return members;
}

}  // namespace

GameService::GameService(ServerSettings settings, std::string loginKeyPrefix, const DeviceClock& clock)
    : settings_(std::move(settings)), loginKeyPrefix_(std::move(loginKeyPrefix)), clock_(clock) {}

std::optional<Json> GameService::answer(std::string_view method, std::string_view path, const FormData& form) {
    static constexpr struct {
        std::string_view method;
        std::string_view path;
        Json (GameService::*answer)(const FormData&);
    } Routes[] = {
        {"GET", "api/app_version/checkgame/", &GameService::checkVersion},
        {"GET", "account/user/login/", &GameService::login},
        {"GET", "api/statistic/gettime/", &GameService::getTime},
        {"POST", "api/statistic/gameinfo/", &GameService::getGameInfo},
        {"GET", "api/statistic/getAdInfo/", &GameService::getAdInfo},
        {"GET", "api/statistic/advertise_watch/", &GameService::watchAdvert},
        {"POST", "api/statistic/cloudsave/", &GameService::cloudSave},
        {"GET", "api/statistic/rankreport/", &GameService::reportRank},
        {"GET", "api/statistic/rankget/", &GameService::getRanking},
        {"GET", "api/statistic/activecode/", &GameService::redeem},
    };
    // The rest of the path must match a route exactly, with its last slash, and so must the
    // method. A POST to the login path gets none, which the HTTP side answers with 404.
    if (!path.starts_with(AppPath)) return std::nullopt;
    for (const auto& route : Routes)
        if (route.method == method && route.path == path.substr(AppPath.size())) return (this->*route.answer)(form);
    return std::nullopt;
}

GameService::Player& GameService::playerOf(const FormData& form, const std::string& field) {
    // The reference is to the map's own slot, which starts as null for a new name, so assigning to
    // it below registers the player. Requests that lack the field all share one player.
    Player*& player = playersByName_[form.valueOr(field, "")];
    if (!player) {
        // Counted before the record is added: the first player gets 10001 + 0, the second 10002.
        const int uid = FirstUid + static_cast<int>(players_.size());
        // The map keeps pointers to these records. Adding at the end of a deque leaves them valid,
        // which a vector would not when it grows.
        player = &players_.emplace_back();
        player->uid = uid;
    }
    return *player;
}

Json GameService::checkVersion(const FormData&) {
    Json reply = success(settings_.version);
    reply.set("server_time", now());
    return reply;
}

Json GameService::login(const FormData& form) {
    const std::string account = form.valueOr("account", "");
    const std::string field = form.valueOr("passwd", "");
    if (account.empty()) return loginReply(LoginStatus::NoAccount);
    if (field.empty()) return loginReply(LoginStatus::NoPassword);

    const auto cipher = base64Decode(field);
    // The key is the prefix followed by the account, so the client must encrypt for the very
    // account it sends. Bad base64 and a failed decryption give the same status.
    const auto password = cipher ? xxteaDecrypt(*cipher, loginKeyPrefix_ + account) : std::nullopt;
    if (!password) return loginReply(LoginStatus::Unreadable);
    // Counts characters, not bytes: five Chinese characters take 15 bytes in UTF-8 and are still
    // too short.
    if (decodeUtf8(*password).size() < ShortestPassword) return loginReply(LoginStatus::ShortPassword);

    // Looked up only after the checks above, so a request that they turn down creates no player.
    Player& player = playerOf(form, "account");
    // The first login sets the password, even if another request created the player earlier. The
    // length check ensures that a stored password is not empty, so empty can mean unset.
    if (player.password.empty()) player.password = *password;
    if (player.password != *password) return loginReply(LoginStatus::Wrong);

    // Made from the uid, not from the account, which may be a random device id: every run gives the same replies.
    const std::string token = md5Hex(loginKeyPrefix_ + std::to_string(player.uid));
    playersByName_[token] = &player;
    Json reply = loginReply(LoginStatus::Ok);
    reply.set("data", Json::object({{"token", token}}));
    return reply;
}

Json GameService::getTime(const FormData&) {
    return Json::object({{"time", now()}});
}

Json GameService::getGameInfo(const FormData&) {
    Json reply = settings_.gameInfo;
    reply.set("server_time", now());
    return reply;
}

Json GameService::getAdInfo(const FormData& form) {
    // A token that login has not given out names a new player, whose count starts at 0.
    const Player& player = playerOf(form, "token");
    Json reply = success(settings_.adInfo);
    reply.set("uid", player.uid);
    reply.set("name", "");
    reply.set("total_watch_count", player.advertsWatched);
    for (const char* name :
         {"advertise_count", "watch_time", "energy_time", "advertise_coin", "coin", "next_source_time_1",
          "next_source_time_2", "next_source_time_3", "next_source_time_4", "history_win_count", "history_lose_count",
          "buy_hero_count_1", "buy_hero_count_2", "buy_hero_count_3"})
        reply.set(name, 0);
    return reply;
}

Json GameService::watchAdvert(const FormData& form) {
    // Counted by account but read by token in getAdInfo; the two meet because login ties both
    // names to one record.
    ++playerOf(form, "account").advertsWatched;
    return success();
}

Json GameService::cloudSave(const FormData& form) {
    std::string& content = playerOf(form, "account").cloudSave;
    // Type "2" saves; another type, or none, reads the save back. A save that comes without
    // content empties the stored one.
    if (form.valueOr("type", "") != "2") return success(Json::object({{"content", content}}));
    content = form.valueOr("content", "");
    return success();
}

Json GameService::reportRank(const FormData& form) {
    Player& player = playerOf(form, "account");
    // Starts a new entry each time, so a figure left out of this report becomes "0" instead of
    // keeping its last value.
    player.rankEntry = Json::object({{"uid", std::to_string(player.uid)}});
    for (const char* name : {"level", "max_damage", "average_damage", "kill_monster", "online_time", "offline_time",
                             "total_equip", "artifact_count"})
        player.rankEntry->set(name, form.valueOr(name, "0"));
    return success();
}

Json GameService::getRanking(const FormData& form) {
    Json::Array entries;
    // Entries follow the order in which players were first seen, not a score, and players who
    // never reported are left out.
    for (const Player& player : players_)
        if (player.rankEntry) entries.push_back(*player.rankEntry);
    // The asker may be created here, which is why the lookup stays outside the loop: adding to a
    // deque invalidates its iterators.
    return success(Json::object({{"self_uid", std::to_string(playerOf(form, "account").uid)},
                                 {"group_count", static_cast<int>(entries.size())},
                                 {"server_index", 1},
                                 {"data_array", entries}}));
}

// The player's save remembers which codes are used. If the server did, a lost reply would lose the reward.
Json GameService::redeem(const FormData& form) {
    const std::string code = form.valueOr("active_code", "");
    const Json* rewards = settings_.codes.find(code);
    if (!rewards) return Json::object({{"code", 1}, {"key", code}});
    // The rewards go out as JSON text inside a string, not as a nested list, so the client has to
    // parse them separately.
    return success(Json::object({{"key", code}, {"reward", rewards->dump()}}));
}

}  // namespace wren
