// Collects error texts and posts them to the report address, one report at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace wren {

class ErrorReport : public Singleton<ErrorReport> {
public:
    // Posts the text and calls back when that is over. The network layer supplies it.
    std::function<void(const std::string& text, std::function<void()> onComplete)> m_webClient;
    std::vector<std::string> m_errorList;

    // What a report could say of its sender.
    std::string clientVerstion, loginUid, localIP, platName, DEBUG_BUILD_VER;
    std::string sceneName = "Launch";
    std::string platChannel = "outnet";

    void check();

private:
    bool m_canTakeError = true;
    int counter = 0;
};

}  // namespace wren
