/*
 * Requests the start chain on the first frame and switches to the lobby scene when the start
 * button is pressed.
 */
#include "screens/lobby/start_view.h"

#include "app/game_manager.h"
#include "net/start_chain.h"

namespace wren {

void UIStartView::onFirstFrame() {
    requestStartChain();
}

void UIStartView::onStartGameBtnClick() {
    constexpr int LobbyBuildIndex = 1;
    GameManager::Instance().switchScene(LobbyBuildIndex);
}

}  // namespace wren
