/*
 * Init creates a fresh player, load fills it from the save, and save writes it out in the
 * encrypted JSON form that loadFromCloud also takes. A damaged save is moved aside, but one that
 * can be neither read nor moved ends Init with an exception. A new save or a cloud load swaps in
 * another player, which has to be recalculated and made known to the battle.
 */
#include "player/data_manager.h"

#include <system_error>

#include "core/game_const.h"
#include "platform/machine.h"
#include "player/save/crypto.h"
#include "player/save/damaged_save.h"
#include "player/save/save_manager.h"
#include "util/common_util.h"
#include "util/logger.h"

namespace wren {

namespace {

// False if the content holds no player. Throws DamagedSave.
bool readSaveContent(std::string_view content, PlyPlayer& target) {
    std::string text = Crypto::aesDecode(content, GameConst::Instance().GameUrlKey1);
    // Drops the zero bytes at the end, which JSON does not allow.
    text.erase(text.find_last_not_of('\0') + 1);
    const std::optional<DBPlayer> data = Json::tryParse(text);
    if (!data) throw DamagedSave("it does not decrypt to JSON with this cipher key");
    if (data->is(Json::Kind::Null)) {
        Logger::LogError("load data error player is null");
        return false;
    }
    target.loadFromData(*data);
    return true;
}

void setSaveAside(const DamagedSave& damage) {
    try {
        const std::string path = engine().machine().saves().setAside(GameConst::SavePath);
        Logger::LogError("the save is damaged ({0}); it is kept as {1} and a new game starts", damage.what(), path);
    } catch (const std::system_error& error) {
        // Going on would let the next save overwrite the damaged file, so the load ends here.
        throw std::runtime_error(fmt::format("the save is damaged and cannot be moved aside: {}", error.what()));
    }
}

}  // namespace

void DataManager::Init() {
    Logger::Log("DataManager init");
    platform = 1;
    gameInfo = {};
    adInfo = {};
    viewCallBackParam = {};
    // Has to come before load, which fills this player in place.
    player = PlyPlayer::Create();
    load();
}

void DataManager::load() {
    try {
        const std::optional<std::string> content = SaveManager::LoadData(GameConst::SavePath);
        if (!content)
            Logger::LogError("load json error json is null");
        else if (readSaveContent(*content, player.value()))
            afterLoad();
    } catch (const DamagedSave& damage) {
        setSaveAside(damage);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("the save cannot be read: {}", error.what()));
    }
}

bool DataManager::save() const {
    try {
        SaveManager::SaveData(GameConst::SavePath, getSaveContent());
        return true;
    } catch (const std::runtime_error& error) {
        // A std::system_error is a std::runtime_error too, so failed file access that throws one
        // also ends here.
        Logger::LogError("the game could not be saved: {0}", error.what());
        return false;
    }
}

std::string DataManager::getSaveContent() const {
    return Crypto::aesEncode(player.value().saveToData().dump(), GameConst::Instance().GameUrlKey1);
}

void DataManager::afterLoad() {
    player.value().recalculate(false);
}

void DataManager::createNewSave() {
    replacePlayer(PlyPlayer::Create());
}

bool DataManager::loadFromCloud(std::string_view json) {
    // Filled apart from the live player, so content that fails halfway leaves the running game
    // untouched.
    PlyPlayer loaded = PlyPlayer::Create();
    try {
        if (!readSaveContent(json, loaded)) return false;
    } catch (const DamagedSave& damage) {
        Logger::LogError("the cloud save is damaged ({0})", damage.what());
        return false;
    }
    replacePlayer(std::move(loaded));
    return true;
}

// The order matters: afterLoad recalculates whichever player is in place, and the battle takes its
// monster from the player only after that.
void DataManager::replacePlayer(PlyPlayer successor) {
    player = std::move(successor);
    afterLoad();
    // Otherwise the next strike would write the old player's monster health into the new one.
    if (battle) battle->resetMonster();
}

bool DataManager::isPlayToponAd() const {
    // The higher tapad_percent is, the rarer true becomes, and the more adverts go to PlayTapAD.
    return CommonUtil::Random() > gameInfo.tapad_percent;
}

}  // namespace wren
