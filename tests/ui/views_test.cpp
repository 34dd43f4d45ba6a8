/*
 * Tries the window manager, lists, toasts, object pool and scene curtain on small layouts and a
 * table of three windows. The fixture writes those into the overlay and then loads the tables
 * again. Times are stepped by hand in quarters or thirds of a second or so, which lets a test say
 * on which frame something happens. Sizes are read after arranging the tree.
 */
#include <gmock/gmock.h>

#include "config/master_manager.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "support/tables.h"
#include "support/test_ui.h"
#include "ui/notice_manager.h"
#include "ui/object_pool_manager.h"
#include "ui/scene_effects.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {
namespace {

using namespace testing;

// Counts the ticks of its window's timer, so that a test can read how many came.
struct CountingView : UIWindowView {
    using UIWindowView::UIWindowView;
    int seconds = 0;
    void onUpdateSecond() override { ++seconds; }
};

// A cell that shows its id on a button. A click runs the callback and then refreshes the cell, so
// the cell must still be alive after the callback. A cell made without a callback must not be
// clicked, as calling an empty std::function throws.
struct NumberCell : IdCell {
    NumberCell(int id, std::function<void()> onClick = {}) : IdCell("NumberCell", id), onClick(std::move(onClick)) {}
    std::function<void()> onClick;
    CellButton Root{this, "", [this] {
                        onClick();
                        onRefresh();
                    }};
    void onRefresh() override { Root->setString(std::to_string(id)); }
};

struct Views : Test, TestUi {
    Views() {
        assetOverlay.write("Good.xml", "<Window/>");
        assetOverlay.write("Bare.xml", "<Node/>");
        assetOverlay.write("Prefabs/UI/WrapGroup/NumberCell.xml", "<Button/>");
        replaceTable(*this, "GameUIConfig", R"([
            {"name": "Good", "layer": "NormalLayer", "view": "Counting", "prefab_path": "Good"},
            {"name": "Bare", "layer": "NormalLayer", "view": "Counting", "prefab_path": "Bare"},
            {"name": "Lost", "layer": "BackgroundLayer", "view": "Counting", "prefab_path": "Good"}])");
        // The base has already loaded the shipped tables. The window table written above counts
        // from this second call on.
        MasterManager::Instance().Init();
        UIManager::addViewClasses({{"Counting", attachView<CountingView>}});
    }

    UIManager& ui = UIManager::Instance();
    // Gives null while the window is closed, which the tests use to see that it is gone.
    CountingView* good() const { return static_cast<CountingView*>(ui.getUIView("Good")); }
};

TEST_F(Views, WhatCannotOpenOrCloseIsLoggedAndChangesNothing) {
    // One key for each outcome: opened, already open, a layout without the needed button, an
    // unknown layer and an unknown name.
    for (const char* key : {"Good", "Good", "Bare", "Lost", "None"}) ui.OpenUI(key);
    ui.CloseUI("None");
    // The notice window is open from the setup, so one new key is all that was added.
    EXPECT_THAT(ui.openKeys(), ElementsAre("UINotice", "Good"));
    EXPECT_THAT(ui.GetLayer("NormalLayer")->children(), SizeIs(1));
    // Just the bare layout gives an error line. The other refusals are found by text among all
    // lines.
    EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("Bare"), HasSubstr("ContentRoot/MaskBtn"))));
    for (const char* line :
         {"already open ui Good", "layer is nil Lost layer:BackgroundLayer", "uiName nil None", "no  ui None"})
        EXPECT_EQ(log.count(line), 1) << line;
}

TEST_F(Views, EachOpeningHasItsOwnTimerWhichDropsItsExcess) {
    ui.OpenUI("Good");
    // The fourth frame reaches 1.2 seconds and ticks. The 0.2 left over is dropped, so the three
    // frames after it reach 0.9 and give no second tick.
    runFrames(7, 0.3F);
    EXPECT_EQ(good()->seconds, 1);

    UIUtil::FindButton(good()->node(), "ContentRoot/CloseBtn").click();
    EXPECT_FALSE(good());
    ui.OpenUI("Good");
    // Three frames make 0.9 seconds. Had the 0.9 of the closed window carried over, the first of
    // them would have ticked.
    runFrames(3, 0.3F);
    EXPECT_EQ(good()->seconds, 0);
}

TEST_F(Views, AListSortsItsCellsAndSizesItsContent) {
    const std::map<int, int> ids{{7, 0}, {3, 0}, {5, 0}, {1, 0}};
    for (const auto& [horizontal, size] : {std::pair{"true", Vec2{425, 80}}, {"false", {145, 360}}}) {
        Node& root = *build(
            fmt::format(R"(<Node><List name="L" cell="100 80" gap="10 0" horizontal="{}"/></Node>)", horizontal));
        UIWrapGroup group(root, "L/LView/LContent");
        group.resetSorted({std::make_shared<NumberCell>(9), std::make_shared<NumberCell>(2)});
        EXPECT_EQ(group.cells().front()->gameObject->getInChildren<Text>()->text(), "2");
        // The cells come from the map's keys, and they replace the two from before: four children,
        // not six.
        group.resetFromKeys<NumberCell>(ids);
        EXPECT_THAT(root.find("L/LView/LContent")->children(), SizeIs(4));
        EXPECT_EQ(root.find("L/LView/LContent")->size(), size);
    }
}

