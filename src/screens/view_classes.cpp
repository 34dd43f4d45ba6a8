/*
 * Ties the name of each view class to the function that attaches it, so that a row of the UI
 * configuration can choose a screen by text. C++ cannot find a class from a string at run time,
 * which is why the pairs are written out here. Each one joins a name to attachView instantiated
 * for the type of the same spelling. The includes above supply those types, with the screens that
 * have no code of their own coming from the placeholder header. The table is built anew on each
 * call and returned by value; no state is kept here.
 */
#include "screens/view_classes.h"

#include "screens/growth/ancient_weapon_view.h"
#include "screens/growth/animal_view.h"
#include "screens/growth/artifact_view.h"
#include "screens/growth/detial_property_view.h"
#include "screens/growth/equip_level_view.h"
#include "screens/growth/gold_finger_view.h"
#include "screens/growth/hero_advance_view.h"
#include "screens/growth/hero_view.h"
#include "screens/lobby/active_code_view.h"
#include "screens/lobby/advertise_view.h"
#include "screens/lobby/challenge_view.h"
#include "screens/lobby/energy_view.h"
#include "screens/lobby/exit_views.h"
#include "screens/lobby/gm_view.h"
#include "screens/lobby/history_record_view.h"
#include "screens/lobby/lobby_view.h"
#include "screens/lobby/login_view.h"
#include "screens/lobby/lottery_view.h"
#include "screens/lobby/map_reward_view.h"
#include "screens/lobby/map_view.h"
#include "screens/lobby/monster_record_view.h"
#include "screens/lobby/offline_view.h"
#include "screens/lobby/online_reward_view.h"
#include "screens/lobby/pass_map_reward_view.h"
#include "screens/lobby/rank_view.h"
#include "screens/lobby/shop_view.h"
#include "screens/lobby/sign_view.h"
#include "screens/lobby/start_view.h"
#include "screens/lobby/tap_reward_view.h"
#include "screens/lobby/task_view.h"
#include "screens/lobby/tower_view.h"
#include "screens/placeholder_views.h"

namespace wren {

// A new screen needs its header included above and a row here. The compiler checks the type in a
// row but not the text beside it: a misspelt name still builds, and then fails to match the
// configuration. When a class is renamed, its text has to stay equal to what the configuration
// says, odd spellings such as "UIDetialPropertyView" included.
ViewTable viewClasses() {
    // Sorted by name, which makes a missing or doubled row easy to spot. Rows such as UIMailView
    // and UISettingView name aliases of UIWindowView, so they share one instantiation; if such a
    // screen gets a class of its own, its row can stay as it is.
    return {
        {"UIAccumulativeAdvertiseView", attachView<UIAccumulativeAdvertiseView>},
        {"UIAchievementView", attachView<UIAchievementView>},
        {"UIActiveCodeView", attachView<UIActiveCodeView>},
        {"UIAdvertiseView", attachView<UIAdvertiseView>},
        {"UIAncientEquipView", attachView<UIAncientEquipView>},
        {"UIAncientWeaponView", attachView<UIAncientWeaponView>},
        {"UIAnimalView", attachView<UIAnimalView>},
        {"UIArtifactView", attachView<UIArtifactView>},
        {"UIBattleEndView", attachView<UIBattleEndView>},
        {"UIChallengeView", attachView<UIChallengeView>},
        {"UIDailyRewardView", attachView<UIDailyRewardView>},
        {"UIDetialPropertyView", attachView<UIDetialPropertyView>},
        {"UIEnergyView", attachView<UIEnergyView>},
        {"UIEquipLevelView", attachView<UIEquipLevelView>},
        {"UIEquipView", attachView<UIEquipView>},
        {"UIGmView", attachView<UIGmView>},
        {"UIGoldFingerView", attachView<UIGoldFingerView>},
        {"UIHeroAdvanceView", attachView<UIHeroAdvanceView>},
        {"UIHeroView", attachView<UIHeroView>},
        {"UIHistoryRecordView", attachView<UIHistoryRecordView>},
        {"UILobbyView", attachView<UILobbyView>},
        {"UILoginTipsView", attachView<UILoginTipsView>},
        {"UILoginView", attachView<UILoginView>},
        {"UILotteryView", attachView<UILotteryView>},
        {"UIMailView", attachView<UIMailView>},
        {"UIMapRewardView", attachView<UIMapRewardView>},
        {"UIMapView", attachView<UIMapView>},
        {"UIMonsterRecordView", attachView<UIMonsterRecordView>},
        {"UIOfflineView", attachView<UIOfflineView>},
        {"UIOnlineRewardView", attachView<UIOnlineRewardView>},
        {"UIPassMapRewardView", attachView<UIPassMapRewardView>},
        {"UIPlayerView", attachView<UIPlayerView>},
        {"UIRankView", attachView<UIRankView>},
        {"UISettingView", attachView<UISettingView>},
        {"UIShopView", attachView<UIShopView>},
        {"UISignView", attachView<UISignView>},
        {"UISkillStudyView", attachView<UISkillStudyView>},
        {"UISkillView", attachView<UISkillView>},
        {"UIStartView", attachView<UIStartView>},
        {"UITapRewardView", attachView<UITapRewardView>},
        {"UITaskView", attachView<UITaskView>},
        {"UITowerView", attachView<UITowerView>},
        {"UIVersionView", attachView<UIVersionView>},
    };
}

}  // namespace wren
