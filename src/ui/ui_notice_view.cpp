/*
 * Shows the toasts and removes them when their time is over. On its first frame the view registers
 * itself with the notice manager, which hands it texts from then on. Moving toasts climb until
 * they reach maxY, and special ones stand still until their life runs out.
 */
#include "ui/ui_notice_view.h"

#include "engine/layout/layouts.h"
#include "ui/notice_manager.h"

namespace wren {

void UINoticeView::onFirstFrame() {
    NoticeManager::Instance().noticeView = this;
}

void UINoticeView::onFrame(float delta) {
    UIBaseView::onFrame(delta);

    // A toast starts at 570 and rises 150 a second, so it reaches 780 after about 1.4 seconds.
    // Erasing waits until the loop is over, and finds the destroyed toasts by their empty handles.
    for (const Handle<Node>& notice : noticeArray) {
        if (notice->localPosition().y >= maxY)
            notice->destroy();
        else
            notice->anchoredPosition.y += delta * moveSpeed;
    }
    std::erase_if(noticeArray, [](const Handle<Node>& notice) { return !notice; });

    for (SpecialNotice& notice : specialNoticeArray)
        if ((notice.life -= delta) < 0) notice.node->destroy();
    std::erase_if(specialNoticeArray, [](const SpecialNotice& notice) { return !notice.node; });
}

void UINoticeView::AddNotice(const std::string& v) {
    // A toast whose layout fails is not listed, so it takes none of the places that the manager
    // counts.
    if (Node* notice = show("Prefabs/UI/NoticeCell", 570, v)) noticeArray.emplace_back(notice);
}

void UINoticeView::AddSpecialNotice(const std::string& v) {
    if (Node* notice = show("Prefabs/UI/WrapGroup/SpecialTips", 670, v)) specialNoticeArray.push_back({notice});
}

void UINoticeView::clearAll() {
    for (const Handle<Node>& notice : noticeArray) notice->destroy();
    noticeArray.clear();
}

Node* UINoticeView::show(std::string_view layout, float height, const std::string& message) {
    Node* notice = layouts().instantiate(layout, &NoticePanel);
    if (!notice) return nullptr;
    notice->setOffsets({}, {});
    notice->setLocalPosition({0, height, 0});
    if (auto* label = notice->getInChildren<Text>()) label->setText(message);
    return notice;
}

}  // namespace wren
