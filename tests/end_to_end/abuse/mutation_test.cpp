// Whatever is done to a save, a reply, a table or a layout, the game logs an error or carries on. It never crashes.
#include <filesystem>
#include <set>

#include "config/master_manager.h"
#include "core/game_const.h"
#include "driver/widget_tree.h"
#include "end_to_end/abuse/abuse.h"
#include "engine/screenshot.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "player/save/crypto.h"
#include "player/save/save_manager.h"
#include "support/scripted_server.h"
#include "support/test_player.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

// The value with every integer replaced, but for those that say which thing is meant.
Json withEveryInteger(const Json& value, int replacement) {
    if (value.is(Json::Kind::Int)) return replacement;
    if (value.is(Json::Kind::Array)) {
        Json::Array elements = value.asArray();
        for (Json& element : elements) element = withEveryInteger(element, replacement);
        return elements;
    }
    if (!value.is(Json::Kind::Object)) return value;
    // Works on a copy, so the caller's tree is not changed.
    Json::Object members = value.asObject();
    // A member with one of these names is kept whole, with all that is below it. With replacement
    // 0, {"model_id": 6000, "count": 5} becomes {"model_id": 6000, "count": 0}, so the entry still
    // points at a real item and the odd amount gets used.
    for (auto& [name, member] : members)
        if (name != "id" && !name.ends_with("_id") && !name.ends_with("type") && name != "group")
            member = withEveryInteger(member, replacement);
    return members;
}

class Mutated : public Abuse {
protected:
    // The shipped assets of a kind, as file names under the asset folder.
    std::vector<std::string> shipped(std::string_view folder, const std::string& extension) const {
        // The list comes without extensions, so they are put back to make names that can be read
        // and overlaid.
        std::vector<std::string> files = AssetStore({Machine::shippedAssetFolder()}).list(folder, extension);
        for (std::string& file : files) file += extension;
        return files;
    }

    // Reads the shipped folder and not the overlay, so each change starts from the shipped content
    // and changes do not pile up.
    static std::string contentOf(const std::string& file) {
        return readFile(Machine::shippedAssetFolder() + "/" + file).value();
    }

    // Starts a rich player's game on the one changed asset. A refusal must come as the one line that a program prints.
    void playWith(const std::string& file, const std::string& content, const std::function<void()>& play) {
        SCOPED_TRACE(file);
        const std::string path = assetOverlay.write(file, content);
        try {
            launch("{}", TestStartTime);
            // Set after the launch, so the rich player replaces whatever the launch loaded.
            player() = richPlayer;
            player().recalculate(false);
            game->wait(0.2);
            game->click("UIStart/ContentRoot/StartGameBtn");
            game->wait(4, 4);
            play();
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::Not(testing::HasSubstr("\n")));
        }
        // The game goes first and its changed file after it. Errors in the log are allowed here
        // and are dropped, and removing the file leaves the next round with one changed asset
        // only.
        game.reset();
        log.takeErrors();
        std::filesystem::remove(path);
    }

    void SetUp() override {
        enterLobby();
        richPlayer = makeRichPlayer();
    }

    PlyPlayer richPlayer;
};

TEST_F(Mutated, Saves) {
    const std::string record = richPlayer.saveToData().dump();
    const std::string path = engine().machine().saves().pathOf(GameConst::SavePath);
    for (int round = rounds(120, 5000); round > 0 && !HasFailure(); --round) {
        if (game->hasQuit()) enterLobby();
        // Four rounds in five damage the JSON before it is encrypted, so the file still decrypts
        // and the damage reaches the loader. The fifth damages the encrypted bytes themselves.
        const bool beforeEncryption = pick(5) != 0;
        const std::string text = beforeEncryption ? mutateJson(record) : record;
        SaveManager::SaveData(GameConst::SavePath, Crypto::aesEncode(text, GameConst::Instance().GameUrlKey1));
        // SaveData has just written an intact file, which is read back, damaged and written over.
        if (!beforeEncryption) dataFolder.write(GameConst::SavePath, mutateBytes(readFile(path).value()));

        DataManager::Instance().Init();
        // A logged error counts as a refusal and ends the round. A save that loads without one
        // must also stand being played, from the offline reward through the battle to the views.
        const bool isRefused = !log.takeErrors().empty();
        if (isRefused) continue;
        player().reculateOfflineTime();
        player().getOfflineReward();
        DataManager::Instance().battle->resetMonster();
        game->wait(3, 4);
        lookAround(4);
        log.takeErrors();
    }
}

