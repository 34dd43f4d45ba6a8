// Owns and runs everything on the lobby's battlefield.
// The class names run against the roles: PlayerObject is the great monster, and a MonsterObject is one of the heroes.
#pragma once

#include <map>

#include "battle/battle_object.h"
#include "battle/maps.h"
#include "core/singleton.h"

namespace wren {

class MonsterObject;
class PlayerObject;

// What the battle asks of the view that lies over it.
class BattleView {
public:
    // The parent of the floating texts. It covers the screen.
    virtual Node& getDamagePanel() const = 0;

protected:
    ~BattleView() = default;
};

class BattleModule : public Singleton<BattleModule>, public BattleLink {
public:
    // By id, which is the order of creation.
    template <class Object>
    using ObjectMap = std::map<std::int64_t, std::unique_ptr<Object>>;
    using ElementList = std::vector<std::unique_ptr<BattleElement>>;

    BattleModule();
    BattleModule(const BattleModule&) = delete;
    ~BattleModule() override;

    // These three exist from Init on.
    Handle<Node> mapTransform;
    std::unique_ptr<PlayerObject> battlePlayer;
    std::unique_ptr<MapObject> map;

    ObjectMap<MonsterObject> monsterArray;
    ObjectMap<BattleObject> bulletArray;
    ObjectMap<BattleObject> skillArray;
    ElementList textArray;
    ElementList deathEffectArray;
    float battleTime = 0;
    int choose_map_id = 0;
    int choose_map_level = 0;
    int choose_map_type = 0;

    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond() {}
    // Clears the field and starts again on the daily map.
    void gameOver();

    // Whatever is asked for, what follows is the idle fight at the player's own level.
    void changeMap(int mapType, int mapId, int mapLevel) override;
    float getBattleTime() const override { return battleTime; }
    void resetMonster() override;

    std::int64_t generateElementId() { return elementId++; }
    MonsterObject& createMonster(int monsterId, Vec3 bornPos, const MonsterProperty& property, int heroCount);
    // None for an id that has no kind of boss.
    MonsterObject* createBoss(int monsterId, Vec3 bornPos);
    // Makes a unit, bullet or spell under the map's node, and keeps it in `objects`.
    template <class Kind, class Object, class... Arguments>
    Kind& spawn(ObjectMap<Object>& objects, Arguments&&... arguments) {
        auto made = std::make_unique<Kind>(*mapTransform, std::forward<Arguments>(arguments)...);
        Kind& object = *made;
        objects.emplace(object.id, std::move(made));
        return object;
    }

    // The units that are alive.
    int getMonsterCount() const;
    int getMapRemainMonsterCount() const;
    // None while the lobby is not open.
    static Node* getBattlePanelTransform();
    // None for an id that is not on the field.
    BattleObject* getBattleObject(std::int64_t id, int type, int team) const;

    // `team` is that of whoever asks. Only enemies that can be targets count.
    std::vector<BattleObject*> getEnemyArrayByRadius(Vec3 pos, int team, float radius) const;
    BattleObject* getRandomEnemy(int team) const;
    // At any distance, whatever the radius: units ask from far outside their range.
    BattleObject* getNearestEnemyByRadius(Vec3 pos, int team, float radius) const;

private:
    void initMap();
    void checkMapOver();
    void forEachContainer(auto action);
    std::vector<BattleObject*> enemiesOf(int team) const;

    std::int64_t elementId = 1;
};

inline BattleModule& battle() {
    return BattleModule::Instance();
}

}  // namespace wren
