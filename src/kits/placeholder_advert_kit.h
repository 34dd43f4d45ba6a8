// Stands in for an advert mediation kit. Its only advert is the placeholder card, and nothing leaves the machine.
#pragma once

#include <set>

#include "engine/handle.h"
#include "kits/advert_kit.h"

namespace wren {

class AdvertCard;
class Task;

class PlaceholderAdvertKit : public AdvertKit, public Tracked {
public:
    // For trying out what the game does when a real kit lets it down.
    bool failsToLoad = false;
    bool failsToPlay = false;

    void getUserLocation(std::function<void(Location)> listener) override { listener(Location::OutsideEU); }
    GdprLevel gdprLevel() const override { return gdprLevel_; }
    // A card collects nothing, so there is nothing to ask.
    void showConsentDialog() override { gdprLevel_ = GdprLevel::NonPersonalized; }
    void initialize(const std::string& appId, const std::string& appKey, InitListener listener) override;

    void setListener(RewardedVideoListener& listener) override { listener_ = &listener; }
    bool isAdReady(const std::string& placement) const override { return !card_ && loaded_.contains(placement); }
    void load(const std::string& placement, const Extras& extras) override;
    void show(const std::string& placement, const Extras& extras) override;

private:
    Task finishLoading(std::string placement);
    void onCardClosed(bool wasWatched);

    // Until it has started, the kit has no advert to give.
    bool isInitialised_ = false;
    GdprLevel gdprLevel_ = GdprLevel::Unknown;
    RewardedVideoListener* listener_ = nullptr;
    std::set<std::string> loaded_;
    Handle<AdvertCard> card_;
};

}  // namespace wren
