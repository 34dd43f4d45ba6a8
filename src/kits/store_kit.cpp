/*
 * Opens the store's address with the game id added, form-encoded, as a query parameter.
 */
#include "kits/store_kit.h"

#include "engine/engine.h"
#include "platform/machine.h"

namespace wren {

void openStoreReview(const std::string& storeUrl, const std::string& gameId, const std::function<void()>& onOpened) {
    // An address that already has a '?' is continued with '&'.
    const char separator = storeUrl.find('?') == storeUrl.npos ? '?' : '&';
    if (engine().machine().openUrl(storeUrl + separator + "review=" + formEncode(gameId))) onOpened();
}

}  // namespace wren
