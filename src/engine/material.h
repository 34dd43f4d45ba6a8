// Named values that belong to one node's renderer, for effects to read.
#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/asset_store.h"
#include "engine/color.h"
#include "engine/node.h"

namespace wren {

using Vec4 = std::array<float, 4>;
// Column by column.
using Matrix4 = std::array<float, 16>;
using ComputeBuffer = std::shared_ptr<const std::vector<float>>;

using MaterialValue = std::variant<int, float, Vec4, Color, Matrix4, ComputeBuffer, const Sprite*>;
using MaterialPropertyBlock = std::map<std::string, MaterialValue>;

class Material : public Component {
public:
    using Component::Component;

    MaterialPropertyBlock properties;
};

}  // namespace wren
