// Floating texts, puffs and the flipping of frames.
#include "battle/battlefield.h"
#include "battle/my_sprite_effect.h"
#include "engine/input.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Effects = Battlefield;

TEST_F(Effects, ANumberRisesFromTheMonsterAndTakesNoPress) {
    // The second argument marks a critical strike, which is what gives the large orange label.
    monster().onDamage(12345, true, nullptr, true);
    const Text& label = *floatingLabels().at(0);
    EXPECT_EQ(label.text(), "12.35K");
    EXPECT_EQ(label.color.toHex(), "FFB300FF");
    EXPECT_EQ(label.style.fontSize, 50);
    EXPECT_EQ(label.node().position(), Vec3(540, 1260, 0));
    // The label covers this point but must not catch a press meant for what lies beneath it.
    EXPECT_EQ(Input::nodeAt({540, 1260}), nullptr);

    // In 1.5 seconds the label climbs from 1260 to 1710, which is 300 units a second. It is still
    // there at that moment and goes with the next frame.
    run(6, 0.25F);
    EXPECT_EQ(label.node().position().y, 1710);
    run(1);
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

TEST_F(Effects, ANumberOverAUnitWaitsForItsDelay) {
    MonsterObject& unit = standUnit({});
    // The delay is drawn in hundredths of a second, so 24 means 0.24.
    random->rolls = {24};
    // For a unit, false as the last argument puts the number off by the drawn delay. For the great
    // monster it leaves the number out.
    unit.onDamage(7, false, nullptr, false);

    EXPECT_NEAR(runUntil([] { return !floatingTexts().empty(); }), 0.24, 1.5 * Frame);
    EXPECT_THAT(floatingTexts(), ElementsAre("7"));
    EXPECT_NEAR(runUntil([] { return floatingTexts().empty(); }), 0.4, 2.5 * Frame);
}

TEST_F(Effects, NumbersOutliveALobbyThatCloses) {
    strike(1);
    standUnit({}).onDamage(1, false, nullptr, true);
    UIManager::Instance().CloseUI("UILobby");
    runUntil([] { return battle().textArray.empty(); });
}

TEST_F(Effects, APuffFromThePoolStartsAtItsFirstFrame) {
    // Several rounds, so that effects which have already played are used again. The 20 frames of a
    // round outlast a puff, which keeps the newest one at index 0, and a reused one must not begin
    // with the picture it ended on.
    for (int i = 0; i < 11; ++i) {
        standUnit({}).onDeath();
        EXPECT_EQ(pictureOf(*battle().deathEffectArray.at(0)), "puff_0");
        run(10);
        EXPECT_NE(pictureOf(*battle().deathEffectArray.at(0)), "puff_0");
        run(10);
    }
}

TEST_F(Effects, FramesFlipForwardBackwardAndIntoTheEnd) {
    Node& node = *build(R"(<Image sprite="Images/effect/ice_5"><MySpriteEffect frames="Images/effect/ice" count="3"
                             death_frames="Images/effect/puff" death_count="2"/></Image>)");
    auto& effect = *node.get<MySpriteEffect>();
    // The last digit of the picture's name after each frame.
    const auto watch = [&](int frames, float delta = 0.25F) {
        std::string shown;
        for (int i = 0; i < frames; ++i) {
            runFrames(1, delta);
            shown += node.get<Image>()->sprite->path.back();
        }
        return shown;
    };

    effect.Play();
    // A flip needs more than 0.2 and at most 0.25 seconds, so it falls on every second frame here.
    // Time left over is dropped, or else the third frame would already show 2. The first flip goes
    // to picture 1, and without a loop the effect stops at the last one.
    EXPECT_EQ(watch(8, 0.2F), "51122222");
    EXPECT_FALSE(effect.IsPlaying);

    effect.Init(true);
    effect.Rewind();
    // With the loop on, 2 is followed by 0.
    EXPECT_EQ(watch(4), "1201");
    effect.PlayReverse();
    // Goes on backward from the 1 on show, and 0 is followed by 2.
    EXPECT_EQ(watch(3), "021");
    effect.Pause();
    EXPECT_EQ(watch(1), "1");
    effect.Stop();
    effect.Resume();
    EXPECT_EQ(watch(1), "2");

    effect.PlayDeath();
    // The death frames run to their end and stay there, although the loop is still on.
    EXPECT_EQ(watch(3), "111");
    EXPECT_EQ(node.get<Image>()->sprite->path, "Images/effect/puff_1");
}

}  // namespace
}  // namespace wren
