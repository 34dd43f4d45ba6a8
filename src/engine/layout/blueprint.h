// A layout file as a tree of elements, and the step that replaces its templates, styles and repeats by what they mean.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wren {

// Says "file:line: what is wrong".
struct LayoutError : std::runtime_error {
    LayoutError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
        std::string where;
    };

    std::string element;
    // "file:line".
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    static Blueprint parse(std::string_view xml, const std::string& fileName);

    const Attribute* find(std::string_view name) const;
    // Removes the attribute and gives its value, or "".
    std::string take(std::string_view name);
    // Adds the attribute unless there is one of its name.
    void offer(const Attribute& attribute);
};

// Named templates and styles.
class Theme {
public:
    // Moves the <Template> and <Style> children of `holder` into the theme.
    void takeDefinitions(Blueprint& holder);
    Blueprint expand(Blueprint layout) const;

private:
    void expandInto(std::vector<Blueprint>& siblings, Blueprint source, int depth) const;
    void applyStyles(Blueprint& source) const;

    std::map<std::string, Blueprint, std::less<>> templates_;
    std::map<std::string, Blueprint, std::less<>> styles_;
};

}  // namespace wren
