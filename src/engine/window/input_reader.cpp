/*
 * Translates SDL events into presses, moves, wheel turns, typed text and editing keys, with mouse
 * positions mapped from the window back to the canvas. Events are read singly as they come, while
 * update samples the held keys and switches SDL's text input to match the focus.
 */
#include "engine/window/input_reader.h"

#include "engine/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace wren {
namespace {

void readKey(const SDL_Keysym& key) {
    constexpr std::pair<SDL_Keycode, EditKey> EditKeys[] = {
        {SDLK_LEFT, EditKey::Left},    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},
        {SDLK_END, EditKey::End},      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
        {SDLK_RETURN, EditKey::Enter}, {SDLK_KP_ENTER, EditKey::Enter}};
    for (const auto& [code, meaning] : EditKeys)
        if (key.sym == code) input().key(meaning);

    const bool pastes = (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
    // Without a focus the clipboard is not touched. SDL hands over a copy that must be released
    // with SDL_free, which Owned does.
    if (pastes && input().focus())
        if (const Owned<char, SDL_free> text{SDL_GetClipboardText()}) input().type(text.get());
}

}  // namespace

InputReader::InputReader(SDL_Window& window) : window_(window) {
    // SDL 2 may switch text input on along with video, so it is put off until a field has the
    // focus.
    SDL_StopTextInput();
}

void InputReader::read(const SDL_Event& event) {
    // Read before the type is known, but used only in the two button cases, where this member of
    // the union is the valid one.
    const bool isPrimary = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isPrimary) input().press(toCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isPrimary) input().release(toCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering is not passed on.
            if (event.motion.state & SDL_BUTTON_LMASK) input().move(toCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Both wheel directions feed one number, in which a turn to the right counts like a
            // turn down.
            input().wheel(toCanvas(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_TEXTINPUT: input().type(event.text.text); break;
        case SDL_TEXTEDITING: input().compose(event.edit.text); break;
        case SDL_KEYDOWN: readKey(event.key.keysym); break;
        default: break;
    }
}

void InputReader::update() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto held = [keys](SDL_Scancode arrow, SDL_Scancode letter) {
        return keys[arrow] || keys[letter] ? 1.F : 0.F;
    };
    // Opposite keys held together cancel to 0, and an arrow with its letter still counts as 1.
    input().axes = {held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
                    held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};

    const Node* field = input().focus();
    if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();
    if (field && !SDL_IsTextInputActive()) {
        // The input method is told where the field lies before it starts, so that it can place its
        // own window there. The place is in window coordinates.
        const Rect area = toWindow().bounds(field->worldRect());
        const SDL_Rect place{static_cast<int>(area.min.x), static_cast<int>(area.min.y),
                             static_cast<int>(area.size().x), static_cast<int>(area.size().y)};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }
}

Affine InputReader::toWindow() const {
    int width = 0;
    int height = 0;
    // Asked for each time, so that a resize needs no handling. The size is in the same units as
    // mouse positions, which on a high-density screen may differ from pixels.
    SDL_GetWindowSize(&window_, &width, &height);
    return Viewport(width, height).toPixels;
}

Vec2 InputReader::toCanvas(int x, int y) const {
    return toWindow().unmap({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace wren
