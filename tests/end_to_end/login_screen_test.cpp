/*
 * Fills in and submits the login form against scripted server replies, then looks at what the game
 * kept. The fixture starts the game and clears the title away; a test opens the login screen,
 * submits, and waits for the reply before it checks anything. A login counts only once a token
 * arrives: until then neither store is written and the device id stays the token. The password may
 * end up in the credential store, but not in the preferences or the log.
 */
#include "driver/widget_tree.h"
#include "end_to_end/scripted_game.h"
#include "engine/widgets/input_field.h"

namespace wren {
namespace {

constexpr const char* AccountKey = "GameSetting_Account";
// Looked up in both stores: in the preferences, where no password may remain, and among the
// credentials.
constexpr const char* PasswordKey = "GameSetting_Passward";

struct LoginScreen : ScriptedGame {
    LoginScreen() {
        start();
        game->close("UIStart");
    }
    static InputField& field(const std::string& name) { return *widgetAt("UILogin/" + name).get<InputField>(); }
    static Machine& machine() { return engine().machine(); }

    // Returns right after the click, while the request may still be on its way, so the caller has
    // to wait.
    void submit(const std::string& account, const std::string& password) {
        field("AccountInput").setText(account);
        field("PasswordInput").setText(password);
        game->click("UILogin/LoginBtn");
    }
};

TEST_F(LoginScreen, StoresNothingUntilThereIsAToken) {
    // The first three rows fail on the input itself and script no reply. Five Chinese characters
    // take 15 bytes in UTF-8 yet are refused as shorter than 6, so the length is counted in
    // characters. A status may come as a string or as a number, and status 0 with an empty token
    // is still a failure.
    const struct {
        const char *account, *password, *reply, *line;
    } refusals[] = {
        {"", "123456", "", "账号不能为空"},
        {"ann", "", "", "密码不能为空"},
        {"ann", "一二三四五", "", "密码长度不能小于6位"},
        {"ann", "123456", R"({"status":"21"})", "账号已注册/密码错误"},
        {"ann", "123456", R"({"status":14})", "密码必须大于6位"},
        {"ann", "123456", R"({"status":"99"})", "登录失败"},
        {"ann", "123456", R"({"status":"0","data":{"token":""}})", "登录失败， 未获得凭证"},
    };
    game->open("UILogin");
    for (const auto& [account, password, reply, line] : refusals) {
        answer("login", reply);
        submit(account, password);
        game->wait(0.1);
        EXPECT_THAT(log.lines().back(), testing::EndsWith(line));
    }
    EXPECT_EQ(DataManager::Instance().token, machine().deviceId());
    EXPECT_EQ(machine().preferences().get(AccountKey), std::nullopt);
    EXPECT_EQ(machine().credentials().get(PasswordKey), std::nullopt);
}

TEST_F(LoginScreen, RemembersWhatWasSentAndStartsTheGame) {
    game->open("UILogin");
    submit("ann", "SECRET");
    // Typed while the reply is pending. What is remembered must be the password that was sent, not
    // what the field holds when the answer comes.
    field("PasswordInput").setText("changed meanwhile");
    game->wait(0.2);

    EXPECT_THAT(views(), testing::ElementsAre("UINotice", "UIStart"));
    EXPECT_EQ(DataManager::Instance().token, "SECRET/token+1");
    EXPECT_EQ(requests().back(), "gettime");
    EXPECT_EQ(machine().preferences().get(PasswordKey), std::nullopt);
    // The token contains the password here, so logging either of them would fail this.
    EXPECT_EQ(log.count("SECRET"), 0);

    game->open("UILogin");
    EXPECT_EQ(field("AccountInput").text(), "ann");
    // The stored password is filled in but masked until the button reveals it.
    EXPECT_NE(field("PasswordInput").shownText(), "SECRET");
    game->click("UILogin/ShowPasswdBtn");
    EXPECT_EQ(field("PasswordInput").shownText(), "SECRET");
    EXPECT_EQ(textOf("UILogin/ShowPasswdBtn/Text"), "隐藏密码");
}

TEST_F(LoginScreen, LeadsBackIntoALobbyThatIsAlreadyRunning) {
    enterLobby();
    game->open("UILogin");
    submit("ann", "123456");
    game->wait(0.2);
    game->click("UIStart/ContentRoot/StartGameBtn");
    // The exact list shows that the title has closed and that there is one lobby, not a second on
    // top.
    EXPECT_THAT(views(), testing::ElementsAre("UINotice", "UILobby"));
}

TEST_F(LoginScreen, MovesAPlainPasswordToTheCredentialStore) {
    // Sets up a password lying in the preferences. Opening the screen is enough to move it,
    // without a submit.
    machine().preferences().set(PasswordKey, "old plain");
    game->open("UILogin");
    EXPECT_EQ(field("PasswordInput").text(), "old plain");
    EXPECT_EQ(machine().credentials().get(PasswordKey), "old plain");
    EXPECT_EQ(machine().preferences().get(PasswordKey), std::nullopt);
}

}  // namespace
}  // namespace wren
