/*
 * Gives each element its id from the battle module, and its scene object either from the pool or
 * straight from the layout. Clear hands the object to the pool under the same path in both cases,
 * then empties the handle, so a second Clear does nothing.
 */
#include "battle/battle_element.h"

#include "battle/battle_module.h"
#include "engine/layout/layouts.h"
#include "ui/object_pool_manager.h"

namespace wren {

BattleElement::BattleElement(std::string path) : id(battle().generateElementId()), path_(std::move(path)) {}

void BattleElement::Clear() {
    if (gameObject) ObjectPoolManager::Instance().recycleGameObject(path_, *gameObject);
    gameObject = {};
}

bool BattleElement::takeFromPool(Node& parent) {
    gameObject = ObjectPoolManager::Instance().getGameObject(path_);
    if (!gameObject) return false;
    gameObject->setParent(&parent);
    return true;
}

bool BattleElement::instantiate(Node& parent) {
    if (!path_.empty()) gameObject = layouts().instantiate(path_, &parent);
    return static_cast<bool>(gameObject);
}

}  // namespace wren
