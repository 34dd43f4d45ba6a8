// The addresses of a release pipeline. They are the deployer's to set; the game itself leaves them empty.
#pragma once

#include <string>

#include "core/singleton.h"

namespace wren {

class URLSetting : public Singleton<URLSetting> {
public:
    const std::string START_UP_URL{};
    std::string SERVER_RESOURCE_URL, APP_DOWNLOAD_URL, LOGIN_URL, REPORT_ERROR_URL, SERVER_LIST_URL, NOTICE_URL;

    // Lets the error report go to REPORT_ERROR_URL, whenever there is one.
    void Init() override;
};

}  // namespace wren
