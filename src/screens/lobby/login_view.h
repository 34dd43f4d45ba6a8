// The account login form.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

// The password starts out masked, because onFirstFrame ends in onRefresh while showPasswdFlag is
// still false.
class UILoginView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

    void onFirstFrame() override;
    void onRefresh();

private:
    void onLoginBtnClick();
    static void onExitBtnClick();
    void onShowPasswdBtnClick();

    UIScaleButton& LoginBtn = button("LoginBtn", [this] { onLoginBtnClick(); });
    UIScaleButton& ExitBtn = button("ExitBtn", onExitBtnClick);
    UIScaleButton& ShowPasswdBtn = button("ShowPasswdBtn", [this] { onShowPasswdBtnClick(); });
    InputField& AccountInput = inputField("AccountInput");
    InputField& PasswordInput = inputField("PasswordInput");
    // Decides both the masking and the label of the button; a change shows only after onRefresh.
    bool showPasswdFlag = false;
};

}  // namespace wren
