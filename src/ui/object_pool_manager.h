// Keeps the battle's short-lived objects for reuse, by the path of their layout.
#pragma once

#include <deque>
#include <map>

#include "core/singleton.h"

namespace wren {

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    static constexpr const char* Name = "ObjectPoolManager";
    using MonoSingleton::MonoSingleton;

    void Init() override;

    // Active, with whatever parent and state it was left in; none if the layout is missing.
    Node* getGameObject(std::string_view path);
    void recycleGameObject(std::string_view path, Node& obj);
    void InitPrefabByCount(std::string_view path, int count);

private:
    static constexpr int BatchSize = 10;

    std::deque<Handle<Node>>& queueOf(std::string_view path);

    std::map<std::string, std::deque<Handle<Node>>, std::less<>> poolDict;
};

}  // namespace wren
