// What the player's rules ask of the battle and of the network, both of which are built on top of them.
#pragma once

namespace wren {

// Which fight a result belongs to: its MapType, the id of its map, challenge, floor or tier, and its level.
struct MapInfo {
    int mapType = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
};

class BattleLink {
public:
    virtual ~BattleLink() = default;
    virtual void changeMap(int mapType, int mapId, int mapLevel) = 0;
    // Seconds since the battle was last built.
    virtual float getBattleTime() const = 0;
    // Has the great monster, if there is one, take its level and health from the player again.
    virtual void resetMonster() = 0;
};

class NetworkLink {
public:
    virtual ~NetworkLink() = default;
    virtual void rankReport() = 0;
    // Both play a video, and call PlayerModule::WatchAdSuccess if it is watched to its end.
    virtual void PlayAd(int adType) = 0;
    virtual void PlayTapAD(int adType) = 0;
};

}  // namespace wren
