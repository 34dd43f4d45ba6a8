/*
 * Starts the game's local server on the loopback address and questions it through the real HTTP
 * transport, so that routes, form encoding and JSON replies are tested together. Accounts, reports
 * and saves live in the server, which is built anew for each test; within a test the order of
 * requests matters. Time comes from a manual clock, so the server's time moves only when a test
 * advances it.
 */
#include "local_server/local_server.h"

#include <gmock/gmock.h>

#include "platform/ciphers.h"
#include "platform/http.h"
#include "platform/xxtea.h"

namespace wren {
namespace {

struct LocalServerTest : testing::Test {
    // A missing body makes the request a GET, and a present one, even an empty one, a POST. It
    // waits for the transfer, so the result is complete when it is returned.
    std::shared_ptr<const HttpTransfer> transfer(const std::string& path, std::optional<std::string> body = {}) {
        auto result = http.send({server.address() + "gameapi/app/sableWren/" + path, std::move(body)});
        http.waitForAll();
        return result;
    }
    Json get(const std::string& path, const FormData& form = {}) {
        return Json::parse(transfer(path + '?' + formEncode(form))->text);
    }
    Json post(const std::string& path, const FormData& form = {}) {
        return Json::parse(transfer(path, formEncode(form))->text);
    }
    Json login(const std::string& account, const std::string& password) {
        // The key is the server's second constructor argument followed by the account, so the
        // literal here must match the one given to the server below. Base64 turns the cipher's raw
        // bytes into text.
        return get("account/user/login/",
                   {{"account", account}, {"passwd", base64Encode(xxteaEncrypt(password, "key" + account))}});
    }

