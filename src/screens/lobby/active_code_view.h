// Redeems a gift code. The server says what it pays; the player's save, that it has been used.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIActiveCodeView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override;

private:
    void onGetRewardBtnClick();

    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", [this] { onGetRewardBtnClick(); });
    InputField& CodeInput = inputField("ContentRoot/CodeInput");
};

}  // namespace wren
