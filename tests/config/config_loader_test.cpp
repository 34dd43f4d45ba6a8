/*
 * Checks a dictionary kept as XML, in which the name of an element is the key and its text the
 * value. loadXml and createXmlString are tested one by one and then against each other, and both
 * throw a std::runtime_error for what they cannot represent.
 */
#include "config/config_loader.h"

#include <gmock/gmock.h>

namespace wren {
namespace {

using namespace testing;
using XMLLOADER::ConfigLoader;
using Dictionary = ConfigLoader::Dictionary;

// Text from nested elements and CDATA is joined, abc and then & <d>, while comments, attributes
// and the blanks between the parts are dropped. Keys differ by case, and an element without text
// gives an empty value.
TEST(XmlDictionary, ReadsAllTheTextOfEachEntryInOrder) {
    const Dictionary dict = ConfigLoader::loadXml(R"(<!-- before the root -->
        <dict>
            <z ignored="1">a<b>b<c>c</c></b> <!-- no text --> <![CDATA[& <d>]]></z>
            <Z/>
        </dict>)");
    EXPECT_EQ(dict, (Dictionary{{"z", "abc& <d>"}, {"Z", ""}}));
    EXPECT_TRUE(ConfigLoader::loadXml("<dict>\n</dict>").empty());
}

TEST(XmlDictionary, WritesADeclarationAndOneIndentedElementAnEntry) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    EXPECT_EQ(ConfigLoader::createXmlString({}), declaration + "<dict />\n");
    EXPECT_EQ(ConfigLoader::createXmlString({{"b", "1 < 2 & 3"}, {"a", "仙"}}),
              declaration + "<dict>\n  <b>1 &lt; 2 &amp; 3</b>\n  <a>仙</a>\n</dict>\n");
}

TEST(XmlDictionary, ReadsBackWhatItWrote) {
    // Values that are easily lost on the way: markup, nothing at all, just blanks, and a carriage
    // return, which an XML parser turns into a plain line break unless it is escaped.
    const Dictionary dict = {{"境界", "</dict>&amp;"}, {"_a-1.b", ""}, {"blank", "  "}, {"lines", " a\r\nb\t"}};
    EXPECT_EQ(ConfigLoader::loadXml(ConfigLoader::createXmlString(dict)), dict);
}

// The inputs range from broken XML to well-formed XML of the wrong shape: another root, text or a
// comment directly inside it, or a key used twice.
TEST(XmlDictionary, RefusesTextThatIsNoDictionary) {
    for (const char* text : {"", "<dict><a></dict>", "<list/>", "<?dict?>", "<dict/><dict/>", "<dict/>text",
                             "<dict>text</dict>", "<dict><!-- note --></dict>", "<dict><a/><a/></dict>",
                             "<dict><a>1 & 2</a></dict>", "<dict><a>&lt;&unknown;</a></dict>"})
        EXPECT_THROW(ConfigLoader::loadXml(text), std::runtime_error) << text;
}

TEST(XmlDictionary, RefusesAKeyThatCannotNameAnElement) {
    // Values can be escaped but element names cannot, so a key like "a><b" would change the
    // structure. The sign × is no letter to XML, unlike 境界 above.
    for (const char* key : {"", "1st", "two words", "a><b", "a×b"})
        EXPECT_THROW(ConfigLoader::createXmlString({{key, "value"}}), std::runtime_error) << key;
}

}  // namespace
}  // namespace wren