    // Declared before the server, which is built with it. The fraction shows that times are cut,
    // not rounded: 5000.9 is reported as 5000, and 5060.9 as 5060.
    ManualClock clock{5000.9};
    // The blank, ampersand and plus in the code have to survive form encoding on the way to the
    // server. open_ad is left out here and is reported as 0.
    LocalServer server{Json::parse(R"({"is_gm": 1, "app_version": 7, "flag": 1,
                                       "codes": {"a &+b": [{"type": 1, "model_id": 6000, "count": 5}]}})"),
                       "key", clock};
    HttpTransport http;
};

TEST_F(LocalServerTest, AnswersWithItsSwitchesAndTheDeviceTime) {
    EXPECT_THAT(server.address(), testing::StartsWith("http://127.0.0.1:"));
    // The setting is the number 7, but the reply gives it as a string.
    EXPECT_EQ(get("api/app_version/checkgame/")["app_version"], Json("7"));
    EXPECT_EQ(get("api/statistic/getAdInfo/")["flag"], Json(1));
    const Json info = post("api/statistic/gameinfo/");
    EXPECT_EQ(info["is_gm"], Json(1));
    EXPECT_EQ(info["open_ad"], Json(0));
    EXPECT_EQ(info["server_time"], Json(5000));
    clock.advance(60);
    EXPECT_EQ(get("api/statistic/gettime/")["time"], Json(5060));

    EXPECT_EQ(transfer("api/statistic/gameinfo/")->error, "HTTP status 404") << "it takes a POST";
}

TEST_F(LocalServerTest, RegistersAnAccountAtItsFirstLoginAndChecksThePasswordFromThenOn) {
    // The order counts: the first good login of ann registers her, the second is checked against
    // it, and another password then gets 21. The same password is fine for bo, who is new. The one
    // refused with 14 has five characters but fifteen bytes in UTF-8.
    const std::tuple<const char*, const char*, const char*> attempts[] = {
        {"", "123456", "11"},   {"ann", "", "13"},       {"ann", "一二三四五", "14"}, {"ann", "123456", "0"},
        {"ann", "123456", "0"}, {"ann", "654321", "21"}, {"bo", "654321", "0"},
    };
    for (const auto& [account, password, status] : attempts)
        EXPECT_EQ(login(account, password)["status"], Json(status)) << account << ' ' << password;
    // This is ann's right password, but sent as plain text instead of encrypted, which has a
    // status of its own.
    EXPECT_EQ(get("account/user/login/", {{"account", "ann"}, {"passwd", "123456"}})["status"], Json("1"));

    const std::string token = login("bo", "654321")["data"]["token"].asString();
    EXPECT_EQ(get("api/statistic/getAdInfo/", {{"token", token}})["uid"], Json(10002));
}

TEST_F(LocalServerTest, RanksTheLastReportOfWhoeverHasReported) {
    // Asking for the ranking does not enter the asker: silent gets an empty list, and later the
    // group still counts one.
    EXPECT_EQ(get("api/statistic/rankget/", {{"account", "silent"}})["data_array"], Json(Json::Array{}));
    // The second report replaces the first, so a single entry with level 4 remains. The level
    // stays the string that was sent.
    for (const char* level : {"3", "4"}) get("api/statistic/rankreport/", {{"account", "ann"}, {"level", level}});

    const Json ranking = get("api/statistic/rankget/", {{"account", "ann"}});
    ASSERT_EQ(ranking["data_array"].asArray().size(), 1U);
    EXPECT_EQ(ranking["group_count"], Json(1));
    EXPECT_EQ(ranking["data_array"].asArray()[0]["level"], Json("4"));
    EXPECT_EQ(ranking["data_array"].asArray()[0]["uid"], ranking["self_uid"]);
}

TEST_F(LocalServerTest, RedeemsOnlyItsOwnCodes) {
    EXPECT_EQ(get("api/statistic/activecode/", {{"active_code", "a &+b"}})["reward"],
              Json(R"([{"type":1,"model_id":6000,"count":5}])"));
    // A lone FF byte is not valid UTF-8, yet the reply must still be JSON that parses.
    EXPECT_EQ(get("api/statistic/activecode/", {{"active_code", "\xFF"}})["code"], Json(1));
}

TEST_F(LocalServerTest, KeepsALongCloudSaveForEachPlayer) {
    const std::string save = std::string(50000, 'x') + "+/==";
    // Type 2 stores and type 1 fetches. The save ends in characters that form encoding has to
    // escape, and bo, who stored nothing, gets an empty text.
    post("api/statistic/cloudsave/", {{"account", "ann"}, {"content", save}, {"type", "2"}});
    for (const auto& [account, content] : FormData{{"ann", save}, {"bo", ""}})
        EXPECT_EQ(post("api/statistic/cloudsave/", {{"account", account}, {"content", ""}, {"type", "1"}})["content"],
                  Json(content));
}

TEST_F(LocalServerTest, NamesTheSettingThatIsWrong) {
    // The last value is a list, but its entry has no model_id, unlike the one in the fixture, and
    // that is reported with the list's name too.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"open_ad": "1"})", "local_server.open_ad must be an integer"},
        {R"({"qq_url": 1})", "local_server.qq_url must be a string"},
        {R"({"open_ads": 1})", "local_server.open_ads is unknown"},
        {R"({"codes": []})", "local_server.codes must be an object"},
        {R"({"codes": {"X": [{"type": 1, "count": 1}]}})", "local_server.codes.X must be a list"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { LocalServer(Json::parse(entry.first), "", clock); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(entry.second)));
}

TEST_F(LocalServerTest, CanBeStoppedTheMomentItHasStarted) {
    std::string address;
    // Each server is a temporary that is destroyed at the end of the statement, straight after its
    // start; the address is copied out first. Fifty rounds give a badly timed stop more chances to
    // show.
    for (int i = 0; i < 50; ++i) address = LocalServer(Json::object(), "", clock).address();
    const auto refused = http.send({address, std::nullopt});
    http.waitForAll();
    EXPECT_TRUE(refused->error);
}

}  // namespace
}  // namespace wren
