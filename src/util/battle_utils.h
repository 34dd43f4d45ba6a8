// Setters for transforms, render layers, materials and animations, for battle and effect code.
#pragma once

#include "engine/animation.h"
#include "engine/graphic.h"
#include "engine/material.h"

namespace wren::BattleUtils {

// Goes through a method of the node, while the setters for angles, scale and anchor assign the
// field directly.
inline void SetLocalPosition(Node& transform, float x, float y, float z) {
    transform.setLocalPosition({x, y, z});
}

inline void SetLocalEulerAngles(Node& transform, float x, float y, float z) {
    transform.localEulerAngles = {x, y, z};
}

inline void SetLocalScale(Node& transform, float x, float y, float z) {
    transform.localScale = {x, y, z};
}

// Leaves localPosition to SetLocalPosition; this writes the two-dimensional anchor offset.
inline void SetAnchoredPosition(Node& transform, float x, float y) {
    transform.anchoredPosition = {x, y};
}

inline Vec3 WorldToViewportPoint(const Camera& camera, float x, float y, float z) {
    return camera.worldToViewportPoint({x, y, z});
}

// Recurses through the children, so the whole subtree ends up on the layer. A child attached later
// keeps its own until this is called again.
inline void SetAllLayer(Node& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.children()) SetAllLayer(*child, layer);
}

inline void SetAnimationSpeed(Animation& animation, float speed) {
    animation.speed = speed;
}

// Changes one property of the renderer's material, and keeps the others.
template <class Value>
void SetMaterialProperty(Graphic& renderer, const std::string& name, const Value& value) {
    // The material is a component of the renderer's node, added at the first property. A second
    // call with the same name replaces the value.
    Node& node = renderer.node();
    (node.get<Material>() ? *node.get<Material>() : node.add<Material>()).properties[name] = value;
}

// These are references to instances of one template, so the name fixes the value type and
// arguments convert to it: the Float setter given 1 stores 1.0. Vector and Vector2 are the same
// function, as are Color and Color2.
inline constexpr auto& SetRendererMaterialPropertyBlockInt = SetMaterialProperty<int>;
inline constexpr auto& SetRendererMaterialPropertyBlockFloat = SetMaterialProperty<float>;
inline constexpr auto& SetRendererMaterialPropertyBlockVector = SetMaterialProperty<Vec4>;
inline constexpr auto& SetRendererMaterialPropertyBlockVector2 = SetMaterialProperty<Vec4>;
inline constexpr auto& SetRendererMaterialPropertyBlockColor = SetMaterialProperty<Color>;
inline constexpr auto& SetRendererMaterialPropertyBlockColor2 = SetMaterialProperty<Color>;
inline constexpr auto& SetRendererMaterialPropertyBlockMaterix = SetMaterialProperty<Matrix4>;
inline constexpr auto& SetRendererMaterialPropertyBlockBuffer = SetMaterialProperty<ComputeBuffer>;
inline constexpr auto& SetRendererMaterialPropertyBlockTexture = SetMaterialProperty<const Sprite*>;

}  // namespace wren::BattleUtils
