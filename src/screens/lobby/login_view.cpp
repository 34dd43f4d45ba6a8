/*
 * Drives the account login: it fills the form with what was remembered, checks the input and sends
 * it. A good reply stores the account, password and token, closes the form and starts the game.
 * The reply handler is a free function that works on its own copies of the account and password,
 * so it does not touch the form.
 */
#include "screens/lobby/login_view.h"

#include "app/game_launch.h"
#include "net/http_module.h"
#include "net/reply.h"
#include "platform/machine.h"
#include "platform/strings.h"
#include "player/data_manager.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {
namespace {

constexpr const char* AccountKey = "GameSetting_Account";
constexpr const char* PasswordKey = "GameSetting_Passward";
constexpr size_t ShortestPassword = 6;

void rememberPassword(const std::string& password) {
    Machine& machine = engine().machine();
    // The plain copy is removed only after the credential store has accepted the password; if the
    // store refuses, that copy stays where it is.
    if (machine.credentials().set(PasswordKey, password)) machine.preferences().remove(PasswordKey);
}

// One that lies in the plain preferences moves to the credential store, if that will have it.
std::string rememberedPassword() {
    Machine& machine = engine().machine();
    const auto plain = machine.preferences().get(PasswordKey);
    // The credential store wins when both places hold a password; when neither does, the result is
    // empty.
    const std::string password = machine.credentials().get(PasswordKey).value_or(plain.value_or(""));
    if (plain) rememberPassword(password);
    return password;
}

const char* refusalOf(int status) {
    switch (status) {
        case 11: return "账号不能为空";
        case 13: return "密码不能为空";
        case 14: return "密码必须大于6位";
        case 21: return "账号已注册/密码错误";
        default: return "登录失败";
    }
}

// Given the account and password that were sent: by now the form may hold others, or be gone.
void onGetLoginSuccess(const std::string& account, const std::string& password, const std::string& text) {
    // The reply holds the token, so none of it is logged.
    const auto reply = Json::tryParse(text);
    // The reply must be an object before its members are read. Each failure here logs and returns
    // with the form still open, so the player can try again.
    if (!reply || !reply->is(Json::Kind::Object)) return Logger::Log("onGetLoginSuccess error");
    if (const int status = readIntOrText((*reply)["status"]); status != 0) return Logger::Log(refusalOf(status));

    const Json* member = (*reply)["data"].find("token");
    const std::string token = member ? readSecret(*member) : "";
    // A missing token and an empty one end the same way, before anything is remembered.
    if (token.empty()) return Logger::Log("登录失败， 未获得凭证");

    engine().machine().preferences().set(AccountKey, account);
    rememberPassword(password);
    // Set before StartGame, so that the token is in place when the game starts.
    DataManager::Instance().token = token;
    Logger::Log("登录成功 ");
    UIManager::Instance().CloseUI("UILogin");
    GameLaunch::StartGame();
}

}  // namespace

void UILoginView::onFirstFrame() {
    AccountInput.setText(engine().machine().preferences().get(AccountKey).value_or(""));
    PasswordInput.setText(rememberedPassword());
    onRefresh();
}

void UILoginView::onRefresh() {
    // The label names what the next click will do, not the present state.
    ShowPasswdBtn.setString(showPasswdFlag ? "隐藏密码" : "显示密码");
    PasswordInput.setPassword(!showPasswdFlag);
    PasswordInput.takeFocus();
}

void UILoginView::onLoginBtnClick() {
    const std::string account = AccountInput.text();
    const std::string password = PasswordInput.text();
    if (account.empty()) return Logger::Log("账号不能为空");
    if (password.empty()) return Logger::Log("密码不能为空");
    // Counts characters, not bytes: two Chinese characters take six bytes in UTF-8 but count as 2
    // and are refused.
    if (decodeUtf8(password).size() < ShortestPassword) return Logger::Log("密码长度不能小于6位");

    HttpModule::login(account, password, std::bind_front(onGetLoginSuccess, account, password),
                      logFailure("onGetLoginFail"));
}

void UILoginView::onExitBtnClick() {
    Logger::Log("退出 ");
    engine().requestQuit();
}

void UILoginView::onShowPasswdBtnClick() {
    showPasswdFlag = !showPasswdFlag;
    onRefresh();
}

}  // namespace wren
