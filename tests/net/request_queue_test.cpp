/*
 * Checks the queue that sends HTTP requests one at a time, and the posts that go around it. A
 * scripted server echoes each request as its reply, and the callbacks collect what they hear, so a
 * test can compare both what was sent and what came back. Replies reach the callbacks only when a
 * frame runs, which lets a test look at the state between the end of a transfer and its callback.
 * The last test checks that secrets are masked in the log.
 */
#include <gmock/gmock.h>

#include "net/reply.h"
#include "net/simple_http.h"
#include "net/url_setting.h"
#include "support/scripted_server.h"
#include "support/test_engine.h"
#include "util/error_report.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RequestQueue : testing::Test, TestEngine {
    // Each round ends the transfer in flight, then runs the frame that calls back and lets the
    // next request go. A test needs one round for each request it has queued.
    void deliver(int replies) {
        for (int i = 0; i < replies; ++i) {
            machine.http().waitForAll();
            runFrames(1);
        }
    }
    HttpClient client(const std::string& path, std::optional<FormData> form = {}) {
        return {server.address() + path, std::move(form), [this](const auto& text) { heard.push_back("ok " + text); },
                [this](const auto& error) { heard.push_back("failed " + error); }};
    }

    ScriptedServer server{[](const std::string& request) {
        return ScriptedServer::reply(request == "GET /empty" ? "" : request, request == "GET /missing" ? 404 : 200);
    }};
    std::vector<std::string> heard;
};

TEST_F(RequestQueue, WritesQueriesAndForms) {
    // The character 羽 takes three bytes in UTF-8 and so becomes three escapes, and the pair with
    // an empty value is kept. The path that already ends in a question mark must not get a second
    // one.
    const FormData form = {{"b", "1"}, {"a b", "x &+=羽"}, {"c", ""}};
    client("p/", form).Get();
    client("p?", FormData{{"a", "1"}}).Get();
    client("p").Get();
    client("p/", form).Post();
    client("p/").Post();
    deliver(5);
    EXPECT_THAT(server.requests(), ElementsAre("GET /p/?b=1&a+b=x+%26%2B%3D%E7%BE%BD&c=&", "GET /p?a=1&", "GET /p",
                                               "POST /p/\nb=1&a+b=x+%26%2B%3D%E7%BE%BD&c=", "POST /p/\n"));
}

TEST_F(RequestQueue, SendsTheNextOnlyAfterTheLastOnesCallbackAndGoesWhenItIsEmpty) {
    client("empty").Get();
    client("missing").Get();
    runFrames(5);
    // The transfer is finished, but no frame has run since, so its callback is still due and the
    // second request must not have left.
    machine.http().waitForAll();
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_TRUE(heard.empty());

    deliver(2);
    // The emptied queue has removed itself, and the next request has to create a new one.
    EXPECT_EQ(SimpleHttp::existingInstance(), nullptr);
    client("again").Get();
    deliver(1);
    EXPECT_THAT(heard, ElementsAre("ok ", "failed HTTP status 404", "ok GET /again"));
}

TEST_F(RequestQueue, GoesOnAfterATimeOutACallbackThatThrowsAndAFailureThatNobodyHears) {
    const ScriptedServer silent([](const std::string&) { return std::nullopt; });
    // This server takes the request but gives no answer, and the timeout is 0. The bound client is
    // there for its callbacks; the request goes to the address given first.
    SimpleHttp::HttpGet(silent.address(), {}, std::bind_front(&HttpClient::OnRequestFinished, client("")), 0);
    // The exception must end in the log and not stop the queue. The next client has no failure
    // callback, so its 404 is logged instead.
    HttpClient{server.address(), {}, [](const auto&) { throw JsonError("bad"); }, {}}.Get();
    HttpClient{server.address() + "missing", {}, {}, {}}.Get();
    client("last").Get();
    deliver(4);
    EXPECT_THAT(heard, ElementsAre(HasSubstr("failed Timeout"), "ok GET /last"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("http complete callback got exception bad"),
                                              HasSubstr("HttpClient _onFailed HTTP status 404")));
}

TEST_F(RequestQueue, PostsLikesAndErrorReportsBesideTheQueue) {
    const auto report = [this](const char* error) {
        ErrorReport::Instance().m_errorList = {error};
        // Checks five times, yet the server sees each error once. The report made while there was
        // no address is dropped, not sent later.
        for (int i = 0; i < 5; ++i) ErrorReport::Instance().check();
        deliver(1);
    };
    URLSetting::Instance().Init();
    report("before there is an address");
    URLSetting::Instance().REPORT_ERROR_URL = server.address() + "errors";
    report("one");
    report("two");
    SimpleHttp::HttpPostLike(server.address() + "like", FormData{{"a", "1"}}, 10);
    // None of these posts has brought the queue into being.
    EXPECT_EQ(SimpleHttp::existingInstance(), nullptr);
    deliver(1);
    EXPECT_THAT(server.requests(), ElementsAre("POST /errors\none | \n", "POST /errors\ntwo | \n", "POST /like\na=1"));
}

TEST_F(RequestQueue, KeepsSecretsOutOfTheLog) {
    client("",
           FormData{{"token", "SECRET"}, {"account", "SECRET"}, {"mac_id", "SECRET"}, {"passwd", "SECRET"}, {"a", "1"}})
        .Get();
    EXPECT_EQ(log.count("/?token=***&account=***&mac_id=***&passwd=***&a=1&"), 1);

    // The replies hide the value in awkward places: behind an escaped quote, in brackets without
    // quotes, and in a string that breaks off before its closing quote.
    for (const char* reply : {R"({"topon_app_key" : "a\"SECRET", "token":"SECRET", "next": 1})",
                              R"({"topon_app_key": [SECRET], "next": 1})", R"({"next": 1, "topon_app_key":"SECRET)"})
        readReply("onReply", reply);
    EXPECT_EQ(log.count(R"("next": 1)"), 5);

    LogSink::hideSecret("SECRET/a b");
    LogSink::hideSecret("zq");
    // A registered secret is masked as it stands, form-encoded and with its slash escaped as in
    // JSON. The short one goes where it is a word of its own but stays inside zqz.
    LogSink::info("SECRET/a b, ?x=SECRET%2Fa+b, SECRET\\/a b, zq, zqz");
    EXPECT_EQ(log.lines().back(), "***, ?x=***, ***, ***, zqz");
    EXPECT_EQ(log.count("SECRET"), 0);
}

}  // namespace
}  // namespace wren
