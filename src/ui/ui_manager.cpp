/*
 * Opens views and keeps the open ones by key. OpenUI follows the key to a configuration row, and
 * the row to a layer, a view class and a prefab. A view is listed only once it has been
 * constructed, so a failed opening leaves the list as it was. CloseUI takes the view down and then
 * removes its entry.
 */
#include "ui/ui_manager.h"

#include "config/master_manager.h"
#include "engine/layout/layouts.h"
#include "ui/ui_base_view.h"
#include "util/logger.h"

namespace wren {
namespace {

// A row's layer must match one of these names exactly, and so must a node under the view root, so
// a spelling can only change in all these places together.
constexpr std::string_view Layers[] = {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer",
                                       "InfoLayer",  "TipLayer",       "TopLayer"};

}  // namespace

void UIManager::addViewClasses(const ViewTable& classes) {
    engine().instance<ViewTable>().insert(classes.begin(), classes.end());
}

void UIManager::Init() {
    Node& scene = engine().scene().root();
    uiRoot = &UIUtil::FindObj(scene, "UIRoot");
    // uiRoot is a plain pointer, so its node has to outlive the scene in which it was found.
    uiRoot->makePersistent();
    UIUtil::FindObj(scene, "EventSystem").makePersistent();
}

void UIManager::OpenUI(const std::string& uiName) {
    if (uiList.contains(uiName)) return Logger::Log("already open ui " + uiName);
    const UIConfig* row = master().GetUIConfig(uiName);
    if (!row) return Logger::Log("GetUIPrefabPath uiName nil " + uiName);
    Node* layer = GetLayer(row->layer);
    if (!layer) return Logger::Log("InnerOpenUI uiName layer is nil " + row->name + " layer:" + row->layer);
    const ViewTable& classes = engine().instance<ViewTable>();
    if (!classes.contains(row->view))
        return Logger::LogError("cannot open {0}: there is no view class {1}", uiName, row->view);

    Node* copy = layouts().instantiate(row->prefab_path, layer);
    if (!copy) return;
    copy->setOffsets({}, {});
    copy->localScale = {1, 1, 0};
    copy->setLocalPosition({});
    try {
        UIBaseView& view = classes.at(row->view)(*copy);
        view.onInit(row->name);
        // The entry uses the row's name, while the check for an open view uses the key passed in,
        // so the two must be equal.
        uiList.add(row->name, &view);
    } catch (const MissingWidget& error) {
        Logger::LogError("cannot open {0}: {1}", uiName, error.what());
        copy->destroy();
    }
}

// The key is taken by value because close() passes the view's own viewName, which goes with the
// view, and the erase still needs it.
void UIManager::CloseUI(std::string uiName) {
    UIBaseView* view = getUIView(uiName);
    if (!view) return Logger::Log("no  ui " + uiName);
    // The view is still listed while onDestroy runs, so onDestroy must not close the same key
    // again.
    view->onDestroy();
    view->node().destroy();
    uiList.erase(uiName);
}

Node* UIManager::GetLayer(std::string_view layer) const {
    return std::ranges::count(Layers, layer) ? uiRoot->find(layer) : nullptr;
}

std::vector<std::string> UIManager::openKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : uiList) keys.push_back(entry.first);
    return keys;
}

}  // namespace wren
