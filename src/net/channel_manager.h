// The game's one bridge to the advert kit and to the store.
#pragma once

#include "core/singleton.h"
#include "kits/advert_kit.h"
#include "kits/store_kit.h"

namespace wren {

class ChannelManager : public Singleton<ChannelManager>, private RewardedVideoListener {
public:
    ChannelManager();

    // The placeholder kit, unless another is put here before InitAD.
    std::unique_ptr<AdvertKit> advertKit;
    std::unique_ptr<StoreRewardAd> _tapRewardAd;
    // 1 once the review page has been asked for in this run.
    int tapTalkFlag = 0;
    std::string channelName, noticeVersion, resVersion, appVersion, svnVersion, saveDataPath;

    void InitAD(const std::string& appIdStr, const std::string& appKeyStr, const std::string& placementId);
    // The type that was asked for last is the one that a watched advert pays.
    void PlayAd(int type);
    void PlayTapAD(int type);
    void LoadAD(const std::string& extraInfo, int type);
    void WatchADSuccess() const;
    static void WatchADFail();
    static void tapADCallback();

    void OpenTapTalk(const std::string& gameId);
    // The folder of the game's private files, ending in "/".
    static std::string FullPath();

private:
    void InitializeAds(const std::string& appIdStr, const std::string& appKeyStr, const std::string& placementId);
    void LoadVideo(const std::string& placementId, int type);
    void RealPlayAd(const std::string& placementId);

    void onAdLoad(const std::string& placementId) override;
    void onAdLoadFail(const std::string& placementId, const std::string& code, const std::string& message) override;
    void onReward() override;
    void onAdVideoPlayFail(const std::string& message) override;
    void onAdVideoClosedEvent() override;
    void onAdVideoEndEvent() override;

    std::string appID, appKey, placement;
    bool initAdCallback = false;
    std::string adExtraInfo;
    int adType = 1;
};

}  // namespace wren
