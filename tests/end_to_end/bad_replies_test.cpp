/*
 * Sends broken replies to six requests and checks that the game survives them. For each request
 * the test swaps the good reply for one spoiled version after another, triggers the request, and
 * expects a new complaint in the log and an unchanged player. The good reply is put back before
 * the next request is tried, because the start-up chain has to get past its earlier requests to
 * reach the later ones.
 */
#include "end_to_end/scripted_game.h"
#include "net/start_chain.h"
#include "platform/strings.h"

namespace wren {
namespace {

using BadReplies = ScriptedGame;

// Maps the name of a fault to the raw bytes sent for it. "mistyped" turns the last member into
// true and keeps the rest, while "huge" pads a good body with spaces, so that its size alone is
// wrong. "hang-up" sends no bytes at all, unlike "empty", which is a reply with an empty body.
std::map<std::string, std::string> spoiled(const std::string& good) {
    const auto reply = [](const std::string& body) { return ScriptedServer::reply(body); };
    const Json members = Json::parse(good);
    Json mistyped = members;
    mistyped.set(members.asObject().back().first, true);
    return {
        {"empty", reply("")},
        {"HTML", reply("<html><body>502</body></html>")},
        {"cut", reply(good.substr(0, good.size() - 2))},
        {"no object", reply("[1]")},
        {"no members", reply("{}")},
        {"mistyped", reply(mistyped.dump())},
        {"deep", reply(std::string(20000, '[') + std::string(20000, ']'))},
        {"huge", reply(good + std::string(HttpTransport::MaxReplySize, ' '))},
        {"error status", ScriptedServer::reply(good, 500)},
        {"hang-up", ""},
    };
}

TEST_F(BadReplies, AreLoggedAndChangeNothingAndTheQueueGoesOn) {
    start();
    // UIRank passes no inputs and no button, since opening that view is enough to send its
    // request.
    const auto submit = [this](const std::string& key, std::vector<std::string> inputs, const std::string& button) {
        game->open(key);
        for (const std::string& input : inputs) {
            game->click(key + input);
            game->type("123456");
        }
        if (!button.empty()) game->click(key + button);
    };
    const struct {
        const char* request;
        const char* view;
        std::function<void()> send;
        const char* handler;
    } requesters[] = {
        {"gameinfo", nullptr, requestStartChain, "onGetGameInfo"},
        {"getAdInfo", nullptr, requestStartChain, "onGetAdInfo"},
        {"gettime", nullptr, requestStartChain, "onGetServerTime"},
        {"rankget", "UIRank", [&] { submit("UIRank", {}, ""); }, "onRankGet"},
        {"activecode", "UIActiveCode",
         [&] { submit("UIActiveCode", {"/ContentRoot/CodeInput"}, "/ContentRoot/GetRewardBtn"); }, "onActiveCode"},
        {"login", "UILogin",
         [&] {
             submit("UILogin", {"/AccountInput", "/PasswordInput"}, "/LoginBtn");
         },
         "onGetLogin"},
    };

    const PlayerState before = player();
    for (const auto& [request, view, send, handler] : requesters) {
        const auto complaints = [this, name = std::string(handler)] {
            return log.count(name + "Fail ") + log.count(name + "Success error") + log.count("got exception") +
                   log.count("未获得凭证");
        };
        for (const auto& [fault, bytes] : spoiled(GoodReplies.at(request))) {
            SCOPED_TRACE(request + (": " + fault));
            answerRaw(request, bytes);
            // The log keeps the complaints of earlier faults, so only a rise in the count shows
            // that this one was noticed.
            const int earlier = complaints();
            send();
            game->wait(0.1);
            EXPECT_EQ(requests().back(), request);
            EXPECT_GT(complaints(), earlier);
            EXPECT_TRUE(before == player());
            EXPECT_EQ(player().tmp_active_code, "");
            if (view) game->close(view);
        }
        answer(request, GoodReplies.at(request));
    }
    EXPECT_THAT(log.takeErrors(), testing::Each(testing::StartsWith("http complete callback got exception ")));
    EXPECT_EQ(DataManager::Instance().token, engine().machine().deviceId());
    EXPECT_EQ(log.count("SECRET"), 0);
}

}  // namespace
}  // namespace wren
