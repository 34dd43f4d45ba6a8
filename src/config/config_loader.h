// A second, flat format for configuration: <dict><key>value</key></dict> as a dictionary of strings.
#pragma once

#include <string>
#include <string_view>

#include "platform/ordered_map.h"

namespace pugi {
class xml_document;
}

namespace wren::XMLLOADER {

class ConfigLoader {
public:
    using Dictionary = OrderedMap<std::string, std::string>;

    // Throws std::runtime_error unless the text is XML with a root "dict" that holds only elements, no two of one name.
    static Dictionary loadXml(std::string_view xmlString);
    // Throws std::runtime_error for a key that cannot name an element.
    static std::string createXmlString(const Dictionary& dict);
    // Indented, in UTF-8.
    static std::string ConvertXmlToString(const pugi::xml_document& xmlDoc);
};

}  // namespace wren::XMLLOADER
