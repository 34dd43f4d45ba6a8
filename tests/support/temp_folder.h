// A folder of a test's own, removed with all that it holds.
#pragma once

#include <string>
#include <string_view>

namespace wren {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    // Writes a file, with the folders above it, and returns its whole path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace wren
