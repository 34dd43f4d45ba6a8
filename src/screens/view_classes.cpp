#include "screens/view_classes.h"

#include "screens/growth/hero_view.h"
#include "screens/lobby/start_view.h"

namespace wren {

ViewTable viewClasses() {
    return {
        {"UIHeroView", attachView<UIHeroView>},
        {"UIStartView", attachView<UIStartView>},
    };
}

}  // namespace wren
