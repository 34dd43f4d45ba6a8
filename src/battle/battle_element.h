// What everything on the battlefield shares, texts and effects included: an id, a life, and a scene object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

namespace wren {

class BattleElement : public Tracked {
public:
    // `path` names the layout of its scene object.
    explicit BattleElement(std::string path);
    virtual ~BattleElement() = default;

    const std::int64_t id;
    // Whether it has been set up. One whose layout is missing never is, and does nothing.
    bool isInit = false;
    // The battle module drops the dead at the start of its next frame.
    bool isDead = false;
    Handle<Node> gameObject;

    // In the world; the origin while there is no scene object.
    Vec3 position() const { return gameObject ? gameObject->position() : Vec3{}; }

    virtual void onUpdate(float /*delta*/) {}
    virtual void onDeath() { isDead = true; }
    // Hands the scene object, if there is one, to the pool.
    virtual void Clear();

protected:
    // Both give it a scene object under `parent`, and answer false if the layout is missing.
    bool takeFromPool(Node& parent);
    bool instantiate(Node& parent);

private:
    const std::string path_;
};

}  // namespace wren
