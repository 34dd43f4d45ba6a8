#include "screens/view_classes.h"

#include "screens/growth/hero_view.h"
#include "screens/lobby/accumulative_advertise_view.h"
#include "screens/lobby/active_code_view.h"
#include "screens/lobby/advertise_view.h"
#include "screens/lobby/energy_view.h"
#include "screens/lobby/exit_views.h"
#include "screens/lobby/login_view.h"
#include "screens/lobby/rank_view.h"
#include "screens/lobby/start_view.h"
#include "screens/lobby/tap_reward_view.h"

namespace wren {

ViewTable viewClasses() {
    return {
        {"UIHeroView", attachView<UIHeroView>},
        {"UIAccumulativeAdvertiseView", attachView<UIAccumulativeAdvertiseView>},
        {"UIActiveCodeView", attachView<UIActiveCodeView>},
        {"UIAdvertiseView", attachView<UIAdvertiseView>},
        {"UIEnergyView", attachView<UIEnergyView>},
        {"UILoginView", attachView<UILoginView>},
        {"UILoginTipsView", attachView<UILoginTipsView>},
        {"UIRankView", attachView<UIRankView>},
        {"UITapRewardView", attachView<UITapRewardView>},
        {"UIVersionView", attachView<UIVersionView>},
        {"UIStartView", attachView<UIStartView>},
    };
}

}  // namespace wren
