/*
 * Treats the whole byte string as a single block of 32-bit words. Each round adds to every word a
 * value that mix draws from its two neighbours, the key and the round number, and decryption
 * subtracts the same values in the reverse order. The length word at the end lets decryption check
 * the result and drop the padding.
 */
#include "platform/xxtea.h"

#include <cstdint>
#include <vector>

namespace wren {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word Delta = 0x9E3779B9;

std::size_t wordsFor(std::size_t byteCount) {
    return (byteCount + 3) / 4;
}

Words toWords(std::string_view bytes, std::size_t wordCount) {
    Words words(wordCount);
    for (std::size_t i = 0; i < bytes.size() && i / 4 < wordCount; ++i)
        words[i / 4] |= Word{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    return words;
}

std::string toBytes(const Words& words, std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    for (std::size_t i = 0; i < byteCount; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

// Longer blocks get fewer rounds: 2 words take 32, and more than 52 words take 6.
Word roundsFor(const Words& block) {
    return static_cast<Word>(6 + 52 / block.size());
}

// What a round adds to one word of the block, given its two neighbours.
Word mix(const Words& block, std::size_t place, const Words& key, Word round) {
    const Word before = block[(place + block.size() - 1) % block.size()];
    const Word after = block[(place + 1) % block.size()];
    // Wraps at 32 bits. It depends on the round alone, so decryption can begin with the last one.
    const Word sum = round * Delta;
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^
           ((sum ^ after) + (key[(place ^ (sum >> 2)) & 3] ^ before));
}

}  // namespace

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = toWords(key, 4);
    Words block = toWords(plain, wordsFor(plain.size()));
    block.push_back(static_cast<Word>(plain.size()));
    for (Word round = 1; round <= roundsFor(block); ++round)
        for (std::size_t place = 0; place < block.size(); ++place) block[place] += mix(block, place, keyWords, round);
    return toBytes(block, block.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return std::string();
    // The shortest cipher text is one word of text and one of length.
    if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
    const Words keyWords = toWords(key, 4);
    Words block = toWords(cipher, cipher.size() / 4);
    // Both loops run backwards, so mix sees the neighbours as they were when this word was
    // encrypted.
    for (Word round = roundsFor(block); round > 0; --round)
        for (std::size_t place = block.size(); place-- > 0;) block[place] -= mix(block, place, keyWords, round);
    // Five plain bytes fill two words, so a length of 5 needs a block of 3. This also keeps
    // toBytes inside the block.
    if (wordsFor(block.back()) != block.size() - 1) return std::nullopt;
    return toBytes(block, block.back());
}

}  // namespace wren
