/*
 * Asks for the ranking once, on the first frame, and builds three differently sorted lists from
 * the one reply. The rows are kept in rankArray, and each list gets cells of its own, with the
 * player's place noted in its Ranking. Changing tabs then needs no request and no sorting: it
 * moves panels and rewrites the line with the player's rank.
 */
#include "screens/lobby/rank_view.h"

#include <algorithm>

#include "net/http_module.h"
#include "net/reply.h"
#include "screens/lobby/button_states.h"
#include "ui/notice_manager.h"
#include "util/logger.h"

namespace wren {

UIRankView::Ranking UIRankView::findRanking(int type, const char* name) {
    Node& panel = child(fmt::format("ContentRoot/{}Panel", name));
    // All three stay active; the chosen one is moved into view.
    panel.setActive(true);
    // For "LevelRank" this finds the button OpenLevelRankBtn and, inside LevelRankPanel, the list
    // LevelRankList.
    return {button(fmt::format("ContentRoot/Open{}Btn", name), [this, type] { onChooseRankType(type); }), panel,
            UIWrapGroup(panel, fmt::format("{0}List/{0}ListView/{0}ListContent", name))};
}

void UIRankView::onFirstFrame() {
    // The reply can arrive after the screen has gone, so the callbacks hold a Handle and do
    // nothing once it no longer leads to a view.
    const auto whileOpen = [view = Handle(this)](auto handler) {
        return [view, handler](const std::string& text) {
            if (view) std::invoke(handler, *view, text);
        };
    };
    HttpModule::rankGet(1, whileOpen(&UIRankView::onRankGetSuccess), whileOpen(&UIRankView::onRankGetFail));
}

void UIRankView::onRankGetSuccess(const std::string& responseJson) {
    const auto reply = readReply("onRankGetSuccess", responseJson);
    if (!reply) return;
    if ((*reply)["code"].asInt() != 0) {
        toast("排行榜暂时关闭");
        return onMaskBtnClick();
    }

    self_uid = readIntText((*reply)["self_uid"]);
    group_count = (*reply)["group_count"].asInt();
    server_index = (*reply)["server_index"].asInt();
    for (const Json& entry : (*reply)["data_array"].asArray()) rankArray.push_back(RankInfo::read(entry));

    // The lists need both rankArray and self_uid, so they come after the parsing. Choosing the tab
    // comes last because it prints the myRank that they set.
    initRankList<BattlePointRankCell>(rankings[0]);
    initRankList<LevelRankCell>(rankings[1]);
    initRankList<MapLevelRankCell>(rankings[2]);
    onChooseRankType(1);
    onRefresh();
}

void UIRankView::onRankGetFail(const std::string& errorMsg) {
    Logger::Log("onRankGetFail " + errorMsg);
    // Still needed without data: it puts one panel in view and the others aside, and the rank line
    // then says the player is not listed.
    onChooseRankType(1);
    onRefresh();
}

template <class Cell>
void UIRankView::initRankList(Ranking& ranking) const {
    std::vector<std::shared_ptr<RankCell>> cells;
    for (const RankInfo& row : rankArray) cells.push_back(std::make_shared<Cell>(row));
    // The sort is stable, so rows that tie on every key stay in the order of the reply.
    std::ranges::stable_sort(cells, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    for (int rank = 1; const auto& cell : cells) {
        // Places run on without sharing: two tied rows after rank 4 become 5 and 6. They are set
        // before the group receives the cells, so that the cells have them when drawn.
        cell->rank = rank++;
        cell->isSelf = cell->id == self_uid;
        if (cell->isSelf) ranking.myRank = cell->rank;
    }
    ranking.group.reset({cells.begin(), cells.end()});
}

void UIRankView::onChooseRankType(int type) {
    constexpr Vec3 InView{0, -148.77F, 0};
    constexpr Vec3 Aside{5978, InView.y, 0};
    choose_rank_type = type;
    // Keeps the index below inside the array; type 0 would otherwise read rankings[-1].
    if (type < 1 || type > static_cast<int>(rankings.size())) return;
    const Ranking& chosen = rankings[type - 1];
    for (const Ranking& ranking : rankings) {
        showTabChosen(ranking.tab, &ranking == &chosen);
        ranking.panel.setLocalPosition(&ranking == &chosen ? InView : Aside);
    }
    MyRank.setText("我的排名：" + (chosen.myRank == 0 ? "未上榜" : std::to_string(chosen.myRank)));
}

void UIRankView::onRefresh() {
    SeverIndex.setText(fmt::format("所属大区：{}区", server_index));
    GroupCount.setText(fmt::format("大区人数：{}人", group_count));
    MyId.setText(fmt::format("我的ID：{}", self_uid));
}

}  // namespace wren
