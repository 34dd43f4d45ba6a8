// The artifact screen: companions with a special effect in place of a worn one, and no refining.
#pragma once

#include "screens/growth/companion_view.h"

namespace wren {

class UIArtifactView : public CompanionView {
public:
    explicit UIArtifactView(Node& node);

    void onRefresh() override;

private:
    void initList() override;
};

}  // namespace wren
