// A test engine with the tables loaded, the view root and the toasts: what the rules and the widgets stand on.
#pragma once

#include "support/test_engine.h"

namespace wren {

struct TestUi : TestEngine {
    TestUi();

    // Builds a layout from its text. Without a parent, it goes on the layer of the screens.
    Node* build(std::string_view xml, Node* parent = nullptr);
    // The texts handed to the notice manager since the last call.
    std::vector<std::string> takeToasts();

private:
    std::vector<std::string> toasts_;
    int layoutCount_ = 0;
};

}  // namespace wren
