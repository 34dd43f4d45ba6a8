/*
 * Ordinary texts wait in a queue and reach the toast view one at a time, at least half a second
 * apart, while special texts go to the view at once. The listener in onMessage hears each text
 * first, even when there is no view to show it.
 */
#include "ui/notice_manager.h"

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "core/game_string.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice_view.h"
#include "util/logger.h"

namespace wren {

void NoticeManager::Init() {
    Logger::Log("NoticeManager init");
    UIManager::Instance().OpenUI("UINotice");
}

void NoticeManager::onFrame(float delta) {
    timer += delta;
    // The timer keeps growing while three toasts are moving, so the next one goes out on the first
    // frame with room for it.
    if (timer < interval || !noticeView || noticeView->getNoticeCount() >= MostMoving) return;
    // The timer restarts even when nothing is queued, so a text that arrives later may wait up to
    // half a second.
    timer = 0;
    if (noticeArray.empty()) return;
    noticeView->AddNotice(noticeArray.front());
    noticeArray.pop_front();
}

void NoticeManager::addMessage(const std::string& str) {
    if (onMessage) onMessage(str);
    if (noticeView) noticeArray.push_back(str);
}

void NoticeManager::addGainItemMessage(int itemId, const BigInt& count) {
    if (itemId == ItemConfigId::coin || itemId == ItemConfigId::exp || !master().getItem(itemId)) return;
    addMessage(GameString::STRING_COMMON_1 + master().getItemNameWithColor(itemId) + "x" + count.toString());
}

void NoticeManager::addSpecialMessage(const std::string& str) {
    if (onMessage) onMessage(str);
    if (noticeView) noticeView->AddSpecialNotice(str);
}

void NoticeManager::clearAll() {
    if (noticeView) noticeView->clearAll();
}

void toast(const std::string& text) {
    NoticeManager::Instance().addMessage(text);
}

}  // namespace wren
