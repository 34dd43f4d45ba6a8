// Serves the layers above this one, which cannot name it: the player's rules and the error report.
#pragma once

#include "core/singleton.h"
#include "player/links.h"

namespace wren {

class Network final : public Singleton<Network>, private NetworkLink {
public:
    void Init() override;

private:
    void rankReport() override;
    void PlayAd(int adType) override;
    void PlayTapAD(int adType) override;
};

}  // namespace wren
