// Whole-file reading and writing. Every failure is a std::system_error that names the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wren {

// None only if there is no such file.
std::optional<std::string> readFile(const std::string& path);
// Whatever happens, the file holds either its old content or all of the new, also after a power cut.
void writeFileAtomically(const std::string& path, std::string_view content);
// Renames the file to the first free name of `prefix` and a number, and returns that name.
std::string moveToNewName(const std::string& path, const std::string& prefix);
bool isFile(const std::string& path);

// Creates the folder if need be, and keeps other processes out of it for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace wren
