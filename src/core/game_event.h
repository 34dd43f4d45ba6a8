// The names of the game's events, and the broadcaster that carries them.
#pragma once

#include "engine/engine.h"

namespace wren {

namespace GameEvent {
constexpr std::string_view OnSavePlayerData = "OnSavePlayerData";
constexpr std::string_view OnUILobbyRefresh = "OnUILobbyRefresh";
constexpr std::string_view OnUILobbyRefreshBattleLog = "OnUILobbyRefreshBattleLog";
constexpr std::string_view OnUILobbyRefreshTalent = "OnUILobbyRefreshTalent";
constexpr std::string_view OnUIAdvertiseRefresh = "OnUIAdvertiseRefresh";
constexpr std::string_view OnUIBagRefresh = "OnUIBagRefresh";
}  // namespace GameEvent

inline EventBroadcaster& events() {
    return engine().events();
}

}  // namespace wren
