// Opens every screen, presses each kind of button on it and on its popups, and holds whatever shows to the game's
// standard. With SCREENSHOTS set to a folder, it also leaves a picture of each screen, tab and popup there.
#include <set>

#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/played_game.h"
#include "engine/screenshot.h"
#include "engine/widgets/grid.h"
#include "support/test_player.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using namespace testing;
using Paths = std::vector<std::string>;

constexpr float SmallestButton = 88;
constexpr float SmallestFont = 28;
constexpr float SmallestShrunkFont = 24;
// Limits how many presses may follow one another from the freshly opened view, and so how deep
// explore() goes.
constexpr size_t MostPresses = 2;

// A function rather than a finished player, because showOnly() needs a fresh one each time it sets
// up a view.
struct Sample {
    const char* name;
    PlyPlayer (*make)();
};

bool looksLikeTab(const Node& button) {
    const Image* image = button.get<Image>();
    return image && image->shownSprite() && image->shownSprite()->path.find("tab") != std::string::npos;
}

// Walks a view as a tree of presses. explore() rebuilds the view from scratch, replays the presses
// that lead to a state, inspects what is shown there, and calls itself for the buttons that were
// not seen before. The paths already seen are kept for the whole test, so a button is not tried
// again from another state and the walk comes to an end.
class EveryScreen : public PlayedGame, public WithParamInterface<Sample> {
protected:
    // Follows the presses from the freshly opened view, and goes on with each button that they bring to light.
    void explore(const std::string& key, const Paths& presses = {}) {
        showOnly(key);
        ASSERT_THAT(views(), Contains(key));
        bool isTab = false;
        for (const std::string& path : presses) {
            Node& button = widgetAt(path);
            // Looked up before the press, which may change the sprite or close the view. After the
            // loop only the answer for the last press counts.
            isTab = looksLikeTab(button);
            button.get<Button>()->click();
            game->wait(0.05);
        }
        inspectCanvases();
        // An advert card ends this branch: it is photographed and closed, and nothing behind it is
        // explored from here.
        if (Node* card = engine().scene().find("AdvertCard")) {
            photograph("AdvertCard");
            return card->find("CloseBtn")->get<Button>()->click();
        }
        // The presses may have closed the view, and then there is nothing left to list.
        if (std::ranges::count(views(), key) == 0) return;

        Paths revealed;
        listUnseen(widgetAt(key), key, revealed);
        // Takes a picture only if the last press chose a tab or brought up something new. The last
        // press gives the name, so UIShop/ContentRoot/OpenCoinBtn becomes UIShop_OpenCoinBtn.
        if (isTab || !revealed.empty())
            photograph(presses.empty() ? key : key + "_" + presses.back().substr(presses.back().rfind('/') + 1));
        if (presses.size() == MostPresses) return;

        // The filter has to run before the loop: it looks the widgets up in the present state, and
        // the first call of explore() below replaces that state.
        std::erase_if(revealed,
                      [](auto& path) { return !widgetAt(path).template get<Button>() || path.ends_with("/ExitBtn"); });
        for (const std::string& button : revealed) {
            Paths further = presses;
            further.push_back(button);
            explore(key, further);
        }
    }

    void inspectCanvases() {
        for (const auto& top : engine().scene().root().children()) {
            if (!top->get<Canvas>()) continue;
            // Brings the sizes and text layouts up to date for widgets that a press has just
            // shown, since inspect() measures them.
            arrangeTree(*top);
            inspect(*top, top->name);
        }
    }

    // Without the toasts, which are left over from earlier presses.
    static void photograph(const std::string& name) {
        const char* folder = std::getenv("SCREENSHOTS");
        if (!folder) return;
        widgetAt("UINotice").setActive(false);
        saveScreenshot(engine().scene(), fmt::format("{}/{}_{}.png", folder, name, GetParam().name));
        widgetAt("UINotice").setActive(true);
    }

    // A set, because the same widget is inspected after many presses and should be reported once.
    std::set<std::string> flaws;

private:
    // The lobby stays behind, as in play, unless it is the view or still shows a recruitment.
    void showOnly(const std::string& key) {
        const bool keepsLobby = key != "UILobby" && !isShown("UILobby/ContentRoot/RewardPanel");
        for (const std::string& open : views())
            if (open != "UINotice" && !(open == "UILobby" && keepsLobby)) game->close(open);
        // The player is replaced before the views are opened, so that they are filled from the
        // sample and not from what earlier presses left.
        player() = GetParam().make();
        if (!keepsLobby) game->open("UILobby");
        if (key != "UILobby") game->open(key);
        game->wait(0.1);
    }

    // The cells of a list are alike, so only the first one is listed.
    void listUnseen(const Node& node, const std::string& path, Paths& unseen) {
        if (!node.isActive() || node.name == "DamagePanel") return;
        // The walk goes on below a path that is already known, since a press may have shown a new
        // child inside an old panel.
        if (seen_.insert(path).second) unseen.push_back(path);
        if (node.get<Grid>() && !node.children().empty()) return listUnseen(*node.children()[0], path + "/#0", unseen);
        for (const auto& child : node.children()) listUnseen(*child, pathOf(*child, path), unseen);
    }

    void inspect(Node& node, const std::string& path) {
        if (!node.isActive()) return;
        // The shorter side decides, and the small allowance absorbs rounding in the layout.
        if (node.get<Button>() && std::min(node.size().x, node.size().y) < SmallestButton - 0.01F)
            flaws.insert(path + " is a small button");
        if (Text* text = node.get<Text>(); text && !text->text().empty()) {
            if (text->layout().overflows) flaws.insert(path + " overflows with " + text->text());
            // Checks both the size that the style asks for and the size left after shrinking to
            // fit: a 30 shrunk to 23 is a flaw, while a 28 shrunk to 24 passes.
            if (text->style.fontSize < SmallestFont || text->layout().fontSize < SmallestShrunkFont)
                flaws.insert(path + " is too small for " + text->text());
        }
        for (const auto& child : node.children()) inspect(*child, pathOf(*child, path));
    }

    // A child without a name shares the path of its parent.
    static std::string pathOf(const Node& child, const std::string& parentPath) {
        return child.name.empty() ? parentPath : parentPath + "/" + child.name;
    }

    std::set<std::string> seen_;
};

TEST_P(EveryScreen, OpensWithoutAnErrorAndEverythingOnItFits) {
    launch(R"({"local_server": {"is_gm": 1, "qq_state": 1, "qq_url": "https://chat.example/", "tap_score_state": 1}})");
    game->wait(0.5);
    // The title is inspected by hand here, because the loop below leaves it out.
    inspectCanvases();
    photograph("UIStart");
    game->click("UIStart/ContentRoot/StartGameBtn");
    game->wait(1.1);

    for (const auto& [key, row] : master().uiConfigDict) {
        if (key == "UIStart" || key == "UINotice") continue;
        SCOPED_TRACE(key);
        explore(key);
        // Taking the errors also empties the list, so an error is reported under the screen that
        // caused it.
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
