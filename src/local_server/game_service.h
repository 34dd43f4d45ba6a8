// What the local server answers, apart from HTTP. All that it knows is in memory and gone when the program ends.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "local_server/server_settings.h"
#include "platform/device_clock.h"
#include "platform/http.h"

namespace wren {

class GameService {
public:
    GameService(ServerSettings settings, std::string loginKeyPrefix, const DeviceClock& clock);

    // None if there is no such request.
    std::optional<Json> answer(std::string_view method, std::string_view path, const FormData& form);

private:
    struct Player {
        int uid = 0;
        std::string password;
        int advertsWatched = 0;
        std::string cloudSave;
        std::optional<Json> rankEntry;
    };

    Json checkVersion(const FormData& form);
    Json login(const FormData& form);
    Json getTime(const FormData& form);
    Json getGameInfo(const FormData& form);
    Json getAdInfo(const FormData& form);
    Json watchAdvert(const FormData& form);
    Json cloudSave(const FormData& form);
    Json reportRank(const FormData& form);
    Json getRanking(const FormData& form);
    Json redeem(const FormData& form);

    // The player whom a field names by account or by token; a new one at first sight.
    Player& playerOf(const FormData& form, const std::string& field);
    std::int64_t now() const { return static_cast<std::int64_t>(clock_.now()); }

    ServerSettings settings_;
    std::string loginKeyPrefix_;
    const DeviceClock& clock_;
    std::deque<Player> players_;
    std::map<std::string, Player*> playersByName_;
};

}  // namespace wren
