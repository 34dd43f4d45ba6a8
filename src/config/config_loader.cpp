/*
 * Converts between a flat XML dictionary and its text. Reading parses the text twice, once raw to
 * find stray ampersands and once with references expanded, then checks what surrounds the root and
 * gathers one entry from each of its children. Writing builds a document from the entries and
 * saves it as text. Input that breaks the format ends in refuse, which throws, so a caller gets a
 * whole dictionary or none.
 */
#include "config/config_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <span>
#include <sstream>

#include "platform/strings.h"

namespace wren::XMLLOADER {
namespace {

constexpr const char* RootName = "dict";

[[noreturn]] void refuse(std::string_view expected, std::string_view found) {
    throw std::runtime_error(fmt::format("XML dictionary: expected {}, found {}", expected, found));
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// As a fragment, because otherwise the parser drops text outside the root in silence.
pugi::xml_document parse(std::string_view text, unsigned options) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), options | pugi::parse_fragment, pugi::encoding_utf8);
    // Empty text passes here, since a fragment needs no element; rootOf then refuses it for want
    // of a root.
    if (!result) refuse("well-formed XML", fmt::format("{} at byte {}", result.description(), result.offset));
    return document;
}

// The parser passes an "&" that starts no reference through as it stands, so the unexpanded text is searched for one.
bool hasStrayAmpersand(pugi::xml_node unexpanded) {
    static constexpr std::string_view References[] = {"&lt;", "&gt;", "&amp;", "&apos;", "&quot;", "&#"};
    // CDATA may hold a bare "&", so just plain text is searched.
    if (unexpanded.type() != pugi::node_pcdata) return false;
    const std::string_view text = unexpanded.value();
    // In "a & b" the rest from the ampersand on is "& b", which starts none of the references, so
    // it counts as stray; in "a &amp; b" it does not.
    for (auto at = text.find('&'); at != text.npos; at = text.find('&', at + 1))
        if (std::ranges::none_of(References, [&](auto reference) { return text.substr(at).starts_with(reference); }))
            return true;
    return false;
}

pugi::xml_node rootOf(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child(RootName);
    // Without such a child, child() returns a null node, whose type is not node_element.
    if (root.type() != pugi::node_element) refuse("a root element <dict>", "none");
    // A second <dict> is refused as well, because the comparison is with the node and not with its
    // name. Comments and processing instructions beside the root are let through.
    for (const pugi::xml_node node : document)
        if (node != root && (node.type() == pugi::node_element || isText(node)))
            refuse("nothing beside the root", "text or another element");
    return root;
}

// Joins the text at every depth in document order: <a>x<b>y</b>z</a> gives "xyz". Comments and
// CDATA sections split the text of an element into several nodes, so reading the first one would
// lose the rest. An element without text gives an empty string.
std::string textWithin(pugi::xml_node element) {
    struct Collector : pugi::xml_tree_walker {
        std::string text;
        bool for_each(pugi::xml_node& node) override {
            if (isText(node)) text += node.value();
            return true;
        }
    } collector;
    element.traverse(collector);
    return collector.text;
}

// The writer takes any name, so XML's own rule for names is applied here.
bool isElementName(std::string_view key) {
    using Range = std::pair<char32_t, char32_t>;
    static constexpr Range Anywhere[] = {{':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
                                         {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                         {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                         {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
    static constexpr Range NotFirst[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
    const auto within = [](std::span<const Range> ranges, char32_t letter) {
        return std::ranges::any_of(ranges,
                                   [&](Range range) { return range.first <= letter && letter <= range.second; });
    };
    const std::u32string name = decodeUtf8(key);
    // The test for emptiness must come first, as front() of an empty string is undefined. "k2"
    // passes, while "2k" fails because a digit may not lead.
    return !name.empty() && within(Anywhere, name.front()) && std::ranges::all_of(name, [&](char32_t letter) {
        return within(Anywhere, letter) || within(NotFirst, letter);
    });
}

}  // namespace

ConfigLoader::Dictionary ConfigLoader::loadXml(std::string_view xmlString) {
    // parse_minimal leaves references unexpanded. Once they are expanded, "&amp;" and a bare "&"
    // look the same, so this check cannot be made on the second document.
    if (parse(xmlString, pugi::parse_minimal).find_node(hasStrayAmpersand)) refuse("well-formed XML", "a stray \"&\"");
    // White space that is all an element holds is kept, because it may be an entry's value.
    const pugi::xml_document document =
        parse(xmlString, pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single);

    Dictionary dict;
    for (const pugi::xml_node entry : rootOf(document)) {
        // White space that is all the root holds also survives the parse, so <dict> </dict> must
        // be skipped over here to give an empty dictionary.
        if (entry.type() == pugi::node_pcdata && trim(entry.value()).empty()) continue;
        // Comments and processing instructions are parsed into nodes for this test: directly
        // inside the root they are refused, not dropped.
        if (entry.type() != pugi::node_element) refuse("an element", fmt::format("\"{}\"", trim(entry.value())));
        // add reports a key that is already there, so a repeated name is an error and does not
        // overwrite the first value.
        if (!dict.add(entry.name(), textWithin(entry))) refuse("a new key", fmt::format("a second <{}>", entry.name()));
    }
    return dict;
}

std::string ConfigLoader::createXmlString(const Dictionary& dict) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = document.append_child(RootName);
    for (const auto& [key, value] : dict) {
        if (!isElementName(key)) refuse("an element name", fmt::format("the key \"{}\"", key));
        root.append_child(key.c_str()).text() = value.c_str();
    }
    // A bare carriage return would be read back as a line feed.
    return replaceAll(ConvertXmlToString(document), "\r", "&#13;");
}

std::string ConfigLoader::ConvertXmlToString(const pugi::xml_document& xmlDoc) {
    std::ostringstream text;
    // format_no_declaration keeps the writer from adding a declaration of its own. One that the
    // document holds as a node, as createXmlString appends, is still written.
    xmlDoc.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

}  // namespace wren::XMLLOADER
