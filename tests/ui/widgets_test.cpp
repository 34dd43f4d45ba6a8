/*
 * Builds small widget trees from markup, feeds them pointer, wheel and keyboard input, and checks
 * the state the widgets reach. The fixture's helpers press, move and release the pointer with
 * frames run in between, because the widgets act on input when a frame runs. Other tests call
 * layOutText, resample or takeScreenshot directly and look at glyphs or single pixels. Input
 * positions have y running upward, while pixelAt counts rows from the top of the picture.
 */
#include <gmock/gmock.h>

#include "engine/screenshot.h"
#include "support/test_ui.h"
#include "ui/touch_controls.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using namespace testing;

struct Widgets : Test, TestUi {
    static Vec2 middleOf(const Node& node) {
        // The rectangle depends on the layout of the ancestors, which may not have run since the
        // tree was built or changed.
        arrangeAncestors(node);
        return node.worldRect().center();
    }

    // Moves in equal steps, one a frame: 300 over 10 frames is 30 a frame. The last step lands on
    // the end itself, so the release comes where the pointer already is.
    void drag(Vec2 from, Vec2 by, int frames = 10) {
        input().press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            input().move(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
            runFrames(1);
        }
        input().release(from + by);
        runFrames(1);
    }

    void click(const Node& node) { drag(middleOf(node), {}, 1); }

    static std::uint32_t pixelAt(const Pixels& picture, int x, int y) { return picture.argb[y * picture.width + x]; }
};

TEST_F(Widgets, AButtonClicksOnlyOnAReleaseOverItAndUnderNothing) {
    const WidgetFinder ui(
        *build(R"(<Node><Button name="Go"/><Image name="Cover" blocks="true" active="false"/></Node>)"));
    int clicks = 0;
    UIScaleButton& button = ui.button("Go", [&] { ++clicks; });

    click(button.node());
    EXPECT_EQ(clicks, 1);
    // The release comes 300 above the middle, off the button. This and the two clicks that follow,
    // on a disabled and on a covered button, must leave the count at 1.
    drag(middleOf(button.node()), {0, 300});
    button.setInteractable(false);
    click(button.node());
    button.setInteractable(true);
    ui.child("Cover").setActive(true);
    click(button.node());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonsThatPressEachOtherAreAnErrorAndNoCrash) {
    Node& pair = *build(R"(<Node><Button name="A" presses="B"/><Button name="B" presses="A"/></Node>)");
    // B presses A and A presses B again, so the chain has to stop there with one error instead of
    // recursing.
    click(*pair.find("B"));
    EXPECT_THAT(log.takeErrors(), ElementsAre("B ends up pressing itself"));
}

TEST_F(Widgets, AButtonRestoresItsScaleOnlyIfThePressChangedIt) {
    UIScaleButton& button = *build(R"(<Button scale="2"/>)")->get<UIScaleButton>();
    for (const bool interactableWhenPressed : {false, true}) {
        button.setInteractable(interactableWhenPressed);
        input().press(middleOf(button.node()));
        runFrames(1);
        EXPECT_FLOAT_EQ(button.node().localScale.x, interactableWhenPressed ? 2.2F : 2);
        // Flipping the state while the button is held separates the two cases. Pressed while
        // disabled, the scale stays 2 and the release must not shrink it; pressed while enabled,
        // it grows to 2.2 and must come back although the button is now disabled.
        button.setInteractable(!interactableWhenPressed);
        input().release(middleOf(button.node()));
        runFrames(1);
        EXPECT_EQ(button.node().localScale.x, 2);
    }
}

TEST_F(Widgets, AHeldButtonRepeatsAfterASecond) {
    UIScaleButton& button = *build("<Button/>")->get<UIScaleButton>();
    int repeats = 0;
    button.onPressed.add([&] { ++repeats; });
    input().press(middleOf(button.node()));
    runFrames(60);
    EXPECT_EQ(repeats, 0);
    // The first 60 frames of holding bring no repeat and the next 33 bring three, so both the
    // delay and the interval are pinned down.
    runFrames(33);
    EXPECT_EQ(repeats, 3);
}

TEST_F(Widgets, ADragScrollsInsteadOfClickingAndGlidesToTheEnd) {
    Node& list = *build(R"(<Scroll size="400 300" gap="0"><Repeat for="n" from="1" to="10">
                               <Button name="B{n}" size="* 100"/></Repeat></Scroll>)");
    const WidgetFinder ui(list);
    int clicks = 0;
    for (const char* name : {"B2", "B4"}) ui.button(name, [&] { ++clicks; });
    ScrollView& view = *list.get<ScrollView>();

    // B4 covers 300 to 400 from the top of the list, just below the window of 300, so a press on
    // its middle must not reach it.
    click(ui.child("B4"));
    drag(middleOf(ui.child("B2")), {0, 300});
    EXPECT_EQ(clicks, 0) << "the one is clipped, the other dragged";
    EXPECT_EQ(ui.child("B2").localScale.x, 1);
    EXPECT_LT(view.offset(), 350);
    // Ten buttons of 100 make 1000, less the window of 300, so 700 is the furthest offset. The
    // drag itself covers about 300 and the glide has to do the rest.
    runFrames(120);
    EXPECT_EQ(view.offset(), 700);

    input().wheel(middleOf(list), 100);
    runFrames(1);
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Widgets, AnInputFieldEditsAtTheCaretAndMasksPasswords) {
    InputField& field = *build(R"(<Input limit="6"/>)")->get<InputField>();
    // Typed before the field has the focus, so none of it may show up later.
    input().type("lost");
    click(field.node());
    input().type("ab\nd");
    input().key(EditKey::Left);
    // The newline is dropped, leaving abd with the caret before the d. The composition shows at
    // the caret and makes seven characters, so the limit of 6 does not hold it back.
    input().compose("xuan");
    runFrames(1);
    EXPECT_EQ(field.shownText(), "abxuand");

    input().type("玄");
    // The typed character takes the place of the composition. Backspace at the start does nothing,
    // Delete removes the a, and after End there is room for three of the six digits. The limit and
    // the mask count characters, not bytes.
    for (const EditKey key : {EditKey::Home, EditKey::Backspace, EditKey::Delete, EditKey::End}) input().key(key);
    input().type("123456");
    runFrames(1);
    EXPECT_EQ(field.text(), "b玄d123");
    field.setPassword(true);
    EXPECT_EQ(field.shownText(), "******");
}

