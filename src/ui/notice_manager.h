// Toasts: short messages that rise over the screen, released one by one.
#pragma once

#include <deque>
#include <functional>

#include "core/singleton.h"
#include "platform/big_int.h"

namespace wren {

class UINoticeView;

class NoticeManager : public MonoSingleton<NoticeManager> {
public:
    static constexpr const char* Name = "NoticeManager";
    using MonoSingleton::MonoSingleton;

    // Set by the toast view before its first frame. Until then, texts are dropped.
    Handle<UINoticeView> noticeView;
    // Hears every text that is handed in, for the driver and the tests.
    std::function<void(const std::string&)> onMessage;

    void Init() override;
    void onFrame(float delta) override;

    void addMessage(const std::string& str);
    // Coins and experience come too often to be announced.
    void addGainItemMessage(int itemId, const BigInt& count);
    // Shows at once, in a place of its own, for a second.
    void addSpecialMessage(const std::string& str);
    // Removes the moving toasts. The queue and the special toasts stay.
    void clearAll();

private:
    static constexpr float interval = 0.5F;
    static constexpr int MostMoving = 3;

    std::deque<std::string> noticeArray;
    float timer = 0;
};

void toast(const std::string& text);

}  // namespace wren
