// The scene in which the game is played: it opens the lobby and runs the game's modules.
#pragma once

namespace wren {

class LobbyScene {
public:
    LobbyScene() { onCreate(); }

    void onEnter();
    void onComplete();
    void onLeave();
    void onUpdate(float delta);
    void onUpdateSecond();

private:
    void onCreate();

    bool isInit = false;
};

}  // namespace wren
