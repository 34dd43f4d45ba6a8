// A new game on the shipped tables, with no window and no server, whose clock and dice are ours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/log_sink.h"
#include "platform/machine.h"

namespace wren {

class Sandbox {
public:
    // The game begins at seven in the morning.
    explicit Sandbox(std::uint64_t seed);
    ~Sandbox();

    // Since the game began.
    int seconds() const { return seconds_; }
    void advance(int seconds);
    // Closes the game for so long, then starts it again and collects what the heroes have done meanwhile.
    void stayAway(int seconds);

private:
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::string path;
    };

    int seconds_ = 0;
    LogSink::Writer formerLog_;
    ScratchFolder folder_;
    std::shared_ptr<ManualClock> clock_;
    Machine machine_;
    Engine engine_;
};

}  // namespace wren
