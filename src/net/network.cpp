#include "net/network.h"

#include "net/channel_manager.h"
#include "net/http_module.h"
#include "net/url_setting.h"
#include "player/data_manager.h"

namespace wren {

void Network::Init() {
    DataManager::Instance().network = this;
    URLSetting::Instance().Init();
}

void Network::rankReport() {
    // Without a failure callback, a game that is offline would log an error twice a minute.
    HttpModule::rankReport({}, [](const std::string&) {});
}

void Network::PlayAd(int adType) {
    ChannelManager::Instance().PlayAd(adType);
}

void Network::PlayTapAD(int adType) {
    ChannelManager::Instance().PlayTapAD(adType);
}

}  // namespace wren
