/*
 * Shows the animals as companion cells, and above them the slots from which they fight. A cell's
 * wear button opens the popup through onWearBtnClick, which remembers the animal; a slot button
 * there passes that animal to PlyPlayer::animalWear and redraws popup and slots. Locks and worn
 * animals are read from the player at each redraw, so the view itself remembers only the chosen
 * id.
 */
#include "screens/growth/animal_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr CompanionFamily Animals{"Animal", &PlyPlayer::animalUpgrade, &PlyPlayer::animalUpgradeAll,
                                  &PlyPlayer::advanceAnimal, "消耗灵石 "};

// The slot opens once the map index reaches the requirement: with a requirement of 10, an index of
// 9 is locked and 10 is open.
bool isLocked(int pos) {
    return player().getMapIndex() < PlyPlayer::getAnimalPosRequire(pos);
}

// 0 for an empty or a locked slot.
int animalIdAt(int pos) {
    return isLocked(pos) ? 0 : player().animal_wear_array.valueOr(pos, {}).value;
}

PlyAnimal ownedAnimal(int id) {
    return player().animal_array.valueOr(id, {});
}

class AnimalCell : public RefinedCompanionCell {
public:
    // The base keeps the view as a CompanionView, so the button captures it as a UIAnimalView to
    // reach onWearBtnClick.
    AnimalCell(int id, UIAnimalView& mainView)
        : RefinedCompanionCell(id, mainView),
          WearBtn(this, "WearBtn", [&mainView, id] { mainView.onWearBtnClick(id); }) {}

    void onRefresh() override {
        const MstAnimal* row = master().getAnimal(id);
        if (!row) return;
        const PlyAnimal animal = ownedAnimal(id);

        show(*row, animal);
        Name->setText(fmt::format("等级 Lv{}", animal.level));
        Name2->setText(row->name);
        Name2->color = CommonUtil::getColorByQuality(row->quality);
        WearRate->setText("上阵效果：全体攻击提高 " + wornEffectPercent(*row, animal.level, animal.advance_level));
    }

private:
    CellWidget<Text> Name2{this, "Name2"};
    CellButton WearBtn;
};

}  // namespace

UIAnimalView::UIAnimalView(Node& node) : CompanionView(node, Animals) {}

void UIAnimalView::initList() {
    CompanionGroup.resetFromKeys<AnimalCell>(master().MstAnimalDict, *this);
}

void UIAnimalView::onRefresh() {
    showTotal(master().MstAnimalDict, player().animal_array);
    for (int pos = 1; pos <= SlotCount; ++pos) showWearPos(pos);
}

// Slots count from 1 and the vector from 0, so slot 1 is wearPositions[0].
void UIAnimalView::showWearPos(int pos) {
    const WearPos& slot = wearPositions[pos - 1];
    const int id = animalIdAt(pos);
    slot.LockTips.setText(fmt::format("{}关", PlyPlayer::getAnimalPosRequire(pos)));
    slot.LockTips.node().setActive(isLocked(pos));
    slot.Lock.node().setActive(isLocked(pos));
    slot.Quality.node().setActive(id > 0);
    slot.WearImg.node().setActive(id > 0);
    // An emptied slot would otherwise keep the texts of its last animal.
    if (id <= 0) {
        slot.WearName.setText("");
        slot.WearRate.setText("");
    } else if (const MstAnimal* row = master().getAnimal(id)) {
        const PlyAnimal animal = ownedAnimal(id);
        showFramed(slot.Quality, row->quality, slot.WearImg, master().getItemPath(id));
        slot.WearName.setText(nameWithLevel(*row, animal.level));
        slot.WearRate.setText(wornEffectPercent(*row, animal.level, animal.advance_level));
    }
}

void UIAnimalView::onWearBtnClick(int id) {
    // Must be set before a slot is picked, since onWearConfirmBtnClick reads it.
    choose_animal_id = id;
    WearAnimalDetialPanel.setActive(true);
    onDetialPanelRefresh();
}

void UIAnimalView::onDetialPanelRefresh() {
    for (int pos = 1; pos <= SlotCount; ++pos) showDetialPos(pos);
}

// A locked slot shows the locked text and hides its button; an open empty one has a blank name and
// a button; a filled one shows the animal's name and level.
void UIAnimalView::showDetialPos(int pos) {
    const int id = animalIdAt(pos);
    const MstAnimal* row = id > 0 ? master().getAnimal(id) : nullptr;
    const std::string wornName = row ? nameWithLevel(*row, ownedAnimal(id).level) : "";
    WearAnimalName[pos - 1]->setText(isLocked(pos) ? "未解锁" : wornName);
    WearBtn[pos - 1]->node().setActive(!isLocked(pos));
}

void UIAnimalView::onWearConfirmBtnClick(int pos) {
    // The popup stays open, so another slot can be picked for the same animal.
    player().animalWear(pos, choose_animal_id);
    onDetialPanelRefresh();
    onRefresh();
}

}  // namespace wren
