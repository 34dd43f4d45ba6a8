// The main screen, which lies over the battlefield: the counters, the ways to every other screen, and recruiting.
#pragma once

#include "battle/battle_module.h"
#include "core/records.h"
#include "ui/ui_base_view.h"

namespace wren {

// Gets its life-cycle calls as a UIBaseView and lends the battle its DamagePanel as a BattleView.
// The widgets are references bound while the view is constructed, so they are already there when
// onCreate runs.
class UILobbyView : public UIBaseView, public BattleView {
public:
    using UIBaseView::UIBaseView;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame(float delta) override;
    void onUpdateSecond() override;
    void onDestroy() override;
    Node& getDamagePanel() const override { return DamagePanel; }

    void onRefresh();
    void onCheckRedFlag();
    // Static, because opening a screen needs nothing from this view; the button closures therefore
    // hold only the name of the screen.
    static void onOpenSystemBtnClick(const std::string& path);
    static void onOpenQQBtnClick();
    void onHeroRecruitBtnClick(int count);
    void onAutoRefreshBossBtnClick();

private:
    struct HeroRecruitCell : WidgetFinder {
        using WidgetFinder::WidgetFinder;

        // Without the rows of the hero and its chips, the card stays as it was.
        void show(const DropConfigElement& reward) const;

        // showLotteryReward switches the node of this image to show or hide the card.
        Image& HeroRecruitBg = image("");
        Image& HeroPath = image("HeroPath");
        Image& HeroQuality = image("HeroQuality");
        Image& QualityLight = image("QualityLight");
        Text& HeroName = text("HeroName");
        Text& RewardName = text("RewardName");
    };

    void showLotteryReward();

    // What the last recruit drew. Entry i is shown on recruitCells[i], so the order matters.
    DropList lotteryRewardArray;

    Node& DamagePanel = child("ContentRoot/DamagePanel");
    // The two panels must stay above the widgets that are looked up through them, since members
    // are initialised in the order of declaration.
    const WidgetFinder TopPanel{child("ContentRoot/TopPanel")};
    const WidgetFinder BottomPanel{child("ContentRoot/BottomPanel")};

    Node& OpenGmBtn = TopPanel.child("OpenGmBtn");
    // Keeps the node and not the button, because only its visibility changes after the binding.
    Node& OpenQQBtn = TopPanel.button("OpenQQBtn", onOpenQQBtnClick).node();
    Node& OpenTapRewardBtn = TopPanel.child("OpenTapRewardBtn");
    Node& OpenActiveCodeBtn = TopPanel.child("OpenActiveCodeBtn");
    Text& PlayerCoin = TopPanel.text("PlayerCoin");
    Text& PlayerDiamond = TopPanel.text("PlayerDiamond");
    Text& PlayerBattlePoint = TopPanel.text("PlayerBattlePoint");
    Text& MapLevel = TopPanel.text("MapLevel");

    Node& SignRedFlag = TopPanel.child("OpenSignBtn/SignRedFlag");
    Node& TapRewardRedFlag = TopPanel.child("OpenTapRewardBtn/TapRewardRedFlag");
    Node& PassMapRewardRedFlag = TopPanel.child("OpenPassMapRewardBtn/PassMapRewardRedFlag");
    Node& AncientWeaponRedFlag = BottomPanel.child("AncientWeaponRedFlag");
    Node& AnimalRedFlag = BottomPanel.child("AnimalRedFlag");
    Node& ArtifactRedFlag = BottomPanel.child("ArtifactRedFlag");
    Node& MapRewardRedFlag = BottomPanel.child("MapRewardRedFlag");

    Text& RecruitItemCount = BottomPanel.text("RecruitItemCount");
    UIScaleButton& HeroRecruitBtn1 = BottomPanel.button("HeroRecruitBtn1", [this] { onHeroRecruitBtnClick(1); });
    // Ten matches the number of cards in recruitCells. A larger count could draw more than the
    // panel is able to show, so change both together.
    UIScaleButton& HeroRecruitBtn2 = BottomPanel.button("HeroRecruitBtn2", [this] { onHeroRecruitBtnClick(10); });
    Node& RewardPanel = child("ContentRoot/RewardPanel");
    const std::vector<HeroRecruitCell> recruitCells =
        numbered<HeroRecruitCell>("ContentRoot/RewardPanel/RewardPanelContent/HeroRecruitCell", 10);
    // Closing only hides the panel. The list of rewards stays until the next recruit clears it.
    UIScaleButton& GetRewardBtn =
        button("ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn", [this] { RewardPanel.setActive(false); });
};

}  // namespace wren
