/*
 * Keeps named secrets either in the desktop's keyring, through libsecret's blocking calls, or in a
 * map that dies with its object. In both, the name alone identifies a secret, and a missing one
 * comes back as nullopt.
 */
#include "platform/credential_store.h"

#include <libsecret/secret.h>

namespace wren {
namespace {

// Built on the first call, then shared by lookups and stores, which must agree on it to find each
// other's entries.
const SecretSchema* schema() {
    static const SecretSchema* const instance =
        secret_schema_new("game.SableWren", SECRET_SCHEMA_NONE, "name", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return instance;
}

}  // namespace

std::optional<std::string> Keyring::get(const std::string& name) {
    // No error is asked for, so a failed lookup reads like a missing secret.
    gchar* found = secret_password_lookup_sync(schema(), nullptr, nullptr, "name", name.c_str(), nullptr);
    if (!found) return std::nullopt;
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

bool Keyring::set(const std::string& name, const std::string& secret) {
    return secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Sable Wren", secret.c_str(), nullptr,
                                      nullptr, "name", name.c_str(), nullptr);
}

std::optional<std::string> MemoryCredentials::get(const std::string& name) {
    const auto found = secrets_.find(name);
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryCredentials::set(const std::string& name, const std::string& secret) {
    secrets_[name] = secret;
    return true;
}

}  // namespace wren
