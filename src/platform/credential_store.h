// Protected storage for secrets. They never go into a plain file.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace wren {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<std::string> get(const std::string& name) = 0;
    // False if the secret could not be kept.
    virtual bool set(const std::string& name, const std::string& secret) = 0;
};

// The desktop's keyring. Where there is none, nothing is remembered.
class Keyring final : public CredentialStore {
public:
    std::optional<std::string> get(const std::string& name) override;
    bool set(const std::string& name, const std::string& secret) override;
};

// Forgets everything when it goes, for runs that must not touch the real keyring.
class MemoryCredentials final : public CredentialStore {
public:
    std::optional<std::string> get(const std::string& name) override;
    bool set(const std::string& name, const std::string& secret) override;

private:
    std::map<std::string, std::string> secrets_;
};

}  // namespace wren
