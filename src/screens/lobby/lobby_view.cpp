/*
 * Runs the lobby screen: it wires the panel buttons, repaints the counters and shows what a
 * recruit has drawn. onCreate binds buttons and hides the optional widgets, and onFirstFrame
 * subscribes to the refresh event and paints for the first time. Later repaints come from that
 * event, from onUpdateSecond or from a handler here that has just changed player data. onRefresh
 * reads from DataManager and the player each time and keeps no copy of the values.
 * lotteryRewardArray carries the drawn items from onHeroRecruitBtnClick to showLotteryReward.
 */
#include "screens/lobby/lobby_view.h"

#include "config/master_manager.h"
#include "core/game_event.h"
#include "platform/machine.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "player/tap_reward_flag.h"
#include "ui/audio_manager.h"
#include "ui/ui_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

constexpr int RecruitGroup = 1;
// Lower than the last reward that can be claimed.
constexpr int LastFlaggedPassReward = 3000;

// The button Open<Name>Btn of a panel opens the view UI<Name>.
void bindSystemButtons(const WidgetFinder& panel, std::initializer_list<std::string> names) {
    // The closure owns its key, because the strings of the list are gone once binding ends. "Hero"
    // binds OpenHeroBtn and opens UIHero.
    for (const std::string& name : names)
        panel.button("Open" + name + "Btn", [key = "UI" + name] { UILobbyView::onOpenSystemBtnClick(key); });
}

// The buff raises only the figure on screen: battle_point itself stays as it is, so the display
// falls back by itself at the first refresh after the buff ends.
BigInt shownBattlePoint(const PlyPlayer& owner) {
    if (!owner.isEnergyBuffActive()) return owner.battle_point;
    const BigInt coinRate = energyBuffCoinRate(owner.getArtifactValue(ArtifactType::energy_buff));
    return EnhanceMult(owner.battle_point, bonusFactor(coinRate));
}

// The key of a row serves both as the key of the owned piece and as the id of the item spent on
// it. A piece that is not owned counts as level 0, so its first upgrade is tested too. Without a
// row for the next level there is nothing to upgrade to, and the piece is passed over.
bool canUpgradeAny(const auto& rows, const auto& owned) {
    return std::ranges::any_of(rows, [&](const auto& row) {
        const auto* piece = owned.find(row.first);
        const MstChipUpgrade* next = master().getChipUpgrade(oneMore(piece ? piece->level : 0));
        return next && player().getItemCount(row.first) >= next->need_chip_count;
    });
}

}  // namespace

void UILobbyView::onCreate() {
    bindSystemButtons(TopPanel, {"Gm", "TapReward", "ActiveCode", "PassMapReward", "Energy", "Advertise", "Sign",
                                 "MonsterRecord", "HeroAdvance"});
    bindSystemButtons(BottomPanel, {"Hero", "AncientWeapon", "Animal", "Artifact", "Lottery", "MapReward"});
    expose("onOpenSystemBtnClick", onOpenSystemBtnClick);
    // The exposed callback receives a string that this handler has no use for, so the lambda drops
    // it.
    expose("onAutoRefreshBossBtnClick", [this](const std::string&) { onAutoRefreshBossBtnClick(); });

    // Hidden until the player data has been looked at: onRefresh then decides on the buttons, and
    // onCheckRedFlag on the flags it covers.
    for (Node* widget : {&OpenGmBtn, &OpenQQBtn, &OpenTapRewardBtn, &OpenActiveCodeBtn, &SignRedFlag, &TapRewardRedFlag,
                         &PassMapRewardRedFlag, &AncientWeaponRedFlag, &AnimalRedFlag, &ArtifactRedFlag,
                         &MapRewardRedFlag, &RewardPanel})
        widget->setActive(false);
}

void UILobbyView::onFirstFrame() {
    // The view is passed as the owner of the listener, which is what onDestroy later removes it
    // by.
    events().AddListener(GameEvent::OnUILobbyRefresh, *this, [this] { onRefresh(); });
    onRefresh();
    // Any music_open_state other than 0 means that the music is off.
    if (player().music_open_state != 0)
        AudioManager::Instance().CloseBGM();
    else
        AudioManager::Instance().OpenBGM();
    player().getOfflineReward();
}

void UILobbyView::onFrame(float delta) {
    UIBaseView::onFrame(delta);
    // There may be no map at the moment of the press, hence the check.
    if (input().wasPressed() && battle().map) battle().map->createMonster();
}

// The flags are worked out here and not in onRefresh, so they first appear on the first tick and
// may lag behind a change until the next one.
void UILobbyView::onUpdateSecond() {
    onRefresh();
    onCheckRedFlag();
}

void UILobbyView::onDestroy() {
    // The listener captures this view, so it must not outlive it.
    events().RemoveListener(GameEvent::OnUILobbyRefresh, *this);
}

