/*
 * Fills the shared companion screen from the artifact table. Upgrading runs through the shared
 * cell and the family below; the cell here adds only the name and the row's own description.
 */
#include "screens/growth/artifact_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"

namespace wren {
namespace {

// Leaves advance null, which works because ArtifactCell builds on CompanionCell, and that never
// calls it.
constexpr CompanionFamily Artifacts{"Artifact", &PlyPlayer::artifactUpgrade, &PlyPlayer::artifactUpgradeAll};

class ArtifactCell : public CompanionCell {
public:
    using CompanionCell::CompanionCell;

    void onRefresh() override {
        const MstArtifact* row = master().getArtifact(id);
        if (!row) return;
        const int level = player().artifact_array.valueOr(id, {}).level;

        show(*row, level);
        Name->setText(nameWithLevel(*row, level));
        WearRate->setText("神器特性：" + row->desc);
    }
};

}  // namespace

UIArtifactView::UIArtifactView(Node& node) : CompanionView(node, Artifacts) {}

void UIArtifactView::initList() {
    CompanionGroup.resetFromKeys<ArtifactCell>(master().MstArtifactDict, *this);
}

void UIArtifactView::onRefresh() {
    showTotal(master().MstArtifactDict, player().artifact_array);
}

}  // namespace wren
