// Owning pointers for the objects of C libraries. For the engine's sources only: it brings SDL with it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace wren {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Of a surface with 32 bits a pixel.
inline std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
}

}  // namespace wren
