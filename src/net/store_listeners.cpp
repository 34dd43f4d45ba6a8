/*
 * Passes events from the store's kits on to the engine and the channel manager.
 */
#include "net/store_listeners.h"

#include "net/channel_manager.h"

namespace wren {

void FangchenMi::OnIdentityWriteCancel() {
    StoreLogin::OnIdentityWriteCancel();
    engine().requestQuit();
}

void StoreAdLoadListener::onLoad() {
    StoreRewardAd* advert = ChannelManager::Instance()._tapRewardAd.get();
    if (!advert || !advert->isKitReady()) return;
    // The listener goes in before the advert is shown, so that it is in place when the reward is
    // verified.
    advert->setInteractionListener(std::make_unique<StoreAdInteractionListener>());
    advert->show();
}

void StoreAdInteractionListener::onRewardVerify() {
    ChannelManager::Instance().WatchADSuccess();
}

}  // namespace wren
