/*
 * Feeds small XML texts to the layout builder and checks the nodes that come out, their places
 * after arranging, and the error lines for faulty input. The fixture is itself a test engine, so
 * each test starts with a new scene and log.
 */
#include <gmock/gmock.h>

#include "support/test_ui.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using namespace testing;

struct Layout : Test, TestUi {};

TEST_F(Layout, ExpandsTemplatesAndStylesAndSkipsUnnamedLevels) {
    // The text's own font of 40 must win over the style's 50, while the colour still comes from
    // the style. The extra node lands in the card's slot.
    Node& root = *build(R"(<Node>
        <Style id="loud" font="50" color="#FF0000"/>
        <Template id="Card" label="none"><Node size="100"><Row><Text name="Label" text="{label}" style="loud" font="40"/><Slot/></Row></Node></Template>
        <Repeat for="n" from="1" to="2"><Card name="Card{n}" label="第{n}"><Node name="Extra"/></Card></Repeat>
      </Node>)");
    // The path leaves out the unnamed node and row between card and label.
    const Text& label = UIUtil::FindText(root, "Card2/Label");
    EXPECT_EQ(label.text(), "第2");
    EXPECT_EQ(label.style.fontSize, 40);
    EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(root.find("Card1/Extra"));
}

TEST_F(Layout, ARowSharesItsSpareRoomAndClosesUpOverHiddenChildren) {
    Node& row = *build(R"(<Row at="bottom-left" size="500 100" gap="10">
        <Node name="A" size="100 20" at="top"/><Node name="B" size="50"/><Node name="C"/></Row>)");
    arrangeTree(row);
    // A is 20 high at the top of a row of 100, so its lower edge is at 80.
    EXPECT_EQ(row.find("A")->worldRect().min, (Vec2{0, 80}));
    // A, B and two gaps come before C: 100 + 10 + 50 + 10 = 170.
    EXPECT_EQ(row.find("C")->worldRect().min, (Vec2{170, 0}));
    row.find("B")->setActive(false);
    arrangeTree(row);
    // With B hidden its gap goes too, and C gets 500 - 100 - 10 = 390.
    EXPECT_EQ(row.find("C")->size(), (Vec2{390, 100}));
}

TEST_F(Layout, AFaultIsOneLineWithItsFileAndLineAndBuildsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Picture/>", "unknown element Picture"},
        {R"(<Button name="B" colour="#FFFFFF"/>)", "unknown attribute \"colour\""},
        {R"(<Text style="shouting"/>)", "unknown style \"shouting\""},
        {R"(<Text size="10 nan"/>)", "must be a number"},
        {R"(<List name="L" columns="0"/>)", "at least 1"},
        {R"(<Template id="Loop"><Loop/></Template><Loop/>)", "nested too deeply"},
        {"<Text></Node>", "mismatch"},
    };
    for (const auto& [element, complaint] : cases) {
        const size_t nodes = engine().scene().liveNodes();
        // The element stands on the second line of the text, hence the 2 in the pattern below.
        EXPECT_FALSE(build(std::string("<Node>\n") + element + "\n</Node>"));
        EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(ContainsRegex("^Test[0-9]+.xml:2: "), HasSubstr(complaint))));
        // Nodes of the abandoned build may need a frame to go, so they are counted after it.
        runFrames(1);
        EXPECT_EQ(engine().scene().liveNodes(), nodes);
    }
}

TEST_F(Layout, AMissingSpriteIsLoggedOnce) {
    EXPECT_TRUE(build(R"(<Node><Image sprite="Images/none"/><Image sprite="Images/none"/></Node>)"));
    EXPECT_THAT(log.takeErrors(), ElementsAre("missing sprite Images/none"));
}

}  // namespace
}  // namespace wren