void UILobbyView::onRefresh() {
    const DataManager& data = DataManager::Instance();
    const PlyPlayer& owner = player();
    OpenQQBtn.setActive(data.isQQOpen());
    // Three conditions must hold together: the feature is open, the chosen map has reached
    // tap_score_map_id, and the reward has not been claimed.
    OpenTapRewardBtn.setActive(data.isTapScoreOpen() && owner.choose_map_id >= data.gameInfo.tap_score_map_id &&
                               owner.tap_reward_flag != TapRewardFlag::claimed);
    OpenActiveCodeBtn.setActive(true);

    PlayerCoin.setText(FormatNumber(owner.coin));
    PlayerDiamond.setText(FormatNumber(owner.diamond));
    RecruitItemCount.setText("剩余召唤石 " + owner.getItemCount(PlyPlayer::RecruitItemId).toString());
    PlayerBattlePoint.setText(FormatNumber(shownBattlePoint(owner)) + "/S");
    MapLevel.setText("圣光军 " + std::to_string(owner.getMapIndex()));
}

void UILobbyView::onCheckRedFlag() {
    const PlyPlayer& owner = player();
    const int nextPassReward = oneMore(owner.pass_map_reward_id);
    SignRedFlag.setActive(owner.sign_reward_flag < 1);
    // The comparison with the map index is strict: if the next reward is 5, the flag shows from
    // map index 6 on. Once reward 3000 is claimed the next one is past the limit, and the flag
    // stays off.
    PassMapRewardRedFlag.setActive(nextPassReward <= LastFlaggedPassReward && nextPassReward < owner.getMapIndex());
    AncientWeaponRedFlag.setActive(canUpgradeAny(master().MstAncientWeaponDict, owner.ancient_weapon_array));
    AnimalRedFlag.setActive(canUpgradeAny(master().MstAnimalDict, owner.animal_array));
    ArtifactRedFlag.setActive(canUpgradeAny(master().MstArtifactDict, owner.artifact_array));
}

void UILobbyView::onOpenSystemBtnClick(const std::string& path) {
    // UIGm is the one name that needs a condition, isGm(); other names go straight to UIManager.
    if (path != "UIGm" || DataManager::Instance().isGm()) UIManager::Instance().OpenUI(path);
}

void UILobbyView::onOpenQQBtnClick() {
    const DataManager& data = DataManager::Instance();
    // Asked again at the click, since the button shows the state of the last refresh.
    if (data.isQQOpen()) engine().machine().openUrl(data.getQQUrl());
}

void UILobbyView::onHeroRecruitBtnClick(int count) {
    // Cleared before the draw, so that the panel shows this recruit alone. A refused recruit
    // returns before the panel is opened.
    lotteryRewardArray.clear();
    if (!player().beginHeroRecruit(RecruitGroup, count, lotteryRewardArray)) return;
    onRefresh();
    showLotteryReward();
}

void UILobbyView::showLotteryReward() {
    RewardPanel.setActive(true);
    // The loop runs over the cards, not the rewards: a single draw shows the first card and hides
    // the other nine, and rewards beyond the last card are not shown.
    for (size_t i = 0; i < recruitCells.size(); ++i) {
        const bool isDrawn = i < lotteryRewardArray.size();
        recruitCells[i].HeroRecruitBg.node().setActive(isDrawn);
        if (isDrawn) recruitCells[i].show(lotteryRewardArray[i]);
    }
}

void UILobbyView::onAutoRefreshBossBtnClick() {
    // Any value other than 1 turns into 1. The field is changed before the save is broadcast, so
    // that listeners find the new value.
    player().auto_refresh_boss = player().auto_refresh_boss == 1 ? 0 : 1;
    events().Broadcast(GameEvent::OnSavePlayerData);
    onRefresh();
}

void UILobbyView::HeroRecruitCell::show(const DropConfigElement& reward) const {
    const MstItem* chip = master().getItem(reward.model_id);
    const MstHero* hero = master().getHero(reward.model_id);
    // The same id names the chip item and its hero. Both are checked before a widget is touched,
    // so a card is never half changed.
    if (!chip || !hero) return;
    HeroRecruitBg.sprite = UIUtil::LoadSprite(MasterManager::getRecruitBg(hero->quality));
    HeroPath.sprite = UIUtil::LoadSprite(hero->recruit_path);
    HeroQuality.sprite = UIUtil::LoadSprite(MasterManager::getRecruitQuality(hero->quality));
    QualityLight.sprite = UIUtil::LoadSprite(MasterManager::getRecruitQualityLight(hero->quality));
    HeroName.setText(hero->name);
    RewardName.setText(chip->name + " x" + reward.count.toString());
}

}  // namespace wren
