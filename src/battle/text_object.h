// The numbers and words that float over whatever is struck. They lie on the screen, not in the world.
#pragma once

#include "battle/battle_element.h"
#include "platform/big_int.h"

namespace wren {

class TextObject : public BattleElement {
public:
    void onUpdate(float delta) override;

protected:
    struct Look {
        float fontSize;
        const char* color;
    };

    // The life is in seconds, and the speed upward in pixels a second.
    TextObject(Node& parent, Vec2 bornPos, std::string showText, Look look, float lifeTime, float moveSpeed);

    // Builds the label. False if it cannot be had.
    bool show();

    float lifeTime;
    float deadTimer = 0;

private:
    Handle<Node> parent;
    Vec2 bornPos;
    std::string showText;
    Look look;
    float moveSpeed;
};

// The damage that the great monster takes.
class PlayerDamageTextObject : public TextObject {
public:
    PlayerDamageTextObject(Node& parent, Vec3 targetPos, const BigInt& damage, bool isCritical);
};

// A word over the great monster.
class PlayerTextObject : public TextObject {
public:
    PlayerTextObject(Node& parent, Vec3 targetPos, std::string showText);
};

// The damage that a unit takes. It shows after a random delay, so that the numbers of one burst come one by one.
class DamageTextObject : public TextObject {
public:
    DamageTextObject(Node& parent, Vec3 targetPos, const BigInt& damage, bool isCritical);

    void onUpdate(float delta) override;

private:
    const float startTime;
    bool startFlag = false;
};

}  // namespace wren
