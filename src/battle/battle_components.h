// The components that the battle adds to the layout language.
#pragma once

namespace wren {

class Layouts;

void addBattleComponents(Layouts& layouts);

}  // namespace wren
