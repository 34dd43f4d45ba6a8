// The game server's protocol: one builder a request. Each only queues its request and returns.
#pragma once

#include "net/http_client.h"

namespace wren::HttpModule {

// Carries the device's id and no token, so it does not depend on a login.
void checkGameVersion(HttpCallback onSuccess, HttpCallback onFailed);
// The password is enciphered with a key that includes the account, then sent as Base64.
void login(const std::string& account, const std::string& password, HttpCallback onSuccess, HttpCallback onFailed);
void getServerTime(HttpCallback onSuccess, HttpCallback onFailed);
void getGameInfo(HttpCallback onSuccess, HttpCallback onFailed);
void getAdInfo(HttpCallback onSuccess, HttpCallback onFailed);
void watchAdvertise(int adType, HttpCallback onSuccess, HttpCallback onFailed);
void uploadCloudSave(const std::string& content, HttpCallback onSuccess, HttpCallback onFailed);
void getCloudSave(HttpCallback onSuccess, HttpCallback onFailed);
// Reads the player's state at the call, so later changes wait for the next report.
void rankReport(HttpCallback onSuccess, HttpCallback onFailed);
void rankGet(int type, HttpCallback onSuccess, HttpCallback onFailed);
void activeCode(const std::string& code, int createTime, HttpCallback onSuccess, HttpCallback onFailed);

}  // namespace wren::HttpModule