TEST_F(Views, AListShowsItsHintOnlyInSpareRoomAndItsThumbOnlyForCellsOutOfView) {
    // The list is 400 high and its cells are 100 each. Two cells leave 200, enough for the hint of
    // 150; three leave 100, too little. Four fit exactly and need no thumb, and five overflow. An
    // empty list shows no hint, for all its room.
    Node& root = *build(R"(<Node><List name="L" size="200 400" cell="* 100" gap="0">
        <Node><SpareRoom/><Node name="Hint" size="150"/></Node></List></Node>)");
    UIWrapGroup group(root, "L/LView/LContent");
    const Node& thumb = *root.getInChildren<ScrollThumb>()->node().children().front();
    for (const auto& [count, hasHint, hasThumb] :
         {std::tuple{0, false, false}, {2, true, false}, {3, false, false}, {4, false, false}, {5, false, true}}) {
        CellList cells;
        for (int id = 0; id < count; ++id) cells.push_back(std::make_shared<NumberCell>(id));
        group.reset(std::move(cells));
        arrangeTree(root);
        EXPECT_EQ(root.find("L/Hint")->isActive(), hasHint) << count;
        EXPECT_EQ(thumb.isActive(), hasThumb) << count;
    }
}

TEST_F(Views, APlateFollowsTheWidthOfItsWords) {
    Node& root = *build(R"(<Node><Node name="Plate"><TextPlate margin="10"/></Node><Text font="40"/></Node>)");
    // Four characters of 40 and a margin of 10 on both sides make 180; two characters make 100.
    for (const auto& [words, width] : {std::pair{"材料不足", 180}, {"不足", 100}}) {
        root.getInChildren<Text>()->setText(words);
        arrangeTree(root);
        EXPECT_NEAR(root.find("Plate")->size().x, width, 1);
    }
}

TEST_F(Views, ACellOutlivesTheListThatItsOwnButtonRebuilds) {
    UIWrapGroup group(*build(R"(<Node><List name="L"/></Node>)"), "L/LView/LContent");
    // The callback empties the list that owns the cell while the cell's own click is still
    // running.
    group.reset({std::make_shared<NumberCell>(1, [&] { group.reset({}); })});
    // A weak pointer watches the cell without keeping it alive.
    const std::weak_ptr cell = group.cells().front();
    group.cells().front()->gameObject->get<Button>()->click();
    // The click has returned and the list is empty, yet the cell lives on until the next frame.
    EXPECT_FALSE(cell.expired());
    runFrames(1);
    EXPECT_TRUE(cell.expired());
}

TEST_F(Views, ToastsComeHalfASecondApartAndClearingKeepsTheQueue) {
    NoticeManager& notices = NoticeManager::Instance();
    notices.addGainItemMessage(6001, 5);
    for (int i = 0; i < 4; ++i) notices.addGainItemMessage(6000, 5);
    // Five gains were added but four texts arrive, all for 6000: the gain of 6001 raises no toast.
    EXPECT_THAT(takeToasts(), AllOf(SizeIs(4), Each("获得 " + master().getItemNameWithColor(6000) + "x5")));
    notices.addSpecialMessage("special");
    const Node& panel = *notices.noticeView->node().find("ContentRoot/NoticePanel");
    EXPECT_EQ(panel.children().front()->localPosition().y, 670);

    // Six frames make 1.5 seconds, time for three toasts at half a second each. The fourth gain is
    // still waiting.
    runFrames(6, 0.25F);
    EXPECT_EQ(notices.noticeView->getNoticeCount(), 3);
    notices.clearAll();
    EXPECT_THAT(panel.children(), IsEmpty());
    // Half a second after the clearing the waiting toast appears, which shows that the queue was
    // kept.
    runFrames(2, 0.25F);
    EXPECT_EQ(notices.noticeView->getNoticeCount(), 1);
    runFrames(8, 0.25F);
    EXPECT_THAT(panel.children(), IsEmpty());
}

TEST_F(Views, ThePoolGrowsByTensAndReusesTheOldestFirst) {
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    const size_t before = layouts().copiesMade();
    Node* first = pool.getGameObject("Bare");
    // With the first, this takes ten objects, all that the first request made.
    for (int i = 1; i < 10; ++i) pool.getGameObject("Bare");
    pool.recycleGameObject("Bare", *first);
    EXPECT_FALSE(first->isActive());
    // The returned object is handed out again, so the number of copies stays at ten.
    EXPECT_EQ(pool.getGameObject("Bare"), first);
    EXPECT_EQ(layouts().copiesMade(), before + 10);
    // Nothing is free by now, so this request makes another ten and the count reaches twenty.
    EXPECT_TRUE(pool.getGameObject("Bare")->isActive());
    EXPECT_EQ(layouts().copiesMade(), before + 20);
    EXPECT_FALSE(pool.getGameObject("Missing"));
}

TEST_F(Views, TheCurtainClosesHoldsAndIsParkedAgain) {
    Node& curtain = *build(R"(<Node><Node name="T"/><Node name="B"/>
        <ChangeSceneAnim top="T" bottom="B" topStart="900" topSpeed="400" anim_interval="1" end_interval="0.5"/></Node>)");
    runFrames(1);
    curtain.get<ChangeSceneAnim>()->startAnim(1);
    // The top falls from 900 at 400 a second for 1 second, to 500. After 1.25 seconds it still
    // stands there; without the stop it would be at 400.
    runFrames(5, 0.25F);
    EXPECT_EQ(curtain.find("T")->localPosition().y, 500);
    // This frame reaches 1.5 seconds, the 1 of movement and the 0.5 of holding, and the curtain is
    // put away.
    runFrames(1, 0.25F);
    EXPECT_EQ(curtain.localPosition(), ChangeSceneAnim::hidePos);
}

}  // namespace
}  // namespace wren
