// Opens every screen, presses each kind of button on it, and holds whatever shows to the game's standard.
// With SCREENSHOTS set to a folder, it also leaves a picture of each screen there.
#include <set>

#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/played_game.h"
#include "engine/screenshot.h"
#include "support/test_player.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using namespace testing;

constexpr float SmallestButton = 88;
constexpr float SmallestFont = 28;
constexpr float SmallestShrunkFont = 24;

struct Sample {
    const char* name;
    PlyPlayer (*make)();
};

class EveryScreen : public PlayedGame, public WithParamInterface<Sample> {
protected:
    // The paths of the visible widgets of a view.
    static std::vector<std::string> visiblePaths(const std::string& key) {
        std::vector<std::string> paths;
        const Json nodes = describeTree(key);
        for (const Json& node : nodes.asArray())
            if (node["visible"].asBool()) paths.push_back(node["path"].asString());
        return paths;
    }

    // The cells of a list are alike, so only the first one's buttons are listed.
    static std::vector<std::string> buttonsOf(const std::string& key) {
        std::vector<std::string> paths = visiblePaths(key);
        std::erase_if(paths, [](const std::string& path) {
            const bool isInLaterCell = path.find("/#") != path.find("/#0");
            return isInLaterCell || !widgetAt(path).get<Button>() || path.ends_with("/ExitBtn");
        });
        return paths;
    }

    void inspect(Node& node, const std::string& path) {
        if (!node.isActive()) return;
        if (node.get<Button>() && std::min(node.size().x, node.size().y) < SmallestButton - 0.01F)
            flaws.insert(path + " is a small button");
        if (Text* text = node.get<Text>(); text && !text->text().empty()) {
            if (text->layout().overflows) flaws.insert(path + " overflows with " + text->text());
            if (text->style.fontSize < SmallestFont || text->layout().fontSize < SmallestShrunkFont)
                flaws.insert(path + " is too small for " + text->text());
        }
        for (const auto& child : node.children())
            inspect(*child, child->name.empty() ? path : path + "/" + child->name);
    }

    void inspectAllViews() {
        Node& root = widgetAt("UIRoot");
        arrangeTree(root);
        inspect(root, "");
    }

    void showOnly(const std::string& key) {
        for (const std::string& open : views())
            if (open != "UINotice") game->close(open);
        player() = GetParam().make();
        game->open(key);
        game->wait(0.1);
    }

    std::set<std::string> flaws;
};

TEST_P(EveryScreen, OpensWithoutAnErrorAndEverythingOnItFits) {
    enterLobby(
        R"({"local_server": {"is_gm": 1, "qq_state": 1, "qq_url": "https://chat.example/", "tap_score_state": 1}})");
    for (const auto& [key, row] : master().uiConfigDict) {
        if (key == "UINotice") continue;
        SCOPED_TRACE(key);
        showOnly(key);
        ASSERT_THAT(views(), Contains(key));
        inspectAllViews();
        if (const char* folder = std::getenv("SCREENSHOTS"))
            saveScreenshot(engine().scene(), fmt::format("{}/{}_{}.png", folder, key, GetParam().name));

        for (const std::string& button : buttonsOf(key)) {
            showOnly(key);
            widgetAt(button).get<Button>()->click();
            game->wait(0.05);
            inspectAllViews();
        }
        EXPECT_THAT(log.takeErrors(), IsEmpty());
    }
    for (const std::string& flaw : flaws) ADD_FAILURE() << flaw;
    EXPECT_THAT(engine().assets().missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Players, EveryScreen,
                         Values(Sample{"new", PlyPlayer::Create}, Sample{"rich", makeRichPlayer},
                                Sample{"maxed", makeMaxedPlayer}),
                         [](const auto& sample) { return sample.param.name; });

}  // namespace
}  // namespace wren
