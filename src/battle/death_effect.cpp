/*
 * Shows a pooled puff at the given place and ends it after 0.3 seconds.
 */
#include "battle/death_effect.h"

#include "battle/my_sprite_effect.h"

namespace wren {

DeathEffect::DeathEffect(Node& parent, Vec3 bornPos) : BattleElement("Prefabs/Game/DeathEffect") {
    if (!takeFromPool(parent)) return;
    gameObject->setPosition(bornPos);
    // A pooled puff may have played before, so it starts over.
    if (MySpriteEffect* effect = MySpriteEffect::of(*gameObject)) effect->Rewind();
    isInit = true;
}

void DeathEffect::onUpdate(float delta) {
    if (isInit && lifeTimer.tick(delta)) onDeath();
}

}  // namespace wren
