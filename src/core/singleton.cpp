/*
 * Finds the node called Boot, or creates a persistent one if there is none.
 */
#include "core/singleton.h"

namespace wren {

Node& bootNode() {
    if (Node* existing = engine().scene().find("Boot")) return *existing;
    Node& boot = engine().scene().create("Boot");
    boot.makePersistent();
    return boot;
}

}  // namespace wren
