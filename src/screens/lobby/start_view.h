// The title screen.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

// The title screen extends UIBaseView, not UIWindowView, so it brings its own mask handler to
// close itself.
class UIStartView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

    void onFirstFrame() override;
    void onStartGameBtnClick();
    void onMaskBtnClick() { close(); }

private:
    UIScaleButton& StartGameBtn = button("ContentRoot/StartGameBtn", [this] { onStartGameBtnClick(); });
};

}  // namespace wren
