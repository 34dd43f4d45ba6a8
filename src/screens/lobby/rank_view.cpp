#include "screens/lobby/rank_view.h"

#include <algorithm>

#include "net/http_module.h"
#include "net/reply.h"
#include "screens/lobby/button_states.h"
#include "ui/notice_manager.h"
#include "util/logger.h"

namespace wren {

UIRankView::Ranking UIRankView::findRanking(int type, const RankOrder& order) {
    Node& panel = child(fmt::format("ContentRoot/{}Panel", order.name));
    return {order, button(fmt::format("ContentRoot/Open{}Btn", order.name), [this, type] { onChooseRankType(type); }),
            panel, UIWrapGroup(panel, fmt::format("{0}List/{0}ListView/{0}ListContent", order.name))};
}

void UIRankView::onFirstFrame() {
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

    for (Ranking& ranking : rankings) initRankList(ranking);
    onChooseRankType(1);
    onRefresh();
}

void UIRankView::onRankGetFail(const std::string& errorMsg) {
    Logger::Log("onRankGetFail " + errorMsg);
    onChooseRankType(1);
    onRefresh();
}

void UIRankView::initRankList(Ranking& ranking) const {
    std::vector<RankInfo> rows = rankArray;
    std::ranges::stable_sort(rows, ranking.order.isBefore);
    CellList cells;
    for (int rank = 1; const RankInfo& row : rows) {
        if (row.uid == self_uid) ranking.myRank = rank;
        cells.push_back(std::make_shared<RankCell>(ranking.order, row, rank++, row.uid == self_uid));
    }
    ranking.group.reset(std::move(cells));
}

void UIRankView::onChooseRankType(int type) {
    constexpr Vec3 InView{0, -148.77F, 0};
    constexpr Vec3 Aside{5978, InView.y, 0};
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