// One value at a time seldom meets the one screen that shows it, so these meet them all.
class Extreme : public Mutated, public testing::WithParamInterface<int> {
protected:
    // Opens each configured view that is not open yet, with a fresh copy of the sample, and
    // presses one button of each name. A press in one view therefore cannot spoil the state that
    // the next one shows.
    void pressEverything(const PlyPlayer& sample) {
        for (const auto& [key, row] : master().uiConfigDict) {
            if (UIManager::Instance().getUIView(key)) continue;
            player() = sample;
            player().recalculate(false);
            game->open(key);
            // Names already in the set are not pressed, so these three keep the view from being
            // closed before its other buttons had their turn. The set also limits a list to the
            // first of its rows with the same button name.
            std::set<std::string> pressed{"MaskBtn", "CloseBtn", "ExitBtn"};
            const std::vector<Node*> buttons = buttonsOf(key);
            // A press may destroy other buttons of the view. The handles are made before the first
            // press, and one whose node is gone tests false, where a plain pointer would dangle.
            for (const Handle<Node>& button : std::vector<Handle<Node>>(buttons.begin(), buttons.end()))
                if (button && pressed.insert(button->name).second) button->get<Button>()->click();
            game->wait(1.25, 4);
            // Presses may have opened further views, so everything but the lobby and the notice is
            // closed before the next key.
            for (const std::string& open : views())
                if (open != "UILobby" && open != "UINotice") game->close(open);
        }
        log.takeErrors();
    }
};

TEST_P(Extreme, Save) {
    PlyPlayer extreme = PlyPlayer::Create();
    extreme.loadFromData(withEveryInteger(richPlayer.saveToData(), GetParam()));
    pressEverything(extreme);
}

TEST_P(Extreme, Tables) {
    // Unlike playWith, this changes all tables at once. The lobby is then entered anew, so that
    // the game starts on them.
    for (const std::string& file : shipped("Config", ".json"))
        assetOverlay.write(file, withEveryInteger(Json::parse(contentOf(file)), GetParam()).dump());
    enterLobby();
    pressEverything(richPlayer);
}

// The two ends of the range provoke overflow, and zero provokes divisions by zero and empty
// ranges.
INSTANTIATE_TEST_SUITE_P(Mutated, Extreme, testing::Values(INT32_MIN, 0, INT32_MAX));

