// Opens and closes views by key, on the layers of the persistent view root.
#pragma once

#include "core/singleton.h"
#include "platform/ordered_map.h"
#include "ui/view_table.h"

namespace wren {

class UIManager : public MonoSingleton<UIManager> {
public:
    static constexpr const char* Name = "UIManager";
    using MonoSingleton::MonoSingleton;

    // Adds to the classes that a row of the UI configuration may name. It needs no manager yet.
    static void addViewClasses(const ViewTable& classes);

    void Init() override;

    // Whatever stands in the way is logged, and changes nothing.
    void OpenUI(const std::string& uiName);
    void CloseUI(std::string uiName);
    UIBaseView* getUIView(const std::string& uiName) const { return uiList.valueOr(uiName, nullptr); }
    Node* GetLayer(std::string_view layer) const;
    // In the order of opening.
    std::vector<std::string> openKeys() const;

private:
    Node* uiRoot = nullptr;
    OrderedMap<std::string, UIBaseView*> uiList;
};

}  // namespace wren
