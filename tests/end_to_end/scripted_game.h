// A played game whose server is a bare socket. It answers well, unless the test has said otherwise.
#pragma once

#include <map>

#include "end_to_end/played_game.h"
#include "support/scripted_server.h"

namespace wren {

class ScriptedGame : public PlayedGame {
protected:
    ScriptedGame();

    // Launches against the server, and lets the start-up run.
    void start();
    // A request is named by the last step of its path, such as "gettime".
    void answer(const std::string& request, const std::string& body) {
        answerRaw(request, ScriptedServer::reply(body));
    }
    void answerRaw(const std::string& request, std::optional<std::string> bytes);
    // The names of the requests so far.
    std::vector<std::string> requests() const;

    static const std::map<std::string, std::string> GoodReplies;

private:
    std::mutex mutex_;
    std::map<std::string, std::optional<std::string>> answers_;
    ScriptedServer server_;
};

}  // namespace wren
