/*
 * Parses layout XML into a tree of elements that remember their lines, then expands it. A Theme
 * must first have taken the definitions that a layout uses; expand then walks the tree from the
 * top, drops elements by their "if", applies styles, and unrolls repeats and templates until plain
 * elements are left. Whatever a repeat or template yields goes through expandInto again, so they
 * can nest in each other. Faults end in a LayoutError.
 */
#include "engine/layout/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/strings.h"

namespace wren {
namespace {

// Bounds both the nesting in a file and the expansion, where each template and repeat costs a
// level too.
constexpr int MaxDepth = 64;
constexpr int MaxRepeats = 100;

struct SourceFile {
    std::string_view text;
    const std::string& name;

    std::string where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name, 1 + std::ranges::count(text.substr(0, offset), '\n'));
    }

    Blueprint read(const pugi::xml_node& xml, int depth) const {
        Blueprint blueprint{xml.name(), where(xml.offset_debug()), {}, {}};
        // The parser's defaults drop comments and blank text, so what arrives here without being
        // an element is real text or CDATA.
        if (xml.type() != pugi::node_element) throw LayoutError(blueprint.where, "text outside an attribute");
        if (depth > MaxDepth) throw LayoutError(blueprint.where, "nested too deeply");
        // Attributes get the line of their element, even if they are written further down.
        for (const pugi::xml_attribute& attribute : xml.attributes())
            blueprint.attributes.push_back({attribute.name(), attribute.value(), blueprint.where});
        for (const pugi::xml_node& child : xml.children()) blueprint.children.push_back(read(child, depth + 1));
        return blueprint;
    }
};

// Replaces "{name}" in every attribute. A fault in the result is then reported where the value was written.
void substitute(Blueprint& target, const Blueprint::Attribute& parameter) {
    const std::string placeholder = "{" + parameter.name + "}";
    for (Blueprint::Attribute& attribute : target.attributes) {
        // Untouched attributes must keep their own place for error messages.
        if (attribute.value.find(placeholder) == std::string::npos) continue;
        attribute.value = replaceAll(attribute.value, placeholder, parameter.value);
        attribute.where = parameter.where;
    }
    for (Blueprint& child : target.children) substitute(child, parameter);
}

// Moves each of `content` to the <Slot> that its "into" names, or to the unnamed one.
void fillSlots(Blueprint& target, std::vector<Blueprint>& content) {
    std::vector<Blueprint> children;
    for (Blueprint& child : target.children) {
        if (child.element != "Slot") {
            // Searches only the template's own elements. Content moved into a slot isn't searched,
            // so a Slot inside it is not filled here.
            fillSlots(children.emplace_back(std::move(child)), content);
            continue;
        }
        // The Slot itself is dropped, along with any children of its own, and its content takes
        // its place among the siblings.
        const std::string slot = child.take("name");
        const auto elsewhere = [&slot](const Blueprint& item) {
            return (item.find("into") ? item.find("into")->value : "") != slot;
        };
        // Moves this slot's items to the end and keeps the order within both groups. Since they
        // are then erased, a second Slot of the same name gets nothing, and what is left at the
        // end is for the caller.
        const auto own = std::stable_partition(content.begin(), content.end(), elsewhere);
        for (auto item = own; item != content.end(); ++item) children.emplace_back(std::move(*item)).take("into");
        content.erase(own, content.end());
    }
    target.children = std::move(children);
}

// The use's attributes fill the template's parameters; the rest, and children without a slot, go to its root.
Blueprint applyTemplate(const Blueprint& definition, Blueprint use) {
    // takeDefinitions has made sure that there is exactly one child.
    Blueprint body = definition.children.front();
    for (const Blueprint::Attribute& parameter : definition.attributes) {
        const Blueprint::Attribute* given = use.find(parameter.name);
        // Parameters are replaced in the order of their declaration, so a value may contain the
        // placeholder of a later parameter but not of an earlier one. `given` points into the
        // use's attributes, so take has to wait until after this.
        substitute(body, given ? *given : parameter);
        use.take(parameter.name);
    }
    // Comes after the substitution, so that placeholders in the use's content are not filled from
    // this template's parameters.
    fillSlots(body, use.children);
    for (Blueprint& child : use.children) body.children.push_back(std::move(child));
    // The use wins: a width of 200 on it beats 100 on the template's root. The root's own "style"
    // and "if" come along and are handled when the result is expanded.
    for (const Blueprint::Attribute& attribute : body.attributes) use.offer(attribute);
    return {body.element, use.where, std::move(use.attributes), std::move(body.children)};
}

