/*
 * Sends a typed code to the server and pays the rewards named in its reply. A click stores the
 * code in tmp_active_code before the request, and either callback clears it again. A good reply is
 * checked against the used keys, its rewards are read in full, then paid, and last the key is
 * recorded as used.
 */
#include "screens/lobby/active_code_view.h"

#include "core/game_ids.h"
#include "net/http_module.h"
#include "net/reply.h"
#include "player/data_manager.h"
#include "player/drop_module.h"
#include "ui/notice_manager.h"
#include "util/logger.h"

namespace wren {
namespace {

constexpr const char* AlreadyUsed = "已使用过";

// Throws JsonError unless every element can be paid.
DropList readRewards(const std::string& text) {
    const Json elements = Json::parse(text);
    DropList rewards;
    for (const Json& element : elements.asArray()) {
        const int type = element["type"].asInt();
        const int count = element["count"].asInt();
        // Equipment has an upper limit as well, while other types are only kept from being
        // negative.
        if (count < 0 || (type == GainItemType::equip && count > PlyPlayer::MostEquipAtOnce))
            throw JsonError(fmt::format("a reward cannot have the count {}", count));
        rewards.emplace_back(type, element["model_id"].asInt(), count);
    }
    return rewards;
}

// Neither callback needs the view, so a code still pays after the screen has closed.
void onActiveCodeSuccess(const std::string& text) {
    // Cleared before any check, so that a refused or unreadable reply doesn't block another try
    // with the same code.
    player().tmp_active_code.clear();
    const auto reply = readReply("onActiveCodeSuccess", text);
    if (!reply) return;
    if ((*reply)["code"].asInt() != 0) return toast("激活码无效");
    const std::string& key = (*reply)["key"].asString();
    if (!player().canUseActiveCode(key)) return toast(AlreadyUsed);

    // The list is complete before the first dropOne, so a bad third element throws before the
    // first two are paid.
    for (const DropConfigElement& reward : readRewards((*reply)["reward"].asString()))
        DropModule::dropOne(reward.type, reward.model_id, reward.count);
    player().useActiveCode(key);
}

void onActiveCodeFail(const std::string& error) {
    Logger::Log("onActiveCodeFail " + error);
    player().tmp_active_code.clear();
}

}  // namespace

void UIActiveCodeView::onFirstFrame() {
    // A code left over from an earlier request would otherwise be refused as still in use.
    player().tmp_active_code.clear();
}

void UIActiveCodeView::onGetRewardBtnClick() {
    const std::string code = CodeInput.text();
    if (code.empty()) return toast("激活码不能为空");
    if (!player().canUseActiveCode(code)) return toast(AlreadyUsed);
    if (code == player().tmp_active_code) return toast("正在使用中");

    player().tmp_active_code = code;
    HttpModule::activeCode(code, player().create_time, onActiveCodeSuccess, onActiveCodeFail);
}

}  // namespace wren
