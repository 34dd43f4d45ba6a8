// The steps that the readers of the game server's replies share. `handler` is the name that starts their log lines.
#pragma once

#include <optional>
#include <string>

#include "net/http_client.h"
#include "platform/json.h"

namespace wren {

// Logs the reply, without its secrets, and parses it. None, and a second line, unless it is a JSON object.
std::optional<Json> readReply(const std::string& handler, const std::string& text);
// As readReply, but also none if the reply's "code" is not 0.
std::optional<Json> readSuccessfulReply(const std::string& handler, const std::string& text);
// A failure callback that only logs.
HttpCallback logFailure(std::string handler);

// The number that a JSON string spells. Both throw JsonError if there is none that fits.
int readIntText(const Json& value);
int readIntOrText(const Json& value);
// A JSON string that the log masks from now on. Not even its JsonError quotes it.
const std::string& readSecret(const Json& value);

}  // namespace wren