// <Repeat for="n" from="1" to="10"> stands for its children ten times, with "{n}" replaced.
std::vector<Blueprint> unroll(Blueprint repeat) {
    const std::string variable = repeat.take("for");
    const auto from = parseNumber<short>(repeat.take("from"));
    const auto to = parseNumber<short>(repeat.take("to"));
    // The difference is computed as int, so it can't overflow. From 1 to 100 is 99 and passes;
    // from 1 to 101 is 100 and fails. If "to" is below "from", there are no copies.
    if (variable.empty() || !from || !to || *to - *from >= MaxRepeats || !repeat.attributes.empty())
        throw LayoutError(repeat.where,
                          "a Repeat takes just \"for\", \"from\" and \"to\", and repeats up to 100 times");

    std::vector<Blueprint> copies;
    for (int number = *from; number <= *to; ++number)
        for (const Blueprint& child : repeat.children)
            substitute(copies.emplace_back(child), {variable, std::to_string(number), child.where});
    return copies;
}

}  // namespace

Blueprint Blueprint::parse(std::string_view xml, const std::string& fileName) {
    const SourceFile file{xml, fileName};
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(file.where(result.offset), result.description());
    return file.read(document.document_element(), 0);
}

// The pointer is into `attributes`, so it does not survive a take or an offer.
const Blueprint::Attribute* Blueprint::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Blueprint::take(std::string_view name) {
    std::string value = find(name) ? find(name)->value : "";
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void Blueprint::offer(const Attribute& attribute) {
    if (!find(attribute.name)) attributes.push_back(attribute);
}

void Theme::takeDefinitions(Blueprint& holder) {
    std::vector<Blueprint> rest;
    for (Blueprint& child : holder.children) {
        const bool isTemplate = child.element == "Template";
        if (!isTemplate && child.element != "Style") {
            rest.push_back(std::move(child));
            continue;
        }
        const std::string name = child.take("id");
        if (child.children.size() != (isTemplate ? 1U : 0U))
            throw LayoutError(child.where, "a Template holds one element, and a Style none");
        // Resolved at once, so a style can build only on styles defined before it. Templates are
        // looked up at their use, in whatever order they were defined.
        if (!isTemplate) applyStyles(child);
        // Templates and styles are kept apart, so one of each may share an id.
        if (name.empty() || !(isTemplate ? templates_ : styles_).emplace(name, child).second)
            throw LayoutError(child.where, fmt::format("the id \"{}\" is empty or taken", name));
    }
    holder.children = std::move(rest);
}

Blueprint Theme::expand(Blueprint layout) const {
    const std::string where = layout.where;
    std::vector<Blueprint> roots;
    expandInto(roots, std::move(layout), 0);
    // An "if" can leave no root, and a Repeat at the top can leave several.
    if (roots.size() != 1) throw LayoutError(where, "a layout has one root");
    return std::move(roots.front());
}

void Theme::expandInto(std::vector<Blueprint>& siblings, Blueprint source, int depth) const {
    if (depth > MaxDepth) throw LayoutError(source.where, "nested too deeply: does a template use itself?");
    // An empty condition counts as false, unlike a missing one: with if="{icon}" and an empty
    // icon, the element disappears.
    if (source.find("if"))
        if (const std::string condition = source.take("if"); condition.empty() || condition == "false") return;
    applyStyles(source);

    if (source.element == "Repeat") {
        for (Blueprint& copy : unroll(std::move(source))) expandInto(siblings, std::move(copy), depth + 1);
    } else if (const auto definition = templates_.find(source.element); definition != templates_.end()) {
        expandInto(siblings, applyTemplate(definition->second, std::move(source)), depth + 1);
    } else {
        std::vector<Blueprint> children;
        // Children are expanded only once their parent is a plain element, when the placeholders
        // of the templates and repeats around them have been filled.
        for (Blueprint& child : source.children) expandInto(children, std::move(child), depth + 1);
        source.children = std::move(children);
        siblings.push_back(std::move(source));
    }
}

// An element's own attributes win over its styles, and a later style over an earlier one.
void Theme::applyStyles(Blueprint& source) const {
    const std::string where = source.find("style") ? source.find("style")->where : "";
    const std::string list = source.take("style");
    const std::vector<std::string_view> names = words(list);
    // Goes backwards because offer keeps what is there: for style="a b", b adds its attributes
    // first and a only those still missing.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto style = styles_.find(*name);
        if (style == styles_.end()) throw LayoutError(where, fmt::format("unknown style \"{}\"", *name));
        for (const Blueprint::Attribute& attribute : style->second.attributes)
            source.offer({attribute.name, attribute.value, where});
    }
}

}  // namespace wren
