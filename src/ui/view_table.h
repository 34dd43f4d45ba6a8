// The view classes by name, as the UI configuration knows them.
#pragma once

#include <map>
#include <string>

#include "engine/node.h"

namespace wren {

class UIBaseView;

using ViewTable = std::map<std::string, UIBaseView& (*)(Node&)>;

template <class View>
UIBaseView& attachView(Node& node) {
    return node.add<View>();
}

}  // namespace wren