TEST_F(Widgets, TextWrapsShrinksAndOwnsUpToOverflowing) {
    const TextStyle style{.fontSize = 40};
    // Three glyphs of about 40 fit into 125, and the comma would open the second line; the third
    // glyph has to go down with it. The colour tags make no glyphs, so five remain.
    const TextLayout wrapped = layOutText("一二三，<color=#FF0000>四</color>", style, {125, 200});
    ASSERT_THAT(wrapped.glyphs, SizeIs(5));
    EXPECT_EQ(wrapped.glyphs[2].offset.y, wrapped.glyphs[3].offset.y) << "no line starts with a comma";
    EXPECT_GT(wrapped.glyphs[2].offset.y, wrapped.glyphs[1].offset.y);
    EXPECT_EQ(wrapped.glyphs[4].color, (Color{1, 0, 0, 1}));

    // Five glyphs in a width of 170 leave 34 for each. In 100 they would need 20, which is smaller
    // than the shrinking goes, so the layout reports the overflow.
    const TextLayout shrunk = layOutText("一二三四五", style, {170, 50});
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_LE(shrunk.fontSize, 34);
    EXPECT_TRUE(layOutText("一二三四五", style, {100, 50}).overflows);
}

TEST_F(Widgets, DrawsFillsClipsAndTextWhereTheyBelong) {
    build(R"(<Image solid="#000000">
               <Image at="top-left" size="100" solid="#FF0000" fill="0.5"/>
               <Node at="top-right" size="100"><Clip/><Image size="400" solid="#00FF00"/></Node>
               <Text size="400" text="国" font="300" color="#0000FF"/>
             </Image>)");
    const Pixels picture = takeScreenshot(engine().scene());
    // Row 99 is the last one inside the squares of 100. Half a fill ends after column 49, and the
    // clip at the right begins at column 980 of 1080.
    EXPECT_EQ(pixelAt(picture, 49, 99), 0xFFFF0000);
    EXPECT_EQ(pixelAt(picture, 50, 99), 0xFF000000);
    EXPECT_EQ(pixelAt(picture, 980, 99), 0xFF00FF00);
    EXPECT_EQ(pixelAt(picture, 979, 99), 0xFF000000);
    EXPECT_GT(std::ranges::count(picture.argb, 0xFF0000FF), 10000);
}

TEST_F(Widgets, ANineSliceKeepsItsBorderThroughTintAndFlip) {
    Pixels source(3, 3);
    // Only the left column is white. The flip moves it to the right, and the tint turns it red
    // while black stays black.
    for (size_t i = 0; i < 9; ++i) source.argb[i] = i % 3 == 0 ? 0xFFFFFFFF : 0xFF000000;
    const Pixels stretched = resample(source, 30, 3, 2, {1, 0, 0, 1}, {.slice = 1, .flipX = true});
    // The border takes the last two columns of 30. Plain stretching would make it ten wide, and
    // column 27 would be red too.
    EXPECT_EQ(pixelAt(stretched, 28, 1), 0xFFFF0000);
    EXPECT_EQ(pixelAt(stretched, 27, 1), 0xFF000000);
}

TEST_F(Widgets, ASliderAndADragHandleFollowThePointer) {
    const WidgetFinder ui(*build(R"(<Node><Bar name="Bar" size="400 32" interactable="true"/>
                                          <Image name="Handle" pos="0 300" size="100" blocks="true"><UIDrag/></Image></Node>)"));
    drag({540, 960}, {100, 0});
    // The bar is centred on 540 and runs from 340 to 740, so the pointer at 640 stands at 300 of
    // 400.
    EXPECT_FLOAT_EQ(ui.slider("Bar").value(), 0.75F);
    drag({550, 1270}, {100, 50});
    // The handle starts at 540, 1260 and is gripped 10 off its middle both ways. It keeps that
    // distance and moves by the drag alone.
    EXPECT_EQ(ui.child("Handle").position(), Vec3(640, 1310, 0));
}

TEST_F(Widgets, AFollowingJoystickDragsItsBaseAlong) {
    Node& pad = *build(R"(<Image blocks="true"><Image name="Base" size="200"><Image name="Thumb" size="50"/></Image>
                            <MyJoystickCtrl type="FollowMove" background="Base" thumb="Base/Thumb"/></Image>)");
    input().press({300, 300});
    input().move({500, 300});
    runFrames(1);
    // The base has a radius of 100 and trails the pointer by that much, yet the reported distance
    // is the full 200 from where the press began.
    EXPECT_EQ(pad.find("Base")->position(), Vec3(400, 300, 0));
    EXPECT_EQ(pad.get<MyJoystickCtrl>()->GetDirAndDist(), (Vec2{200, 0}));

    input().release({500, 300});
    input().axes = {0, -1};
    runFrames(1);
    EXPECT_FALSE(pad.find("Base")->isActive());
    EXPECT_EQ(pad.get<MyJoystickCtrl>()->GetDir(), (Vec2{0, -1}));
}

}  // namespace
}  // namespace wren
