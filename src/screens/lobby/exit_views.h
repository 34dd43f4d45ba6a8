// The notices whose only button quits the game.
#pragma once

#include "engine/engine.h"
#include "ui/ui_base_view.h"

namespace wren {

class UIExitView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

    static void onExitBtnClick() { engine().requestQuit(); }

private:
    UIScaleButton& ExitBtn = button("ContentRoot/ExitBtn", onExitBtnClick);
};

// Says that the server wants a newer version.
using UIVersionView = UIExitView;
using UILoginTipsView = UIExitView;

}  // namespace wren
