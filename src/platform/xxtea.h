// The XXTEA block cipher over bytes: little-endian words, with the plain text's length as one more word at the end.
// The key is cut or zero-filled to 16 bytes. Nothing encrypts to nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wren {

std::string xxteaEncrypt(std::string_view plain, std::string_view key);
// None if the bytes were not encrypted with this key.
std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

}  // namespace wren
