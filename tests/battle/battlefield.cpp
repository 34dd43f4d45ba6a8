/*
 * Sets up a running battle for tests and gives them the means to drive and observe it. The
 * constructor shrinks the map table, starts a player, loads the scene, opens a bare lobby and then
 * starts the battle module on top of them, so its steps depend on their order. Tests then send
 * units or strike the great monster, move time on with run or runUntil, and read the outcome from
 * labels and pictures. Tables, player and battle are reached through shared accessors, so a change
 * made by one helper is seen by the others.
 */
#include "battle/battlefield.h"

#include "battle/battle_components.h"
#include "config/master_manager.h"
#include "engine/layout/layouts.h"
#include "engine/scene_loader.h"
#include "ui/ui_base_view.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

struct BareLobby : UIBaseView, BattleView {
    using UIBaseView::UIBaseView;
    Node& getDamagePanel() const override { return node(); }
};

void useSmallMaps() {
    auto& maps = MasterManager::Instance().MstMapDict;
    // A copy, because clear destroys the row that begin points to.
    MstMap row = maps.begin()->second;
    maps.clear();
    for (const int id : {1, 2}) {
        row.id = id;
        row.level_range = 10;
        // The number of levels before this map: 0 for map 1 and 10 for map 2, so level 7 of map 2
        // is the 17th.
        row.total_level = 10 * (id - 1);
        row.base_health_point = 1000 * id;
        row.health_point = 100;
        maps.add(id, row);
    }
}

}  // namespace

Battlefield::Battlefield() {
    useSmallMaps();
    startNewPlayer(*this).hero_array.clear();

    addBattleComponents(layouts());
    sceneLoader().load(1);
    // The layout has to be in place before OpenUI asks for it.
    assetOverlay.write("Prefabs/UI/UILobby.xml", "<Node/>");
    UIManager::addViewClasses({{"UILobbyView", attachView<BareLobby>}});
    UIManager::Instance().OpenUI("UILobby");
    battle().Init();
    DataManager::Instance().battle = &battle();
}

void Battlefield::run(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        battle().onUpdate(delta);
        runFrames(1, delta);
    }
}

// The condition is tested before a frame runs, so one that already holds takes 0 seconds. It is
// called once more at the end, so it must not change anything itself.
float Battlefield::runUntil(const std::function<bool()>& isDone, float delta) {
    float seconds = 0;
    for (; !isDone() && seconds < 60; seconds += delta) run(1, delta);
    EXPECT_TRUE(isDone());
    return seconds;
}

// Writes the player's fields directly, so a test can also enter a map that has no row, such as 3.
// The fields come first because resetMonster builds the monster from them.
void Battlefield::goTo(int mapId, int level, const BigInt& health) {
    player().choose_map_id = mapId;
    player().choose_map_level = level;
    player().now_health = health;
    battle().resetMonster();
}

MonsterObject& Battlefield::sendUnit(Vec2 place, const MonsterProperty& stats, int heroId) {
    return battle().createMonster(heroId, monster().position() + place, stats, 1);
}

MonsterObject& Battlefield::standUnit(Vec2 place, int health) {
    // The interval counts thousandths of a second, so this wind-up lasts 1000 seconds, far beyond
    // the 60 that runUntil waits.
    MonsterObject& unit = sendUnit(place, {.attack_interval = 1'000'000});
    unit.setMaxHealthPoint(health);
    unit.setHealthPoint(health);
    return unit;
}

void Battlefield::strike(int damage, bool showText) {
    monster().onDamage(damage, false, nullptr, showText);
}

std::vector<const Text*> Battlefield::floatingLabels() {
    std::vector<const Text*> labels;
    for (const auto& child : BattleModule::getBattlePanelTransform()->children())
        if (child->isActive()) labels.push_back(child->get<Text>());
    return labels;
}

std::vector<std::string> Battlefield::floatingTexts() {
    std::vector<std::string> texts;
    for (const Text* label : floatingLabels()) texts.push_back(label->text());
    return texts;
}

std::string Battlefield::pictureOf(const BattleElement& element) {
    const std::string& path = UIUtil::FindImage(*element.gameObject, "Img").sprite->path;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace wren
