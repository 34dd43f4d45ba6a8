// Replaces the scene by another, over several frames. Persistent nodes and permanent events stay.
#pragma once

#include <string>
#include <vector>

namespace wren {

struct SceneLoad {
    // 0.9 means that the scene is read, and waits only for leave to take over.
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneLoader {
public:
    // The scenes' layout paths, by build index.
    std::vector<std::string> scenes;

    // Both throw if the scene is missing or faulty; the second from the frame that finds out.
    void load(int buildIndex);
    // The result stands for the latest load.
    SceneLoad& loadAsync(int buildIndex);

    void step();

private:
    SceneLoad load_{.isDone = true};
    int buildIndex_ = 0;
};

SceneLoader& sceneLoader();

}  // namespace wren
