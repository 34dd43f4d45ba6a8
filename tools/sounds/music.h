// The background music: twenty bars in the five-note scale on D, which run on into their own beginning.
#pragma once

#include "sounds/sound.h"

namespace wren {

Sound composeMusic();

}  // namespace wren
