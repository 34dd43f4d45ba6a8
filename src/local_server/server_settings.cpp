/*
 * Fills three replies with default members, then lays the given settings over them. A setting goes
 * to the reply that already has a member of its name, so the defaults double as the list of known
 * names and of the types they take. Redeem codes are checked whole before they are kept, and an
 * unknown name throws.
 */
#include "local_server/server_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/machine.h"

namespace wren {
namespace {

[[noreturn]] void refuse(std::string_view name, std::string_view fault) {
    throw std::runtime_error(fmt::format("the setting local_server.{} {}", name, fault));
}

bool isReward(const Json& element) {
    // Members beyond these three are let through.
    return std::ranges::all_of(std::array{"type", "model_id", "count"}, [&](const char* name) {
        const Json* value = element.find(name);
        return value && value->is(Json::Kind::Int);
    });
}

const Json& checkedCodes(const Json& codes) {
    if (!codes.is(Json::Kind::Object)) refuse("codes", "must be an object");
    // An empty list of rewards passes, since all_of holds when there is nothing to test.
    for (const auto& [code, rewards] : codes.asObject())
        if (!rewards.is(Json::Kind::Array) || !std::ranges::all_of(rewards.asArray(), isReward))
            refuse("codes." + code, "must be a list of objects with the integers type, model_id and count");
    return codes;
}

void setSwitch(Json& reply, const std::string& name, const Json& value) {
    // A version may be written as a bare number: 12 is stored as the text "12".
    if (name == "app_version" && value.is(Json::Kind::Int)) return reply.set(name, value.dump());
    // The default decides the type: open_ad starts as 0 and takes only an integer, qq_url only a
    // string.
    if (value.kind() != reply[name].kind())
        refuse(name, reply[name].is(Json::Kind::Int) ? "must be an integer" : "must be a string");
    reply.set(name, value);
}

}  // namespace

ServerSettings::ServerSettings(const Json& settings)
    : version(Json::object({{"app_version", Machine::appVersion()}, {"tap_game_id", ""}, {"tap_game_url", ""}})),
      gameInfo(Json::object()),
      adInfo(Json::object({{"flag", 0}})) {
    // These must be in place before the loop below, which would refuse their names as unknown.
    for (const char* name : {"open_ad", "open_ad_ios", "qq_state", "qq_state_ios", "is_gm", "tapad_percent",
                             "tap_score_state", "tap_score_map_id", "ios_active_code"})
        gameInfo.set(name, 0);
    for (const char* name : {"topon_app_id", "topon_app_key", "topon_app_placement", "qq_url"}) gameInfo.set(name, "");

    const std::array replies = {&version, &gameInfo, &adInfo};
    for (const auto& [name, value] : settings.asObject()) {
        const auto reply = std::ranges::find_if(replies, [&name = name](Json* each) { return each->find(name); });
        if (reply != replies.end())
            setSwitch(**reply, name, value);
        else if (name == "codes")
            codes = checkedCodes(value);
        else
            refuse(name, "is unknown");
    }
}

}  // namespace wren
