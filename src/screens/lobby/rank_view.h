// The ranking of the player's server area, asked for once and shown by battle point, by level and by map.
#pragma once

#include <array>

#include "screens/lobby/rank_cells.h"
#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIRankView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override;

private:
    struct Ranking {
        UIScaleButton& tab;
        Node& panel;
        UIWrapGroup group;
        // The player's place in it; 0 for none.
        int myRank = 0;
    };

    // `name` starts the names of its widgets.
    Ranking findRanking(int type, const char* name);
    void onRankGetSuccess(const std::string& responseJson);
    void onRankGetFail(const std::string& errorMsg);
    template <class Cell>
    void initRankList(Ranking& ranking) const;
    // From 1, in the order of the tabs. Any other type is only remembered.
    void onChooseRankType(int type);
    void onRefresh();

    std::array<Ranking, 3> rankings{findRanking(1, "BattlePointRank"), findRanking(2, "LevelRank"),
                                    findRanking(3, "MapLevelRank")};
    int choose_rank_type = 1;
    Text& SeverIndex = text("ContentRoot/SeverIndex");
    Text& GroupCount = text("ContentRoot/GroupCount");
    Text& MyRank = text("ContentRoot/MyRank");
    Text& MyId = text("ContentRoot/MyId");
    std::vector<RankInfo> rankArray;
    int self_uid = 0;
    int group_count = 0;
    int server_index = 0;
};

}  // namespace wren
