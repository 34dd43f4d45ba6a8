/*
 * Logs and checks the game server's replies before their members are read. readReply masks a copy
 * of the text for the log and parses the untouched original, and readSuccessfulReply adds the
 * check of the code. The readers of single values throw JsonError for a member of the wrong form,
 * so callers must be ready for an exception as well as for an empty result.
 */
#include "net/reply.h"

#include "platform/log_sink.h"
#include "platform/strings.h"
#include "util/logger.h"

namespace wren {
namespace {

constexpr std::string_view SecretMembers[] = {R"("topon_app_key")", R"("token")"};

// Where the value that starts at `from` ends: at its closing quote, or for a bare one at the next delimiter.
size_t endOfValue(std::string_view text, size_t from) {
    // maskMember has stepped past an opening quote, so the character before the value tells a
    // quoted one from a bare one.
    if (text[from - 1] != '"') return std::min(text.find_first_of(",}", from), text.size());
    while (from < text.size() && text[from] != '"') from += text[from] == '\\' ? 2 : 1;
    // A backslash at the very end makes the loop step one too far, to 6 in a text of 5, and
    // remove_prefix must not be given more than the size.
    return std::min(from, text.size());
}

// Works on the text, because a reply that is cut off does not parse and still holds its secrets.
std::string maskMember(std::string_view text, std::string_view quotedName) {
    std::string masked;
    for (size_t at = 0; (at = text.find(quotedName)) != text.npos;) {
        size_t value = text.find_first_not_of(": \t\r\n", at + quotedName.size());
        if (value == text.npos) break;
        if (text[value] == '"') ++value;
        // In {"token":"ab"} the value starts at 10, so the first 10 characters are kept, the mask
        // stands in for ab, and the search goes on from the closing quote at 12.
        masked.append(text.substr(0, value)).append(LogSink::Mask);
        text.remove_prefix(endOfValue(text, value));
    }
    return masked.append(text);
}

}  // namespace

std::optional<Json> readReply(const std::string& handler, const std::string& text) {
    std::string shown = text;
    for (const std::string_view name : SecretMembers) shown = maskMember(shown, name);

    Logger::Log(handler + ' ' + shown);
    std::optional<Json> reply = Json::tryParse(text);
    if (reply && reply->is(Json::Kind::Object)) return reply;
    Logger::Log(handler + " error" + shown);
    return std::nullopt;
}

std::optional<Json> readSuccessfulReply(const std::string& handler, const std::string& text) {
    std::optional<Json> reply = readReply(handler, text);
    // A missing reply counts as code 0, so the empty result is passed on without another error
    // line.
    const int code = reply ? (*reply)["code"].asInt() : 0;
    if (code == 0) return reply;
    Logger::Log("{0} error code:{1}", handler, code);
    return std::nullopt;
}

HttpCallback logFailure(std::string handler) {
    return [handler = std::move(handler)](const std::string& error) { Logger::Log(handler + ' ' + error); };
}

int readIntText(const Json& value) {
    if (const auto number = parseNumber<int>(value.asString())) return *number;
    throw JsonError("expected a whole number as text, found " + value.describe());
}

int readIntOrText(const Json& value) {
    return value.is(Json::Kind::String) ? readIntText(value) : value.asInt();
}

const std::string& readSecret(const Json& value) {
    if (!value.is(Json::Kind::String)) throw JsonError("expected a secret as a string");
    LogSink::hideSecret(value.asString());
    return value.asString();
}

}  // namespace wren
