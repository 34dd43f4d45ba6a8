// AES, MD5 and Base64. Every string here is a run of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wren {

// The standard alphabet, padded with "=", on one line.
std::string base64Encode(std::string_view bytes);
// None for any other text.
std::optional<std::string> base64Decode(std::string_view text);

constexpr std::size_t AesBlockSize = 16;

// AES-256 in CBC mode, without padding. Both throw std::invalid_argument unless the key has 32 bytes, the vector 16
// and the input is a whole number of blocks.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string aesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The digest as 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace wren
