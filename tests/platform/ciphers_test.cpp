/*
 * Checks the ciphers and encodings against published vectors, then feeds them input they must
 * refuse. Malformed Base64 and a wrong XXTEA key give an empty optional, while AES throws on a bad
 * length, so callers have two kinds of failure to handle.
 */
#include "platform/ciphers.h"

#include <gtest/gtest.h>

#include "platform/xxtea.h"

namespace wren {
namespace {

std::string fromHex(const std::string& digits) {
    std::string bytes;
    // Reads two digits for each byte, so 6b becomes 107. The digits must come in pairs.
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Ciphers, Base64GivesTheVectorsOfRfc4648AndRefusesOtherText) {
    // The index is also the length of the input, so the order matters: entry 2 encodes the first
    // two letters, fo.
    const std::string texts[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (size_t length = 0; length < std::size(texts); ++length) {
        const std::string bytes("foobar", length);
        EXPECT_EQ(base64Encode(bytes), texts[length]);
        EXPECT_EQ(base64Decode(texts[length]), bytes);
    }
    // In turn: padding missing, a letter after padding, too much padding, a character outside the
    // alphabet, blanks, and data after the padding.
    for (const char* text : {"Zg", "Zg=v", "Z===", "Zm9v!A==", "Zm9v    ", "Zg==Zg=="})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

TEST(Ciphers, AesGivesTheCbcVectorOfNistSp80038a) {
    const std::string key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    // Two blocks of 16 bytes, so the second one also tests the chaining. The cipher is just as
    // long, which means that no padding is added.
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string cipher = fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(aesEncrypt(plain, key, iv), cipher);
    EXPECT_EQ(aesDecrypt(cipher, key, iv), plain);
    // 33 bytes are not a whole number of blocks.
    EXPECT_THROW(aesDecrypt(cipher + "x", key, iv), std::invalid_argument);
    EXPECT_THROW(aesEncrypt(plain, "short", iv), std::invalid_argument);
}

TEST(Ciphers, Md5GivesTheVectorsOfRfc1321) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Ciphers, XxteaGivesAKnownVectorAndOpensOnlyWithItsKey) {
    const std::string plain = "Hello World! 你好，中国！";
    const std::string cipher = xxteaEncrypt(plain, "1234567890");
    // The text has 31 bytes in UTF-8. Filled up to 32 and with four more for the length it makes
    // 36, which is 48 characters of Base64.
    EXPECT_EQ(base64Encode(cipher), "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
    EXPECT_EQ(xxteaDecrypt(cipher, "1234567890"), plain);
    EXPECT_EQ(xxteaDecrypt(cipher, "1234567891"), std::nullopt);
    // Only the first 16 bytes of a key count, so two longer keys that differ after them are the
    // same key.
    EXPECT_EQ(xxteaEncrypt("a", "0123456789abcdef and more"), xxteaEncrypt("a", "0123456789abcdef"));
    // Empty text stays empty and gets no length added.
    EXPECT_EQ(xxteaEncrypt("", "key"), "");
}

}  // namespace
}  // namespace wren
