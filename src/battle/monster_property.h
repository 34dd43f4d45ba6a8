// The stats that a map hands to a new unit. Rates are in ten-thousandths, and the interval is in milliseconds.
#pragma once

#include "platform/big_int.h"

namespace wren {

struct MonsterProperty {
    BigInt health_point{};
    BigInt attack_point{};
    BigInt armor_point{};
    BigInt attack_interval{};
    BigInt attack_speed{};
    BigInt vampire_point{};
    BigInt dodge_point{};
    BigInt critical_rate{};
    BigInt critical_damage{};
    BigInt heal_rate{};
    BigInt coin_rate{};
};

}  // namespace wren
