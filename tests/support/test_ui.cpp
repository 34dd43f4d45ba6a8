/*
 * Sets up a scene with a view root, loads the tables and catches the toasts, so that a test can
 * build layouts from text at once. The scene file must be in the overlay before the loader asks
 * for it.
 */
#include "support/test_ui.h"

#include <utility>

#include "config/master_manager.h"
#include "engine/layout/layouts.h"
#include "engine/scene_loader.h"
#include "ui/notice_manager.h"
#include "ui/ui_elements.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice_view.h"

namespace wren {

TestUi::TestUi() {
    addUiElements(layouts());
    assetOverlay.write("Scenes/Test.xml", R"(<Node><UIRoot/><Node name="EventSystem"/></Node>)");
    sceneLoader().scenes = {"Scenes/Test", "Scenes/Lobby"};
    // Index 0 is the test scene written above.
    sceneLoader().load(0);

    MasterManager::Instance().Init();
    UIManager::addViewClasses({{"UINoticeView", attachView<UINoticeView>}});
    NoticeManager::Instance().onMessage = [this](const std::string& text) { toasts_.push_back(text); };
    // Run by hand, so that the views are ready before a test steps its first frame.
    engine().scene().runFirstFrameHooks();
    engine().scene().deleteDestroyed();
}

Node* TestUi::build(std::string_view xml, Node* parent) {
    // Each text gets a file of its own, Test1.xml, then Test2.xml, and error lines can name it.
    const std::string path = "Test" + std::to_string(++layoutCount_);
    assetOverlay.write(path + ".xml", xml);
    return layouts().instantiate(path, parent ? parent : UIManager::Instance().GetLayer("NormalLayer"));
}

std::vector<std::string> TestUi::takeToasts() {
    return std::exchange(toasts_, {});
}

}  // namespace wren
