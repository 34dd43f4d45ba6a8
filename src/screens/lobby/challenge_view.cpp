/*
 * Lists a card for each challenge and opens a panel for the one clicked. A card passes its id to
 * onClickItemBtn, which stores it in choose_challenge_id and fills the panel. The start button
 * reads that same id, and a successful start clears it and closes the window. Card and panel share
 * showStage for the picture, name and attempts.
 */
#include "screens/lobby/challenge_view.h"

#include "config/master_manager.h"
#include "config/string_manager.h"
#include "player/data_manager.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

void showStage(const MstChallenge& row, Image& picture, Text& name, Text& attempts) {
    picture.sprite = UIUtil::LoadSprite(row.path);
    name.setText(row.name);
    // A challenge without a record takes its count from a default one.
    attempts.setText(fmt::format("{0}/{1}", player().challenge_array.valueOr(row.id, {}).count, row.limit_count));
}

class ChallengeCell : public IdCell {
public:
    ChallengeCell(int id, UIChallengeView& mainView) : IdCell("ChallengeCell", id), mainView(mainView) {}

    void onRefresh() override {
        const MstChallenge* row = master().getChallenge(id);
        if (!row) return;
        showStage(*row, *Path, *Name, *Count);
        Name->color = CommonUtil::getColorByQuality(row->level);
    }

private:
    // The cell keeps a reference, so the view must outlive its cells.
    UIChallengeView& mainView;
    CellButton ClickBtn{this, "ClickBtn", [this] { mainView.onClickItemBtn(id); }};
    CellWidget<Image> Path{this, "Path"};
    CellWidget<Text> Count{this, "Count"};
    CellWidget<Text> Name{this, "Name"};
};

}  // namespace

void UIChallengeView::initChallengeList() {
    // The view is passed on as each cell's mainView, to receive its clicks.
    ChallengeGroup.resetFromKeys<ChallengeCell>(master().MstChallengeDict, *this);
}

void UIChallengeView::onClickItemBtn(int id) {
    const bool exists = master().getChallenge(id) != nullptr;
    ChallengeDetialPanel.setActive(exists);
    if (!exists) return;
    // The id must be stored before the refresh, which looks the row up by it.
    choose_challenge_id = id;
    onDetialPanelRefresh();
}

void UIChallengeView::onDetialPanelRefresh() {
    const MstChallenge* row = master().getChallenge(choose_challenge_id);
    if (!row) return;
    showStage(*row, Path, Name, Count);
    Level.setText(StringManager::GetChallengeLevelString(row->level));
    Level.color = CommonUtil::getColorByQuality(row->level);
    Desc.setText(row->reward_desc);
}

void UIChallengeView::onChallengeBtnClick() {
    // On a refusal the panel stays open with the same stage chosen.
    if (!player().startChallenge(choose_challenge_id)) return;
    choose_challenge_id = 0;
    ChallengeDetialPanel.setActive(false);
    toast("发起挑战");
    close();
}

}  // namespace wren
