/*
 * Writes a stamped log line, then marks the save event as permanent in the broadcaster.
 */
#include "core/game_const.h"

#include "core/game_event.h"
#include "platform/log_sink.h"
#include "platform/machine.h"

namespace wren {

void GameConst::Init() {
    LogSink::stamped(engine().machine().clock().now(), "GameConst init");
    events().MarkAsPermanent(GameEvent::OnSavePlayerData);
}

}  // namespace wren
