/*
 * Runs HttpTransport against a scripted local server and checks what a transfer holds once it
 * ends, and when it ends. send() hands back a transfer, and poll() or waitForAll() moves it on, so
 * the tests read isDone, text and error after one of those calls. The server's callback supplies
 * the raw reply, or nullopt to stay silent.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <chrono>

#include "support/scripted_server.h"

namespace wren {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(HttpTransport, TellsEveryKindOfFailureFromASuccess) {
    const std::string whole = ScriptedServer::reply("text");
    // MaxReplySize + 1 is the smallest body over the limit, and the reply cut by one byte must
    // fail as partial instead of passing as a shorter text.
    const struct {
        std::optional<std::string> answer;
        const char* error;
    } cases[] = {
        {ScriptedServer::reply("gone", 404), "404"},
        {ScriptedServer::reply("", 500), "500"},
        {"", "nothing"},
        {whole.substr(0, whole.size() - 1), "partial"},
        {ScriptedServer::reply(std::string(HttpTransport::MaxReplySize + 1, 'x')), "too large"},
        {"HTTP/1.1 302 X\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", "protocol"},
        {whole, nullptr},
    };
    HttpTransport http;
    for (const auto& entry : cases) {
        const ScriptedServer server([&](const std::string&) { return entry.answer; });
        const auto transfer = http.send({server.address(), std::nullopt});
        http.waitForAll();
        EXPECT_TRUE(transfer->isDone);
        if (entry.error)
            EXPECT_THAT(transfer->error, testing::Optional(testing::HasSubstr(entry.error)));
        else
            EXPECT_EQ(transfer->error.value_or(transfer->text), "text");
    }
}

TEST(HttpTransport, NeverWaitsInAPollAndTimesOutInRealTime) {
    const ScriptedServer silent([](const std::string&) { return std::nullopt; });
    HttpTransport http;
    const auto start = Clock::now();
    const auto transfer = http.send({silent.address(), std::nullopt, 0.5});
    // Polls that waited even 5 ms each would use up the 0.5 s limit within 100 rounds and leave
    // the transfer done.
    for (int i = 0; i < 100; ++i) http.poll();
    EXPECT_FALSE(transfer->isDone);

    http.waitForAll();
    EXPECT_GE(Clock::now() - start, 500ms);
    EXPECT_THAT(transfer->error, testing::Optional(testing::HasSubstr("Timeout")));
}

TEST(HttpTransport, DoesNotCountAPauseOfTheProgramAgainstTheServer) {
    const ScriptedServer silent([](const std::string&) { return std::nullopt; });
    HttpTransport http;
    const auto transfer = http.send({silent.address(), std::nullopt, 1.1});
    http.poll();
    // The pause outlasts the 1.1 s limit, so a transfer timed by the clock alone would be done at
    // the second poll.
    std::this_thread::sleep_for(1200ms);
    http.poll();
    EXPECT_FALSE(transfer->isDone);
}

TEST(HttpTransport, ReachesLoopbackWithoutTheProxy) {
    const ScriptedServer server([](const std::string&) { return ScriptedServer::reply(""); });
    // Either variable could exempt loopback by itself and hide what is tested. The proxy is set
    // before the transport exists, so it is there whenever the transport reads it.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    HttpTransport http;
    const auto transfer = http.send({server.address(), std::nullopt});
    http.waitForAll();
    EXPECT_EQ(transfer->error, std::nullopt);
}

}  // namespace
}  // namespace wren
