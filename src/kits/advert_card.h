// The placeholder advert: a card over the whole screen that counts down and then closes by itself.
#pragma once

#include <functional>

#include "engine/node.h"

namespace wren {

class AdvertCard : public Component {
public:
    static constexpr float Seconds = 5;
    using Callback = std::function<void(bool wasWatched)>;

    // None if its layout does not load.
    static AdvertCard* show(Callback onClosed);

    AdvertCard(Node& node, Callback onClosed);
    void onFrame(float delta) override;

private:
    void close(bool wasWatched);

    Callback onClosed_;
    float elapsed_ = 0;
};

}  // namespace wren
