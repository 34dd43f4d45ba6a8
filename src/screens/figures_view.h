// A screen of read-only figures, which follow the player second by second.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class FiguresView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }
    void onUpdateSecond() override { onRefresh(); }

protected:
    virtual void onRefresh() = 0;
    // Each text lies in a card of the same name.
    Text& figure(const std::string& name) const { return text("ContentRoot/" + name + "/" + name); }
};

}  // namespace wren
