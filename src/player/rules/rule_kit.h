// What every rule file is written with: the modules that it calls, and the ways to refuse, charge, pay and finish.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "config/master_manager.h"
#include "core/game_event.h"
#include "core/game_ids.h"
#include "core/game_string.h"
#include "player/consume_module.h"
#include "player/data_manager.h"
#include "player/drop_module.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {

namespace Refusal {
constexpr const char* LacksCurrency = GameString::STRING_COMMON_ERROR_10002;
constexpr const char* LacksMaterial = GameString::STRING_COMMON_ERROR_10003;
constexpr const char* AtMaxLevel = GameString::STRING_COMMON_ERROR_10004;
constexpr const char* NoTriesLeft = GameString::STRING_COMMON_ERROR_10005;
constexpr const char* Failed = GameString::STRING_COMMON_ERROR_10006;
constexpr const char* ConditionUnmet = GameString::STRING_COMMON_ERROR_10007;
constexpr const char* RealmTooLow = GameString::STRING_COMMON_ERROR_10008;
constexpr const char* Locked = GameString::STRING_COMMON_ERROR_10010;
}  // namespace Refusal

// Shows the reason and gives false.
bool refuse(const std::string& reason);
void requestSave();
// Requests a save and gives true.
bool commit();

// An amount of one item, and what the player is told for want of it.
struct Cost {
    int itemId;
    BigInt count;
    const char* shortage;

    static Cost coins(BigInt count) { return {ItemConfigId::coin, std::move(count), Refusal::LacksCurrency}; }
    static Cost diamonds(BigInt count) { return {ItemConfigId::diamond, std::move(count), Refusal::LacksCurrency}; }
    static Cost items(int id, BigInt count) { return {id, std::move(count), Refusal::LacksMaterial}; }
};

// Both refuse with the first cost that cannot be met on top of those before it. Charging takes all or nothing.
[[nodiscard]] bool canAfford(std::initializer_list<Cost> costs);
[[nodiscard]] bool charge(std::initializer_list<Cost> costs);

void grantItem(int id, const BigInt& count);
// Pays a reward that can be had once a day, and notes its id among the claims.
bool claimDaily(std::vector<int>& claims, int id, bool isEarned, const DropList& rewards);
// Asks the battle, if there is one, for another fight.
bool startFight(int mapType, int mapId, int mapLevel = 1);

}  // namespace wren
