// The game's side of the store's own kits. It plays through the mediation kit and logs in by device, so it builds none.
#pragma once

#include <any>

#include "kits/store_kit.h"

namespace wren {

// The store's login, with its anti-addiction checks.
class FangchenMi final : public StoreLogin {
public:
    FangchenMi(std::string clientID, bool useTapIdentityLogin)
        : StoreLogin({std::move(clientID), useTapIdentityLogin, false, true, true}) {}

    // Whoever will not say who they are may not play.
    void OnIdentityWriteCancel() override;
};

struct StoreAdLoadListener {
    // Shows the channel's store advert, if it has one.
    static void onLoad();
};

struct StoreAdInteractionListener final : StoreRewardAd::InteractionListener {
    void onRewardVerify() override;
};

struct StoreUserActionListener {
    std::any context;

    void onSuccess() {}
    void onError() {}
};

// What the store's advert kit may learn of the device.
struct StorePrivacyController {
    bool canUseLocation = false;
    std::optional<std::string> adLocation;
    bool canUsePhoneState = true;
    std::string deviceImei;
    bool canUseWifiState = true;
    bool canWriteExternalStorage = true;
    std::optional<std::string> oaid;
    bool canUseAppList = true;
    bool canUseAndroidId = true;
    std::optional<std::string> customUser;
};

}  // namespace wren
