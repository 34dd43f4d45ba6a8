// The player's clock-driven work, the way from a screen to an advert's reward, and the progress of tasks.
#pragma once

#include <string_view>

#include "core/interval_timer.h"
#include "core/singleton.h"
#include "platform/big_int.h"

namespace wren {

// What an advert pays.
namespace AdType {
enum : int {
    diamonds = 1,
    hook_reward = 2,
    energy_buff = 3,
};
}

class PlayerModule : public Singleton<PlayerModule> {
public:
    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond();
    static void onThirtySecondUpdate();

    // Notes the income before a recalculation. A moment later, one notice tells of all that has changed since.
    void battlePointChange();

    // A free or waived advert pays at once. While adverts are switched off, nothing happens.
    static void PlayAd(int adType, bool isFree);
    static void WatchAdSuccess(bool isFree, std::string_view adExtraInfo, int adType);

    // Advances the tasks of one TaskType by `param1`. Saving is left to the caller.
    static void doTask(int type, const BigInt& param1, const BigInt& param2 = {});

private:
    IntervalTimer thirtySecondTimer{30};
    IntervalTimer autoSaveTimer{10};
    IntervalTimer specialTipsTimer{0.1F};
    bool specialTipsState = false;
    BigInt lastBattlePoint;
};

}  // namespace wren
