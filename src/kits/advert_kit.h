// What the game asks of an advert mediation kit. Every answer comes on the main thread.
#pragma once

#include <functional>
#include <string>

#include "platform/ordered_map.h"

namespace wren {

class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onAdLoad(const std::string& placement) = 0;
    virtual void onAdLoadFail(const std::string& placement, const std::string& code, const std::string& message) = 0;
    virtual void onReward() = 0;
    virtual void onAdVideoPlayFail(const std::string& message) = 0;
    virtual void onAdVideoClosedEvent() = 0;
    virtual void onAdVideoEndEvent() = 0;
};

class AdvertKit {
public:
    enum class Location { Unknown, InEU, OutsideEU };
    enum class GdprLevel { Personalized, NonPersonalized, Unknown };
    using Extras = OrderedMap<std::string, std::string>;
    struct InitListener {
        std::function<void()> onSuccess;
        std::function<void(const std::string& message)> onFailure;
    };

    virtual ~AdvertKit() = default;

    virtual void getUserLocation(std::function<void(Location)> listener) = 0;
    virtual GdprLevel gdprLevel() const = 0;
    virtual void showConsentDialog() = 0;
    virtual void initialize(const std::string& appId, const std::string& appKey, InitListener listener) = 0;

    // Events that come before there is a listener are lost. It must live for as long as frames run.
    virtual void setListener(RewardedVideoListener& listener) = 0;
    virtual bool isAdReady(const std::string& placement) const = 0;
    virtual void load(const std::string& placement, const Extras& extras) = 0;
    virtual void show(const std::string& placement, const Extras& extras) = 0;
};

}  // namespace wren
