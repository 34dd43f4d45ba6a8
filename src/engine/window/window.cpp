#include "engine/window/window.h"

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/window/input_reader.h"
#include "engine/window/speaker.h"
#include "platform/http.h"
#include "platform/machine.h"

namespace wren {
namespace {

using Clock = std::chrono::steady_clock;
// The per-second timers drop their excess, so longer steps would cost the player income. The game therefore always
// takes these, in batches when it draws less often.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
constexpr Steps FocusedBatch{1};
constexpr Steps UnfocusedBatch{5};
constexpr Steps HiddenBatch{15};
// After a longer stall, such as a stopped process, the rest is not made up for.
constexpr Steps LongestCatchUp{300};

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

// A real one shows the finished frame cheaply. Emulated OpenGL would cost more than all the drawing.
bool hasGpu() {
    return std::filesystem::exists("/dev/dri/renderD128");
}

// Half the canvas, or more on a large desktop, or less on a small one.
SDL_Point startingSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int tallest = std::min(desktop.h * 9 / 10, desktop.w * 16 / 9);
    const int height = std::min(tallest, std::max(960, desktop.h * 2 / 3)) / 16 * 16;
    return {height * 9 / 16, height};
}

class Window {
public:
    Window(Engine& engine, const std::string& title, std::string_view iconSprite) : engine_(engine) {
        if (!hasGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const SDL_Point size = startingSize();
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

        SDL_SetWindowMinimumSize(window_.get(), 270, 480);
        if (const Sprite* icon = engine.assets().sprite(iconSprite))
            if (const Surface picture{IMG_Load(icon->file.c_str())}) SDL_SetWindowIcon(window_.get(), picture.get());
    }

    void play() {
        InputReader reader(*window_);
        Speaker speaker;
        const Clock::time_point start = Clock::now();
        for (Steps played{0}; !engine_.isQuitRequested();) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event, reader);
            reader.update();
            engine_.machine().http().poll();

            const Steps due = std::chrono::floor<Steps>(Clock::now() - start);
            for (played = std::max(played, due - LongestCatchUp); played < due; ++played)
                engine_.step(std::chrono::duration<float>(Steps{1}).count());

            if (isShown()) draw();
            speaker.update();
            std::this_thread::sleep_until(start + std::chrono::ceil<Clock::duration>(played + batch()));
        }
    }

private:
    bool isShown() const { return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)); }

    void draw() {
        SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
        if (!screen) return;
        // On the rare screen whose pixels are of another form, the frame is drawn aside and converted.
        const bool isDirect = screen->format->format == SDL_PIXELFORMAT_RGB888;
        const Surface aside(
            isDirect ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888));
        const SDL_Surface& target = aside ? *aside : *screen;
        Frame frame(target.pixels, target.w, target.h, target.pitch);
        renderer_.draw(engine_.scene(), frame);
        if (aside) SDL_BlitSurface(aside.get(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_.get());
    }

    Steps batch() const {
        if (!isShown()) return HiddenBatch;
        return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS ? FocusedBatch : UnfocusedBatch;
    }

    void handle(const SDL_Event& event, InputReader& reader) {
        if (event.type == SDL_QUIT) return engine_.requestQuit();
        if (event.type != SDL_WINDOWEVENT) return reader.read(event);

        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
            engine_.scene().notifyAll(
                [change](Component& each) { each.onFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED); });
        if (isPaused_ == isShown()) {
            isPaused_ = !isPaused_;
            engine_.scene().notifyAll([this](Component& each) { each.onPause(isPaused_); });
        }
    }

    Engine& engine_;
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    bool isPaused_ = false;
};

}  // namespace

void playInWindow(Engine& engine, const std::string& title, std::string_view iconSprite) {
    Window window(engine, title, iconSprite);
    window.play();
    // While the window still catches signals, so that a second one cannot cut the last save short.
    engine.shutDown();
}

}  // namespace wren
