// The view that shows the toasts, open for the whole run.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UINoticeView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

    void onFirstFrame() override;
    void onFrame(float delta) override;

    void AddNotice(const std::string& v);
    void AddSpecialNotice(const std::string& v);
    // Of the moving toasts.
    int getNoticeCount() const { return static_cast<int>(noticeArray.size()); }
    void clearAll();

private:
    static constexpr float moveSpeed = 150;
    static constexpr float maxY = 780;

    struct SpecialNotice {
        Handle<Node> node;
        float life = 1;
    };

    Node* show(std::string_view layout, float height, const std::string& message);

    Node& NoticePanel = child("ContentRoot/NoticePanel");
    std::vector<Handle<Node>> noticeArray;
    std::vector<SpecialNotice> specialNoticeArray;
};

}  // namespace wren
