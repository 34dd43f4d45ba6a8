/*
 * Gives views a regular tick for onUpdateSecond, a way to close themselves through the view
 * manager, and named actions that a layout's buttons can call.
 */
#include "ui/ui_base_view.h"

#include "ui/ui_manager.h"

namespace wren {

void UIBaseView::onFrame(float delta) {
    if (secondTimer.tick(delta)) onUpdateSecond();
}

void UIBaseView::close() {
    UIManager::Instance().CloseUI(viewName);
}

bool UIBaseView::call(const std::string& name, const std::string& argument) {
    const auto action = actions_.find(name);
    if (action == actions_.end()) return false;
    action->second(argument);
    return true;
}

}  // namespace wren
