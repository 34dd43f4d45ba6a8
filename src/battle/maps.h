// A map decides when units come onto the field, and when a fight is won.
#pragma once

#include "battle/monster_property.h"
#include "core/interval_timer.h"
#include "engine/geometry.h"
#include "player/links.h"

namespace wren {

class MapObject {
public:
    virtual ~MapObject() = default;

    const MapInfo mapInfo;
    // Every wave is out: the fight is won as soon as no unit is left.
    bool refresh_all = false;
    // A boss has come, which puts a time limit on the fight.
    bool hasRefreshBoss = false;
    // The map's own enemies, as its row describes them.
    MonsterProperty monsterProperty;
    MonsterProperty monsterProperty_boss;

    void onUpdate(float delta);
    virtual void sendWinReward() {}
    // What a tap on the screen sends.
    virtual void createMonster() {}
    int getMapRemainMonsterCount() const { return wave_monster_count * (total_waves - now_wave); }
    // Off the screen: to the left, to the right or below.
    static Vec3 randomMonsterPos();

protected:
    MapObject(MapInfo mapInfo, int totalWaves, int waveMonsterCount)
        : mapInfo(mapInfo), total_waves(totalWaves), wave_monster_count(waveMonsterCount) {}

    // Once a second, until every wave is out.
    virtual void onWave() = 0;

    const int total_waves;
    const int wave_monster_count;
    int now_wave = 0;

private:
    IntervalTimer refreshMonsterTimer;
};

// The idle fight, which never ends: every second, each hero that the player owns sends a unit.
class MapDaily : public MapObject {
public:
    MapDaily(int mapId, int mapLevel);

    void createMonster() override;

private:
    void onWave() override;
};

// Counts off its waves, which bring nobody, and then reports a win.
class WaveMap : public MapObject {
public:
    static constexpr int DefaultMonsterId = 1001;
    // In seconds.
    static constexpr float map_life_time = 30;

    void sendWinReward() override;

protected:
    WaveMap(int mapType, int mapId, int mapLevel) : MapObject({mapType, mapId, mapLevel}, 20, 3) {}

private:
    void onWave() override;
};

struct MapChallenge : WaveMap {
    MapChallenge(int mapId, int mapLevel);

    int monster_id = DefaultMonsterId;
};

struct MapTower : WaveMap {
    MapTower(int mapId, int mapLevel);
};

struct MapEquip : WaveMap {
    MapEquip(int mapId, int mapLevel);
};

struct MapForm : WaveMap {
    MapForm(int mapId, int mapLevel);
};

}  // namespace wren
