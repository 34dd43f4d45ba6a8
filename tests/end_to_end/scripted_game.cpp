/*
 * Gives each test a server whose replies it can change while the game runs. Replies are kept by
 * request name; the server's callback looks one up for each request, and the test writes them
 * under the same lock. The constructor fills in the good replies, and start() then hands the game
 * the server's address.
 */
#include "end_to_end/scripted_game.h"

namespace wren {
namespace {

// Cuts the request at the first "?" or line break, drops the one character before it, and keeps
// what follows the last slash. So "x/gettime/?a=1" becomes "x/gettime" and then "gettime".
std::string nameOf(const std::string& request) {
    const std::string path = request.substr(0, request.find_first_of("?\n") - 1);
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

// Values containing SECRET are there to be searched for in the log.
const std::map<std::string, std::string> ScriptedGame::GoodReplies = {
    {"checkgame",
     R"({"code":0,"app_version":"1","server_time":1,"tap_game_id":"77","tap_game_url":"https://a.example/"})"},
    {"login", R"({"status":"0","data":{"token":"SECRET/token+1"}})"},
    {"gameinfo", R"({"open_ad":1,"open_ad_ios":2,"topon_app_id":"id","topon_app_key":"SECRET-key",
        "topon_app_placement":"spot","qq_state":0,"qq_state_ios":3,"qq_url":"","is_gm":0,"tapad_percent":4,
        "tap_score_state":0,"tap_score_map_id":5,"ios_active_code":6,"server_time":1773144000})"},
    {"getAdInfo", R"({"code":0,"uid":"42","flag":0,"advertise_count":0,"watch_time":0,"total_watch_count":0,
        "energy_time":0,"advertise_coin":0,"name":"","coin":0,"next_source_time_1":0,"next_source_time_2":0,
        "next_source_time_3":0,"next_source_time_4":0,"history_win_count":0,"history_lose_count":0,
        "buy_hero_count_1":0,"buy_hero_count_2":0,"buy_hero_count_3":9})"},
    {"gettime", R"({"time":1773144000})"},
    {"rankreport", "{}"},
    {"rankget", R"({"code":0,"self_uid":"1","group_count":0,"server_index":1,"data_array":[]})"},
    {"activecode", R"({"code":0,"key":"KEY","reward":"[{\"type\":1,\"model_id\":6000,\"count\":7}]"})"},
};

// The callback uses the lock and the answers, so both are declared before the server and outlive
// it. A request without an entry makes at() throw.
ScriptedGame::ScriptedGame()
    : server_([this](const std::string& request) {
          const std::lock_guard lock(mutex_);
          return answers_.at(nameOf(request));
      }) {
    for (const auto& [request, body] : GoodReplies) answer(request, body);
}

void ScriptedGame::start() {
    launch(Json::object({{"CenterUrl", server_.address()}}).dump());
    game->wait(0.2);
}

void ScriptedGame::answerRaw(const std::string& request, std::optional<std::string> bytes) {
    const std::lock_guard lock(mutex_);
    answers_[request] = std::move(bytes);
}

std::vector<std::string> ScriptedGame::requests() const {
    std::vector<std::string> names = server_.requests();
    for (std::string& name : names) name = nameOf(name);
    return names;
}

}  // namespace wren
