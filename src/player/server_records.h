// The two records that the game server fills. Until its replies arrive, they hold zeros.
#pragma once

#include <string>

namespace wren {

// The remote switches.
struct GameInfo {
    int open_ad = 0;
    int open_ad_ios = 0;
    std::string topon_app_id;
    std::string topon_app_key;
    std::string topon_app_placement;
    std::string tap_game_id;
    std::string tap_game_url;
    int qq_state = 0;
    int qq_state_ios = 0;
    std::string qq_url;
    int is_gm = 0;
    // The share of adverts that the store plays, in ten-thousandths.
    int tapad_percent = 0;
    int tap_score_state = 0;
    // The map from which the lobby asks for a review.
    int tap_score_map_id = 0;
    int ios_active_code = 0;
};

// The player's advert record.
struct AdInfo {
    int uid = 0;
    // 1 waives the adverts.
    int flag = 0;
    int advertise_count = 0;
    int watch_time = 0;
    int total_watch_count = 0;
    int energy_time = 0;
    int advertise_coin = 0;
    std::string name;
    int coin = 0;
    int next_source_time_1 = 0, next_source_time_2 = 0, next_source_time_3 = 0, next_source_time_4 = 0;
    int history_win_count = 0, history_lose_count = 0;
    int buy_hero_count_1 = 0, buy_hero_count_2 = 0, buy_hero_count_3 = 0;
    int base_health_1 = 0, base_health_2 = 0, base_health_3 = 0, base_health_4 = 0;

    int GetNationId() const { return uid % 4 + 1; }
    void SetBaseHealthByNationId(int id, int health) {
        int* const bases[] = {&base_health_1, &base_health_2, &base_health_3, &base_health_4};
        if (id >= 1 && id <= 4) *bases[id - 1] = health;
    }
};

}  // namespace wren
