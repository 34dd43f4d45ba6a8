#include "screens/lobby/start_view.h"

#include "app/game_manager.h"

namespace wren {

void UIStartView::onStartGameBtnClick() {
    constexpr int LobbyBuildIndex = 1;
    GameManager::Instance().switchScene(LobbyBuildIndex);
}

}  // namespace wren
