/*
 * Registers the battle's two components with the layouts. MonoObjectProperty needs no builder of
 * its own, while MySpriteEffect is built by a function that reads its frames, rates and flags from
 * the attributes.
 */
#include "battle/battle_components.h"

#include "battle/battle_object.h"
#include "battle/my_sprite_effect.h"
#include "engine/layout/layouts.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

// The pictures <frames>_0, <frames>_1 and so on, <count> of them.
MySpriteEffect::Frames readFrames(Attributes& attributes, const std::string& prefix) {
    // The prefix chooses the attributes: "death_" reads death_frames and death_count. A count of 3
    // loads the stem with _0, _1 and _2; without a count the list is empty.
    const std::string stem(attributes.text(prefix + "frames"));
    const int count = attributes.integer(prefix + "count", 0);
    MySpriteEffect::Frames frames;
    for (int i = 0; i < count; ++i) frames.push_back(UIUtil::LoadSprite(stem + "_" + std::to_string(i)));
    return frames;
}

void buildSpriteEffect(Node& node, Attributes& attributes) {
    auto* renderer = node.get<Image>();
    // The effect is built on the Image of the same node, so that has to be there first.
    if (!renderer) attributes.fail("the element around it", "an Image");
    auto& effect = node.add<MySpriteEffect>(*renderer);
    effect.SpriteFrames = readFrames(attributes, "");
    // Without the attribute, the effect keeps its own default rate.
    effect.FPS = attributes.number("fps", effect.FPS);
    effect.DeathSpriteFrames = readFrames(attributes, "death_");
    effect.DeathFPS = attributes.number("death_fps", effect.DeathFPS);
    // Init comes after the frames and rates have been filled in.
    effect.Init(attributes.flag("loop", false));
    if (attributes.flag("plays", false)) effect.Rewind();
}

}  // namespace

void addBattleComponents(Layouts& layouts) {
    layouts.addComponent<MonoObjectProperty>("MonoObjectProperty");
    layouts.addComponent("MySpriteEffect", buildSpriteEffect);
}

}  // namespace wren
