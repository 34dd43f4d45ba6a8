/*
 * Shows the advert card from its layout, adds up frame time towards five seconds, and reports once
 * it closes whether the time ran out or the player pressed the close button first.
 */
#include "kits/advert_card.h"

#include <fmt/core.h>

#include "engine/layout/layouts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace wren {
namespace {

template <class T>
T* widget(Node& card, std::string_view path) {
    // A part that the layout lacks gives null, and the callers then skip it.
    Node* found = card.find(path);
    return found ? found->get<T>() : nullptr;
}

}  // namespace

AdvertCard* AdvertCard::show(Callback onClosed) {
    Node* card = layouts().instantiate("Prefabs/Kits/AdvertCard", nullptr);
    return card ? &card->add<AdvertCard>(std::move(onClosed)) : nullptr;
}

AdvertCard::AdvertCard(Node& node, Callback onClosed) : Component(node), onClosed_(std::move(onClosed)) {
    node.makePersistent();
    if (auto* button = widget<Button>(node, "CloseBtn")) button->onClick.add([this] { close(false); });
}

void AdvertCard::onFrame(float delta) {
    elapsed_ += delta;
    if (elapsed_ >= Seconds) return close(true);
    // Rounding up keeps the count from reading 0 while the card is open: at 3.2 seconds elapsed,
    // the 1.8 left read as 2.
    if (auto* countdown = widget<Text>(node(), "Countdown"))
        countdown->setText(fmt::format("{} 秒后获得奖励", std::ceil(Seconds - elapsed_)));
    if (auto* progress = widget<Slider>(node(), "Progress")) progress->setValue(elapsed_ / Seconds);
}

void AdvertCard::close(bool wasWatched) {
    node().destroy();
    onClosed_(wasWatched);
}

}  // namespace wren
