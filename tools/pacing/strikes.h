// The idle battle, reduced to what it does to the player: when each unit strikes, and what the strike does.
#pragma once

#include <map>

#include "platform/big_int.h"

namespace wren {

class Strikes {
public:
    // Sends a unit for every hero and every tap, and lands the strikes that fall due.
    void runSecond(int taps);

private:
    struct Strike {
        BigInt damage;
        BigInt coins;
    };

    void send(Strike strike);

    double now_ = 0;
    // By the moment of the strike.
    std::multimap<double, Strike> underWay_;
};

// What the heroes bring in a second.
BigInt coinsASecond();

}  // namespace wren
