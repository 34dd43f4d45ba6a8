// The base of every screen. A view finds its widgets as it is constructed, so a layout that lacks one never opens.
#pragma once

#include <map>

#include "core/interval_timer.h"
#include "ui/ui_util.h"

namespace wren {

class UIBaseView : public Component, protected WidgetFinder {
public:
    using Action = std::function<void(const std::string& argument)>;

    explicit UIBaseView(Node& node) : Component(node), WidgetFinder(node) {}

    // The key that it was opened under. It is set after onCreate and before onFirstFrame.
    std::string viewName;

    // A view that overrides this calls it, or gets no onUpdateSecond.
    void onFrame(float delta) override;
    virtual void onUpdateSecond() {}
    virtual void onInit(const std::string& name) { viewName = name; }
    // Runs just before the view manager destroys the view.
    virtual void onDestroy() {}

    // Closes this view by its own key.
    void close();
    // For a layout's button with calls="name". False if the view exposes no such action.
    bool call(const std::string& name, const std::string& argument);

protected:
    void expose(const std::string& name, Action action) { actions_[name] = std::move(action); }

private:
    IntervalTimer secondTimer;
    std::map<std::string, Action> actions_;
};

// A view in the window template, which a press on its mask closes.
class UIWindowView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

    virtual void onMaskBtnClick() { close(); }

private:
    UIScaleButton& MaskBtn = button("ContentRoot/MaskBtn", [this] { onMaskBtnClick(); });
};

// A window that draws itself before its first frame, and again every second.
class UILiveWindowView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }
    void onUpdateSecond() override { onRefresh(); }
    virtual void onRefresh() = 0;
};

}  // namespace wren
