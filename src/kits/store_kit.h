// Stands in for the app store's kits: its review page, its login with anti-addiction checks, and its own adverts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wren {

// Opens the game's review page in the browser, at the store's address, and calls back if that worked.
void openStoreReview(const std::string& storeUrl, const std::string& gameId, const std::function<void()>& onOpened);

// The kit calls these as the player goes through its forms.
class StoreLogin {
public:
    struct Options {
        std::string clientID;
        bool useTapIdentityLogin;
        bool showSwitchAccount;
        bool useAgeRange;
        bool limitPlayTime;
    };

    explicit StoreLogin(Options chosen) : options(std::move(chosen)) {}
    virtual ~StoreLogin() = default;

    virtual void OnIdentityLogin() { mayPlay_ = true; }
    virtual void OnTimeOut() { mayPlay_ = false; }
    virtual void OnIdentityLogout() { mayPlay_ = false; }
    virtual void OnIdentityWriteCancel() { mayPlay_ = false; }

    bool mayPlay() const { return mayPlay_; }

    const Options options;

private:
    bool mayPlay_ = false;
};

class StoreRewardAd {
public:
    class InteractionListener {
    public:
        virtual ~InteractionListener() = default;
        virtual void onRewardVerify() = 0;
        virtual void onAdShow() {}
        virtual void onAdClose() {}
        virtual void onVideoComplete() {}
        virtual void onVideoError() {}
        virtual void onSkippedVideo() {}
    };

    virtual ~StoreRewardAd() = default;
    // Whether the kit that made this advert has been initialised.
    virtual bool isKitReady() const = 0;
    virtual void setInteractionListener(std::unique_ptr<InteractionListener> listener) = 0;
    virtual void show() = 0;
};

}  // namespace wren
