// The game's fixed constants, and the deployer's settings as the game sees them.
#pragma once

#include "core/settings.h"
#include "core/singleton.h"

namespace wren {

class GameConst : public Singleton<GameConst>, public Settings {
public:
    // The save store's key.
    static constexpr const char* SavePath = "n4xs608n";
    // Rates are in ten-thousandths: this is 100 %.
    static constexpr float FullRate = 10000;
    static constexpr float HookNeedLevel = 10;
    static constexpr float HeroBuyRate = 1.15F;
    static constexpr float HeroAdvanceRate = 1.15F;

    void configure(const Settings& settings) { static_cast<Settings&>(*this) = settings; }
    std::string CenterAppPath() const { return CenterUrl + "gameapi/app/sableWren/"; }

    void Init() override;
};

}  // namespace wren
