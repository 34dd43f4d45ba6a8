/*
 * Wraps the platform's ciphers so that their binary output travels as Base64 text. aesDecode
 * undoes the steps of aesEncode in reverse order, and both take the vector from GameConst, so
 * writing and reading must agree on that setting as well as on the key.
 */
#include "player/save/crypto.h"

#include "core/game_const.h"
#include "platform/ciphers.h"
#include "platform/xxtea.h"
#include "player/save/damaged_save.h"

namespace wren::Crypto {

std::string aesEncode(std::string_view cInputString, std::string_view cKey) {
    std::string padded(cInputString);
    // Rounds up to whole blocks, with zero bytes as filling: 20 bytes become 32, while 32 stay 32
    // and gain no extra block.
    padded.resize((padded.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize);
    return base64Encode(aesEncrypt(padded, cKey, GameConst::Instance().SaveCipherIv));
}

std::string aesDecode(std::string_view cInputString, std::string_view cKey) {
    const std::optional<std::string> cipher = base64Decode(cInputString);
    if (!cipher) throw DamagedSave("it is not Base64");
    if (cipher->size() % AesBlockSize != 0) throw DamagedSave("it is not a whole number of cipher blocks");
    return aesDecrypt(*cipher, cKey, GameConst::Instance().SaveCipherIv);
}

std::string encryptXXTEA(std::string_view data, std::string_view key) {
    return base64Encode(xxteaEncrypt(data, key));
}

std::string md5(std::string_view msg) {
    return md5Hex(msg);
}

}  // namespace wren::Crypto