TEST_F(Mutated, Replies) {
    // Ends the game that SetUp started, as each round launches its own against the scripted
    // server.
    game.reset();
    // One object that holds the keys of every reply, as a good server would send them.
    const std::string good = R"({"code": 0, "app_version": "1", "server_time": 1773144000, "time": 1773144000,
        "tap_game_id": "1", "tap_game_url": "https://store.example/", "status": "0", "data": {"token": "abcdef123456"},
        "open_ad": 1, "open_ad_ios": 0, "topon_app_id": "id", "topon_app_key": "advert-key", "topon_app_placement": "p",
        "qq_state": 1, "qq_state_ios": 0, "qq_url": "https://chat.example/", "is_gm": 0, "tapad_percent": 0,
        "tap_score_state": 1, "tap_score_map_id": 1, "ios_active_code": 0, "uid": "1", "flag": 0, "advertise_count": 0,
        "watch_time": 0, "total_watch_count": 0, "energy_time": 0, "advertise_coin": 0, "name": "n", "coin": 0,
        "next_source_time_1": 0, "next_source_time_2": 0, "next_source_time_3": 0, "next_source_time_4": 0,
        "history_win_count": 0, "history_lose_count": 0, "buy_hero_count_1": 0, "buy_hero_count_2": 0,
        "buy_hero_count_3": 0, "self_uid": "1", "group_count": 100, "server_index": 1, "key": "GIFT", "reward": "",
        "data_array": [{"uid": "1", "level": "5", "max_damage": "0", "average_damage": "7", "kill_monster": "0",
                        "online_time": "9", "offline_time": "9", "total_equip": "1", "artifact_count": "1"}]})";
    const std::string reward =
        R"([{"type": 1, "model_id": 6000, "count": 5}, {"type": 2, "model_id": 1001, "count": 1}])";

    // Replies are made here and handed over, because the dice are not for the server's thread.
    std::mutex lock;
    std::string next = good;
    // Declared after the lock and the text that its callback uses, so it is destroyed before them.
    const ScriptedServer server([&](const std::string&) {
        const std::lock_guard guard(lock);
        return ScriptedServer::reply(next);
    });
    const auto answerNext = [&] {
        Json reply = Json::parse(good);
        // A new key nearly every time keeps a code from being turned away as already used, so the
        // damaged reward gets read.
        reply.set("key", std::to_string(pick(1000000)));
        // The reward travels as text inside the reply. It is damaged on its own first, and then
        // the whole reply may be damaged around it.
        reply.set("reward", mutateJson(reward));
        const std::string text = mutateJson(reply.dump());
        {
            // The reply is finished before the lock is taken, so the server's thread waits only
            // for the assignment.
            const std::lock_guard guard(lock);
            next = text;
        }
        game->wait(0.25, 4);
    };

    for (int round = rounds(10, 500); round > 0 && !HasFailure(); --round) {
        // The doubled braces are fmt's escapes for single ones, which leaves a settings object
        // with the server's address in it.
        launch(fmt::format(R"({{"CenterUrl": "{}"}})", server.address()));
        for (int i = 0; i < 5; ++i) answerNext();
        for (const char* key : {"UIVersion", "UIStart"}) game->close(key);
        for (int i = 0; i < 3; ++i) {
            game->open("UIRank");
            answerNext();
            game->close("UIRank");
            game->open("UIActiveCode");
            widgetAt("UIActiveCode").getInChildren<InputField>()->setText("GIFT");
            game->click("UIActiveCode/ContentRoot/GetRewardBtn");
            answerNext();
            game->close("UIActiveCode");
        }
        expectNothingNegative();
        log.takeErrors();
    }
    // The game must end while the server it talks to still exists.
    game.reset();
}

TEST_F(Mutated, Tables) {
    const std::vector<std::string> files = shipped("Config", ".json");
    for (int round = rounds(15, 1500); round > 0 && !HasFailure(); --round) {
        const std::string& file = pickFrom(files);
        playWith(file, mutateJson(contentOf(file)), [this] { lookAround(12); });
    }
}

TEST_F(Mutated, Layouts) {
    const std::vector<std::string> values{"",    "*",    "0",   "-1",  "1000000", "-1000000 1000000",
                                          "nan", "true", "{x}", "Fill"};
    std::vector<std::string> files = shipped("Prefabs", ".xml");
    for (const std::string& scene : shipped("Scenes", ".xml")) files.push_back(scene);

    for (int round = rounds(15, 1500); round > 0 && !HasFailure(); --round) {
        const std::string& file = pickFrom(files);
        std::string xml = contentOf(file);
        // Looks for the next attribute from a random place on. There is none behind the last
        // attribute, and then the raw bytes are damaged instead.
        const size_t value = xml.find("=\"", pick(xml.size()));
        if (value == std::string::npos || pick(3) == 0)
            xml = mutateBytes(xml);
        else
            xml.replace(value + 2, xml.find('"', value + 2) - value - 2, pickFrom(values));

        playWith(file, xml, [&] {
            // The file name without folder and extension serves as the view's key. Layouts that
            // are no view of their own, such as scenes, can only be met by looking around.
            const std::string key = std::filesystem::path(file).stem();
            master().GetUIConfig(key) ? game->open(key) : lookAround(12);
            // The middle of a screen of 1080 by 1920.
            game->tap({540, 960});
            if (pick(5) == 0) takeScreenshot(engine().scene());
        });
    }
}

}  // namespace
}  // namespace wren
