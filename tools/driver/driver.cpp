/*
 * Plays the game by feeding its input and running frames on a clock that moves only when told to.
 * A click resolves its path to a widget, scrolls it into view, looks for a point where a press
 * would reach it, and hands that point to tap. Actions end in runFrames, which moves the clock,
 * steps the engine and follows the game's own wish to quit. Once hasQuit_ is set, no further frame
 * runs.
 */
#include "driver/driver.h"

#include <utility>

#include "driver/widget_tree.h"
#include "engine/widgets/scroll_view.h"
#include "platform/http.h"
#include "screens/view_classes.h"
#include "ui/notice_manager.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

// Climbs the parents; running out of them, or starting from null, gives false.
bool isWithin(const Node* node, const Node& widget) {
    return node && (node == &widget || isWithin(node->parent(), widget));
}

// Whether a press at the point goes to the widget: to itself, or to something inside it that is no other button.
bool reaches(Vec2 point, const Node& widget) {
    if (widget.get<PointerHandler>()) return Input::pressTargetAt(point) == &widget;
    const Node* front = Input::nodeAt(point);
    // With nothing there that takes presses, nothing can be in the way.
    if (!front || isWithin(front, widget)) return true;

    // A widget that takes no presses is uncovered if what takes them lies behind all that it shows.
    for (const PlacedGraphic& placed : placeGraphics(engine().scene())) {
        // Graphics come from back to front. If the press taker comes first, the widget is drawn
        // over it, like a label on its button; if a part of the widget comes first, the press
        // taker covers it.
        if (&placed.graphic->node() == front) break;
        if (isWithin(&placed.graphic->node(), widget)) return false;
    }
    return true;
}

// The middle if it is free, or else the first free point of a fine grid.
std::optional<Vec2> freePointOn(const Node& widget) {
    constexpr float Steps = 40;
    // Cut to the screen, so a widget wholly outside it has no free point, and click reports it as
    // covered.
    const Rect area = widget.worldRect().intersection({{}, CanvasSize});
    if (area.empty()) return std::nullopt;
    if (reaches(area.center(), widget)) return area.center();
    // Samples the middles of 40 by 40 cells, which keeps off the edges: across a width of 400 the
    // points lie at 5, 15 and so on.
    for (float row = 0.5F; row < Steps; ++row)
        for (float column = 0.5F; column < Steps; ++column)
            if (const Vec2 point = area.min + area.size() * Vec2{column / Steps, row / Steps}; reaches(point, widget))
                return point;
    return std::nullopt;
}

}  // namespace

// The clock is shared with the game, so moving it here moves the game's time. The callbacks hold
// this, so the driver must stay where it was made.
Driver::Driver(const Options& options)
    : clock_(std::make_shared<ManualClock>(options.now ? *options.now : SystemClock().now())),
      game_(options,
            {clock_, makeSeededRandom(options.seed), std::make_shared<MemoryCredentials>(),
             [this](const std::string& url) {
                 openedUrls_.push_back(url);
                 return true;
             }},
            viewClasses()) {
    NoticeManager::Instance().onMessage = [this](const std::string& text) { toasts_.push_back(text); };
}

void Driver::wait(double seconds, double framesPerSecond) {
    const double start = clock_->now();
    // Rounds to whole frames: at 60 a second, 0.01 seconds is one frame and 0.005 is none.
    const auto frames = std::llround(seconds * framesPerSecond);
    for (std::int64_t frame = 1; frame <= frames && !hasQuit_; ++frame) {
        // Waiting here ties a reply to a frame, however long the network takes.
        engine().machine().http().waitForAll();
        runFrames(1, 1 / framesPerSecond);
        // The clock counts whole microseconds, and the rounding of each frame would add up.
        clock_->set(start + static_cast<double>(frame) / framesPerSecond);
    }
}

void Driver::click(const std::string& path) {
    Node& widget = widgetAt(path);
    if (!widget.isVisible()) throw std::runtime_error(path + " is hidden");
    arrangeAncestors(widget);
    // Goes from the innermost scroll view outward, so nested views are each scrolled.
    for (const Node* above = widget.parent(); above; above = above->parent())
        if (auto* scrollView = above->get<ScrollView>()) scrollView->scrollIntoView(widget);

    const std::optional<Vec2> point = freePointOn(widget);
    if (!point) throw std::runtime_error(path + " is covered");
    // The point has y upward, while tap expects picture coordinates and flips them back.
    tap(flipY(*point));
}

void Driver::tap(Vec2 point) {
    // Press and release fall into different frames, so the game sees the pointer held in between.
    input().press(flipY(point));
    runFrames(2);
    input().release(flipY(point));
    runFrames(2);
}

void Driver::type(const std::string& text) {
    if (!input().focus()) throw std::runtime_error("no input field has the focus");
    input().type(text);
    runFrames(1);
}

void Driver::open(const std::string& key) {
    UIManager::Instance().OpenUI(key);
    runFrames(2);
}

void Driver::close(const std::string& key) {
    UIManager::Instance().CloseUI(key);
    runFrames(2);
}

std::vector<std::string> Driver::takeToasts() {
    return std::exchange(toasts_, {});
}

void Driver::quit() {
    // The flag is set before the shutdown begins, so it runs once even if the command, the game
    // and the program's end all ask for it.
    if (!std::exchange(hasQuit_, true)) engine().shutDown();
}

void Driver::runFrames(int count, double delta) {
    for (int i = 0; i < count && !hasQuit_; ++i) {
        // The clock moves first, so the frame already sees the time at its end.
        clock_->advance(delta);
        engine().step(static_cast<float>(delta));
        if (engine().isQuitRequested()) quit();
    }
}

}  // namespace wren
