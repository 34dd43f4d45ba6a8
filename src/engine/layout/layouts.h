// Builds nodes from the XML layouts of the asset store. docs/screens.md describes the language.
#pragma once

#include <functional>
#include <optional>

#include "engine/layout/attributes.h"
#include "engine/node.h"

namespace wren {

class Layouts {
public:
    // Runs once the node is placed and has its children.
    using Builder = std::function<void(Node&, Attributes&)>;

    // Knows the engine's own elements.
    Layouts();

    // An element that makes a node of its own.
    void addWidget(std::string element, Builder builder);
    // An element that adds something to the node of the element around it.
    void addComponent(std::string element, Builder builder);
    template <class T>
    void addComponent(std::string element) {
        addComponent(std::move(element), [](Node& node, Attributes&) { node.add<T>(); });
    }

    // A new copy under `parent`, or at the top of the scene, named after its file unless it names itself.
    // None for a missing layout, and for a faulty one, which is logged.
    Node* instantiate(std::string_view path, Node* parent);
    // Reads the layout now, so that its first copy is made sooner.
    void preload(std::string_view path) { blueprintOf(path); }
    // How many copies have been made so far, of whatever layout.
    std::size_t copiesMade() const { return copiesMade_; }

private:
    struct Element {
        Builder builder;
        bool makesNode;
    };

    const Blueprint* blueprintOf(std::string_view path);
    std::optional<Blueprint> readFile(std::string_view path);
    const Theme& theme();
    const Element& elementOf(const Blueprint& blueprint) const;
    void build(Node& node, const Blueprint& blueprint) const;

    std::map<std::string, Element, std::less<>> elements_;
    std::map<std::string, Blueprint, std::less<>> blueprints_;
    std::optional<Theme> theme_;
    std::size_t copiesMade_ = 0;
};

Layouts& layouts();

}  // namespace wren
