/*
 * Carries advert requests from the game to the kit, and the kit's events back to the player's
 * reward. InitAD keeps the ids and starts the kit. PlayAd then shows a ready advert at once, or
 * loads one that onAdLoad shows when it arrives. Only onReward pays, using the type and extra text
 * kept from earlier requests. The store's review page is separate and just raises a flag.
 */
#include "net/channel_manager.h"

#include "kits/placeholder_advert_kit.h"
#include "platform/json.h"
#include "platform/machine.h"
#include "player/data_manager.h"
#include "player/player_module.h"
#include "util/logger.h"

namespace wren {
namespace {

AdvertKit::Extras extrasFor(int adType) {
    // Built anew for each request, so it holds the token of that moment.
    return {{"UserId", DataManager::Instance().token}, {"UserExtraData", std::to_string(adType)}};
}

}  // namespace

ChannelManager::ChannelManager() : advertKit(std::make_unique<PlaceholderAdvertKit>()) {}

void ChannelManager::InitAD(const std::string& appIdStr, const std::string& appKeyStr, const std::string& placementId) {
    Logger::Log("ChannelManager InitAD");
    InitializeAds(appIdStr, appKeyStr, placementId);
}

void ChannelManager::InitializeAds(const std::string& appIdStr, const std::string& appKeyStr,
                                   const std::string& placementId) {
    appID = appIdStr;
    appKey = appKeyStr;
    placement = placementId;

    // Asked before the kit is initialised, so that a player in the EU with no recorded choice sees
    // the consent dialog first. The placeholder answers within this call, and with OutsideEU, so
    // it opens none.
    advertKit->getUserLocation([this](AdvertKit::Location location) {
        Logger::Log("Developer callback didGetUserLocation(): {0}", static_cast<int>(location));
        if (location == AdvertKit::Location::InEU && advertKit->gdprLevel() == AdvertKit::GdprLevel::Unknown)
            advertKit->showConsentDialog();
    });
    advertKit->initialize(appID, appKey,
                          {.onSuccess = [] { Logger::Log("初始化成功"); },
                           .onFailure = [](const std::string& message) { Logger::Log("初始化失败：" + message); }});
}

void ChannelManager::PlayAd(int type) {
    adType = type;
    // Before a show as well as a load: an advert that is ready at the first request must find its listener too.
    if (!std::exchange(initAdCallback, true)) {
        // Reached on the first request only, because exchange has already set the flag.
        Logger::Log("begin initAdCallback");
        advertKit->setListener(*this);
    }
    if (advertKit->isAdReady(placement))
        advertKit->show(placement, extrasFor(type));
    else
        LoadVideo(placement, type);
}

void ChannelManager::PlayTapAD(int type) {
    Logger::Log("准备加载 tap 广告 参数：{0}", type);
    PlayAd(type);
}

void ChannelManager::LoadAD(const std::string& extraInfo, int type) {
    Logger::Log("准备加载广告 参数：" + extraInfo);
    // Kept for WatchADSuccess, which reads it when the reward comes, after this call has returned.
    adExtraInfo = extraInfo;
    PlayAd(type);
}

void ChannelManager::LoadVideo(const std::string& placementId, int type) {
    advertKit->load(placementId, extrasFor(type));
}

void ChannelManager::RealPlayAd(const std::string& placementId) {
    // An advert that had to be loaded is shown without extras, as the token and type went with the
    // load.
    if (advertKit->isAdReady(placementId)) advertKit->show(placementId, {});
}

void ChannelManager::WatchADSuccess() const {
    Logger::Log("观看广告成功 ：");
    PlayerModule::WatchAdSuccess(false, adExtraInfo, adType);
}

void ChannelManager::WatchADFail() {
    Logger::Log("观看广告失败 ：");
}

void ChannelManager::tapADCallback() {
    Logger::Log("store ad init 成功返回");
}

void ChannelManager::OpenTapTalk(const std::string& gameId) {
    openStoreReview(DataManager::Instance().gameInfo.tap_game_url, gameId, [this] { tapTalkFlag = 1; });
    // A player whose browser does not open still gets the reward.
    tapTalkFlag = 1;
}

std::string ChannelManager::FullPath() {
    return engine().machine().dataFolder() + '/';
}

void ChannelManager::onAdLoad(const std::string& placementId) {
    Logger::Log("Developer callback onAdLoad :" + placementId);
    RealPlayAd(placementId);
}

void ChannelManager::onAdLoadFail(const std::string& placementId, const std::string& code, const std::string& message) {
    // A failed load is not tried again here; the next PlayAd starts a new one.
    Logger::Log("Developer callback onAdLoadFail :{0}--erg.code:{1}--msg:{2}", placementId, code, message);
}

void ChannelManager::onReward() {
    Logger::Log("Developer onReward------");
    WatchADSuccess();
    Logger::Log("success");
}

void ChannelManager::onAdVideoPlayFail(const std::string& message) {
    // Going through Json puts the message in quotes and escapes its line breaks, so it stays on
    // one log line.
    Logger::Log(Json(message).dump());
    WatchADFail();
}

void ChannelManager::onAdVideoClosedEvent() {
    // The placeholder sends this after early and full views alike, so it must not pay.
    Logger::Log("Developer onRewardedVideoAdPlayClosed------isReward:");
}

void ChannelManager::onAdVideoEndEvent() {
    Logger::Log("Developer onRewardedVideoAdPlayEnd------");
}

}  // namespace wren
