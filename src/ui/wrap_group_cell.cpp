/*
 * Builds the node of a cell, fills its CellWidget members through the finders they registered, and
 * then completes the cell, which for an IdCell also draws it.
 */
#include "ui/wrap_group_cell.h"

#include "engine/layout/layouts.h"
#include "util/logger.h"

namespace wren {
namespace {

// Shares ownership of the cell with its node, which is what keeps the finders' and buttons'
// pointers valid.
struct CellKeeper : Component {
    CellKeeper(Node& node, std::shared_ptr<WrapGroupCell> cell) : Component(node), cell(std::move(cell)) {}

    std::shared_ptr<WrapGroupCell> cell;
};

}  // namespace

void WrapGroupCell::Init(Node& parent) {
    Node* copy = layouts().instantiate(path, &parent);
    if (!copy) return;
    gameObject = copy;
    copy->add<CellKeeper>(shared_from_this());
    // A finder that throws skips OnCreateComplete, so isInit stays false and the half-built node
    // is destroyed.
    try {
        for (const auto& find : finders_) find(*copy);
        OnCreateComplete();
    } catch (const MissingWidget& error) {
        Logger::LogError(error.what());
        Clear();
    }
}

void WrapGroupCell::Clear() {
    if (gameObject) gameObject->destroy();
}

void IdCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    onRefresh();
}

// Equal ids give 1 both ways, so neither comes before the other.
int IdCell::RealCompareTo(const WrapGroupCell& other) const {
    return id < static_cast<const IdCell&>(other).id ? -1 : 1;
}

}  // namespace wren
