/*
 * Switches scenes by build index, at once through load or in stages through loadAsync. One step
 * preloads the layout and stops at 0.9; a later one makes the switch, once activation is allowed.
 */
#include "engine/scene_loader.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/layout/layouts.h"

namespace wren {

SceneLoader& sceneLoader() {
    return engine().instance<SceneLoader>();
}

void SceneLoader::load(int buildIndex) {
    engine().scene().destroyAllButPersistent();
    engine().events().dropAllButPermanent();

    const std::string& path = scenes.at(buildIndex);
    Node* holder = layouts().instantiate(path, nullptr);
    if (!holder) throw std::runtime_error("cannot load the scene " + path);
    while (!holder->children().empty()) holder->children().front()->setParent(nullptr);
    // Its children have become top nodes by now, so only the empty holder goes.
    holder->destroy();
}

SceneLoad& SceneLoader::loadAsync(int buildIndex) {
    buildIndex_ = buildIndex;
    // Resetting isDone is what sets step to work.
    return load_ = {};
}

void SceneLoader::step() {
    if (load_.isDone) return;
    if (load_.progress == 0) {
        layouts().preload(scenes.at(buildIndex_));
        load_.progress = 0.9F;
    } else if (load_.allowSceneActivation) {
        load(buildIndex_);
        load_ = {.progress = 1, .isDone = true};
    }
}

}  // namespace wren
