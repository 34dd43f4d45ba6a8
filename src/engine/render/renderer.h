// Draws the scene into a frame of any size, and keeps the pictures that it made for the next one.
#pragma once

#include <map>
#include <tuple>

#include "engine/graphic.h"
#include "engine/painter.h"
#include "engine/render/frame.h"

namespace wren {

// Where the canvas lies in an output: as large as fits, centred, in its own proportions.
struct Viewport {
    Viewport(int outputWidth, int outputHeight);

    // Pixels for each pixel of the canvas.
    float density;
    Affine toPixels;
};

// Keeps what is made for drawing, until it has not been asked for in a while.
template <class Key, class Value>
class FrameCache {
public:
    const Value& get(const Key& key, const auto& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) found = entries_.emplace(key, Entry{make(), 0}).first;
        found->second.idleFrames = 0;
        return found->second.value;
    }

    void endFrame(const auto& framesToKeep) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            const bool isStale = entry->second.idleFrames++ >= framesToKeep(entry->second.value);
            entry = isStale ? entries_.erase(entry) : std::next(entry);
        }
    }

private:
    struct Entry {
        Value value;
        int idleFrames;
    };

    std::map<Key, Entry> entries_;
};

class Renderer final : private Painter {
public:
    void draw(Scene& scene, Frame& frame);

private:
    // The sprite, its size in pixels, its border in pixels, its tint and its two flips.
    using SpriteKey = std::tuple<const Sprite*, int, int, float, std::uint32_t, bool, bool>;
    // The layout's fingerprint, its density, its colour, and its outline's width and colour.
    using TextKey = std::tuple<std::size_t, float, std::uint32_t, float, std::uint32_t>;

    void fill(const Rect& area, Color color) override;
    void drawSprite(const Sprite& sprite, const Rect& area, Color tint, const SpriteStyle& style) override;
    void drawText(const TextLayout& text, Vec2 topLeft, Color color, const TextOutline& outline) override;
    void clipTo(const Rect& area) override;

    Frame* frame_ = nullptr;
    // Of the graphic being drawn.
    Affine toPixels_;
    Rect clip_;
    FrameCache<const Sprite*, Pixels> sources_;
    FrameCache<SpriteKey, Picture> sprites_;
    FrameCache<TextKey, Picture> texts_;
};

}  // namespace wren
