// The ciphers in the forms that the save and the login use. Texts and keys are taken as their bytes.
#pragma once

#include <string>
#include <string_view>

namespace wren::Crypto {

// AES-256 in CBC mode with the settings' vector, filled up with zero bytes, as Base64.
std::string aesEncode(std::string_view cInputString, std::string_view cKey);
// The zero bytes stay at the end. Throws DamagedSave for a text that aesEncode cannot have given.
std::string aesDecode(std::string_view cInputString, std::string_view cKey);

// As Base64.
std::string encryptXXTEA(std::string_view data, std::string_view key);
std::string md5(std::string_view msg);

}  // namespace wren::Crypto
