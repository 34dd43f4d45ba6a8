// One entry of a list. It exists before its node does, so that a view can sort its cells before they are built.
#pragma once

#include <memory>

#include "ui/ui_util.h"

namespace wren {

// Owned by shared pointers. A built cell lives at least as long as its node, so its buttons may rebuild the list.
class WrapGroupCell : public std::enable_shared_from_this<WrapGroupCell> {
public:
    explicit WrapGroupCell(std::string path) : path(std::move(path)) {}
    WrapGroupCell(const WrapGroupCell&) = delete;
    virtual ~WrapGroupCell() = default;

    // The layout of the cell.
    const std::string path;
    Handle<Node> gameObject;
    bool isInit = false;

    int CompareTo(const WrapGroupCell& other) const { return RealCompareTo(other); }
    // Runs once the node is built and every CellWidget is found.
    virtual void OnCreateComplete() { isInit = true; }
    // A layout that is missing, or lacks a widget, builds nothing.
    virtual void Init(Node& parent);
    virtual void Clear();
    virtual void onRefresh() {}
    // Below 0 if this cell comes before the other, which is of the same class.
    virtual int RealCompareTo(const WrapGroupCell&) const { return 1; }

protected:
    // For a button that calls a rule.
    void refreshIf(bool hasChanged) {
        if (hasChanged) onRefresh();
    }

private:
    template <class T>
    friend class CellWidget;

    std::vector<std::function<void(Node&)>> finders_;
};

// A cell's member that points at one of its widgets: `CellWidget<Text> Name{this, "Name"};`. The path "" is the root.
template <class T>
class CellWidget {
public:
    CellWidget(WrapGroupCell* cell, std::string path) {
        cell->finders_.emplace_back(
            [this, path = std::move(path)](Node& root) { widget_ = &UIUtil::Find<T>(root, path); });
    }
    // For a button.
    CellWidget(WrapGroupCell* cell, std::string path, std::function<void()> onClick)
        : CellWidget(cell, std::move(path)) {
        cell->finders_.emplace_back([this, onClick = std::move(onClick)](Node&) { widget_->onClick.add(onClick); });
    }
    CellWidget(const CellWidget&) = delete;

    T* operator->() const { return widget_; }
    T& operator*() const { return *widget_; }

private:
    T* widget_ = nullptr;
};

using CellButton = CellWidget<UIScaleButton>;

// The usual cell: it stands for one id, sorts by it, and draws itself as soon as it is built.
class IdCell : public WrapGroupCell {
public:
    // `layout` is a name under "Prefabs/UI/WrapGroup/".
    IdCell(std::string_view layout, int id) : WrapGroupCell("Prefabs/UI/WrapGroup/" + std::string(layout)), id(id) {}

    const int id;

    void OnCreateComplete() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

}  // namespace wren
