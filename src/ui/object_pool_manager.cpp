/*
 * Lends out nodes from a queue per layout path and takes them back inactive. An empty queue is
 * filled with a batch of ten, which enters through the same step that takes nodes back.
 */
#include "ui/object_pool_manager.h"

#include "engine/layout/layouts.h"
#include "util/logger.h"

namespace wren {

void ObjectPoolManager::Init() {
    Logger::Log("ObjectPoolManager init");
}

Node* ObjectPoolManager::getGameObject(std::string_view path) {
    // The reference stays valid while InitPrefabByCount refills the queue, because a map does not
    // move its values.
    auto& queue = queueOf(path);
    // A pooled object goes with the scene or the parent that it lies in.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) InitPrefabByCount(path, BatchSize);
    if (queue.empty()) return nullptr;

    Node* obj = queue.front().get();
    queue.pop_front();
    obj->setActive(true);
    return obj;
}

// Call this once per loan, with the path used to get the node: a second entry would lend one node
// to two callers.
void ObjectPoolManager::recycleGameObject(std::string_view path, Node& obj) {
    obj.setActive(false);
    queueOf(path).emplace_back(&obj);
}

void ObjectPoolManager::InitPrefabByCount(std::string_view path, int count) {
    for (int i = 0; i < count; ++i) {
        Node* copy = layouts().instantiate(path, nullptr);
        if (!copy) return;
        recycleGameObject(path, *copy);
    }
}

std::deque<Handle<Node>>& ObjectPoolManager::queueOf(std::string_view path) {
    const auto known = poolDict.find(path);
    return known != poolDict.end() ? known->second : poolDict[std::string(path)];
}

}  // namespace wren
