/*
 * Shows what the heroes have gathered while idle and what it is worth in diamonds. The list of
 * heroes is built once, on the first frame, while onRefresh reads the amounts from the player
 * again each time. One button harvests at rate 1 on the spot; the other only starts an advert.
 */
#include "screens/lobby/map_reward_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/player_module.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

class MapRewardCell : public IdCell {
public:
    explicit MapRewardCell(int id) : IdCell("MapRewardCell", id) {}

    void onRefresh() override {
        const MstHero* row = master().getHero(id);
        if (!row) return;
        Img->sprite = UIUtil::LoadSprite(row->path);
        Name->setText(row->name);
        // The level of the hero is shown as its yield per ten minutes.
        Level->setText(fmt::format("{0}/10分钟", player().hero_array.valueOr(id, {}).level));
    }

private:
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> Level{this, "Level"};
};

// Each label passes its own rate, 1 or AdvertHookRewardRate.
std::string harvestText(int rewardRate) {
    return fmt::format("可收获{0}钻石", FormatNumber(player().getHookDiamonds(rewardRate)));
}

}  // namespace

void UIMapRewardView::onFirstFrame() {
    onRefresh();
    initMapRewardList();
}

void UIMapRewardView::initMapRewardList() {
    MapRewardGroup.resetFromKeys<MapRewardCell>(player().hero_array);
}

void UIMapRewardView::onRefresh() {
    const PlyPlayer& me = player();
    // A hook_time of 0 leaves the countdown blank. The period is added in 64 bits, so that the sum
    // cannot overflow a narrower type.
    RewardTime.setText(me.hook_time == 0 ? "" : FormatTimeUntil(std::int64_t{me.hook_time} + PlyPlayer::HookPeriod));
    TotalChip.setText(FormatNumber(me.hook_reward_count));
    RewardDiamond.setText(harvestText(1));
    AdvertiseRewardDiamond.setText(harvestText(PlyPlayer::AdvertHookRewardRate));
    ChipEffect.setText(FormatNumber(me.getHookPoints(1)) + "/10分钟");
}

void UIMapRewardView::onGetRewardBtnClick() {
    player().getHookReward(1);
    onRefresh();
}

void UIMapRewardView::onWatchAdvertiseBtnClick() {
    // Checked before the advert starts, so that nobody watches one for less than a whole diamond.
    if (player().hook_reward_count < PlyPlayer::HookPointsPerDiamond) return toast("不足1钻石无法收获");
    PlayerModule::PlayAd(AdType::hook_reward, false);
}

}  // namespace wren
