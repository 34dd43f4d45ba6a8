/*
 * Wraps OpenSSL's ciphers, digest and Base64 in functions that keep no state between calls. Both
 * AES functions go through runAes and differ only in the direction they pass. Wrong sizes and
 * failures of the library throw, while Base64 text that does not decode gives an empty optional,
 * since it is input that a caller may want to test.
 */
#include "platform/ciphers.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace wren {

namespace {

constexpr std::size_t AesKeySize = 32;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string runAes(std::string_view input, std::string_view key, std::string_view iv, bool isEncrypting) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so
    // a shorter one would be read past its end.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize)
        throw std::invalid_argument("AES needs a key of 32 bytes and a vector of 16");
    if (input.size() % AesBlockSize != 0) throw std::invalid_argument("not a whole number of cipher blocks");

    // The smart pointer frees the context on the throwing paths as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int written = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv), isEncrypting) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), bufferOf(output), &written, bytesOf(input), static_cast<int>(input.size())))
        throw std::runtime_error("the system's AES cipher failed");
    // No final call is needed: with padding off and whole blocks, the update has already written
    // all of the output.
    return output;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // Every 3 bytes or part of them become 4 characters, so 5 bytes give 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // OpenSSL takes "=" anywhere for a zero digit, and counts the padding among the bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (text.find('=') < text.size() - padding) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // Invalid characters give -1. OpenSSL also skips white space at the ends, and then the count
    // falls short of the expected size, so such text is refused too.
    if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
    // "YWI=" decodes to 3 bytes with a padding of 1, which leaves the 2 bytes of "ab".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return runAes(plain, key, iv, true);
}

std::string aesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return runAes(cipher, key, iv, false);
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("the system's MD5 digest failed");
    // The format applies to each byte in turn, and its leading zero keeps the length at 32: a byte
    // of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace wren
