/*
 * Sets up a complete game without a window and moves its time by hand. The constructor silences
 * the log, builds clock, machine and engine, then loads the tables and creates a new save in the
 * global managers. From then on time passes only through advance(), which stayAway() also uses for
 * an absence.
 */
#include "pacing/sandbox.h"

#include <filesystem>

#include "config/master_manager.h"
#include "player/data_manager.h"

namespace wren {
namespace {

// Some day in June, far from any change to or from summer time.
constexpr std::int64_t FirstDay = 1780315200;

// Seven hours after local midnight, so the game starts at the same hour of the day in any time
// zone.
double firstMorning() {
    return static_cast<double>(localMidnight(FirstDay) + 7 * 3600);
}

}  // namespace

// The random part of the name keeps runs side by side out of each other's folders.
Sandbox::ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / ("sable-wren-pacing-" + std::to_string(entropy()))) {}

Sandbox::ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // This overload reports failure through the error code, as an exception must not leave a
    // destructor.
    std::filesystem::remove_all(path, ignored);
}

// Members are built in the order of their declaration: the log is silenced before the rest starts,
// and the folder exists before the machine that takes its path and is removed after it.
Sandbox::Sandbox(std::uint64_t seed)
    : formerLog_(LogSink::redirect([](LogLevel, const std::string&) {})),
      clock_(std::make_shared<ManualClock>(firstMorning())),
      machine_(folder_.path, {clock_, makeSeededRandom(seed), std::make_shared<MemoryCredentials>(), {}}),
      engine_(machine_, {Machine::shippedAssetFolder()}) {
    // A root without layers, on which toasts and views come to nothing.
    for (const char* name : {"UIRoot", "EventSystem"}) engine_.scene().root().addChild(name);
    MasterManager::Instance().Init();
    DataManager::Instance().createNewSave();
}

Sandbox::~Sandbox() {
    LogSink::redirect(formerLog_);
}

void Sandbox::advance(int seconds) {
    // The counter, the clock and the data manager's time have to move by the same amount, or the
    // parts of the game would disagree on the hour.
    seconds_ += seconds;
    clock_->advance(seconds);
    DataManager::Instance().addSystemDeltaTime(static_cast<float>(seconds));
}

void Sandbox::stayAway(int seconds) {
    // Stamped before the clock moves, so that the whole absence lies between the last save and
    // now.
    player().last_save_time = static_cast<int>(clock_->now());
    advance(seconds);
    player().reculateOfflineTime();
    player().recalculate(false);
    player().getOfflineReward();
}

}  // namespace wren
