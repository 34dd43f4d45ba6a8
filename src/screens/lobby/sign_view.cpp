/*
 * Draws one cell per sign-in day and lets the player claim the day that follows those already
 * claimed in this cycle. Every cell works out its own state from the player's running count and
 * today's flag, so the view does no more than build the list.
 */
#include "screens/lobby/sign_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "screens/lobby/button_states.h"

namespace wren {
namespace {

class SignCell : public ItemCell {
public:
    explicit SignCell(int id) : ItemCell("SignCell", id, "RewardName") {}

    void onRefresh() override {
        const MstSign* row = master().getSign(id);
        if (!row) return;
        Day->setText(fmt::format("第{0}天", id));
        if (!showFirstReward(row->rewardArray)) return;

        // The count runs on across cycles, and the remainder is the place in the current one. In a
        // cycle of 30, a count of 32 leaves days 1 and 2 claimed and day 3 next.
        const int claimedDays = player().sign_reward_count % PlyPlayer::SignCycleDays;
        const bool isClaimed = id <= claimedDays;
        // A positive flag holds the next day back.
        const bool isDue = id == claimedDays + 1 && player().sign_reward_flag <= 0;
        Mask->setActive(isClaimed);
        RewardBtn->node().setActive(isClaimed || isDue);
        if (isClaimed || isDue)
            showClaimState(*RewardBtn, claimState(isClaimed, isDue));
        else
            RewardBtn->setInteractable(false);
    }

private:
    BigInt paidCount(const BigInt& count) const override { return player().getSignRewardCount(count); }

    CellButton RewardBtn{this, "RewardBtn", [this] { refreshIf(player().signReward()); }};
    CellWidget<Node> Mask{this, "Mask"};
    CellWidget<Text> Day{this, "Day"};
};

}  // namespace

void UISignView::initSignList() {
    SignGroup.resetFromKeys<SignCell>(master().MstSignDict);
}

}  // namespace wren
