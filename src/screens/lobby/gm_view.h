// The game-master's panel: buttons that grant resources and set progress, so that a tester soon reaches any state.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIGmView : public UIWindowView {
public:
    explicit UIGmView(Node& node);
};

}  // namespace wren
