/*
 * Turns requests to an advert kit into a card on the screen. A load waits at least one frame,
 * records the placement and tells the listener; a show uses up that record and opens the card.
 * When the card closes, its callback becomes the listener's events.
 */
#include "kits/placeholder_advert_kit.h"

#include "engine/engine.h"
#include "engine/tasks.h"
#include "kits/advert_card.h"

namespace wren {

void PlaceholderAdvertKit::initialize(const std::string& appId, const std::string& appKey, InitListener listener) {
    if (appId.empty() || appKey.empty()) return listener.onFailure("the application's id or key is empty");
    isInitialised_ = true;
    listener.onSuccess();
}

void PlaceholderAdvertKit::load(const std::string& placement, const Extras&) {
    engine().tasks().start(*this, finishLoading(placement));
}

// The placement is taken by value because the task runs on after load() has returned.
Task PlaceholderAdvertKit::finishLoading(std::string placement) {
    // The game shows an advert as soon as it has loaded, and there is room for only one.
    do co_await Task::nextFrame();
    while (card_);

    // Recorded before the listener hears of it, since its onAdLoad may ask isAdReady and show the
    // advert at once.
    if (isInitialised_ && !failsToLoad) loaded_.insert(placement);
    if (!listener_) co_return;
    if (!isInitialised_)
        listener_->onAdLoadFail(placement, "2", "the kit has not been initialised");
    else if (failsToLoad)
        listener_->onAdLoadFail(placement, "1", "there is no advert to show");
    else
        listener_->onAdLoad(placement);
}

void PlaceholderAdvertKit::show(const std::string& placement, const Extras&) {
    const bool canPlay = isAdReady(placement) && !failsToPlay;
    // Erased even if nothing can play, so another show needs another load.
    loaded_.erase(placement);
    if (AdvertCard* card = canPlay ? AdvertCard::show([this](bool wasWatched) { onCardClosed(wasWatched); }) : nullptr)
        card_ = card;
    else if (listener_)
        listener_->onAdVideoPlayFail("the advert cannot be played");
}

void PlaceholderAdvertKit::onCardClosed(bool wasWatched) {
    if (!listener_) return;
    // A card that is closed early skips the reward and gives only the closed event.
    if (wasWatched) {
        listener_->onAdVideoEndEvent();
        listener_->onReward();
    }
    listener_->onAdVideoClosedEvent();
}

}  // namespace wren
