// Finds assets by their path, which has no extension, in a stack of folders.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wren {

// Names a picture. Its pixels are read only when it is drawn.
struct Sprite {
    std::string path;
    std::string file;
};

class AssetStore {
public:
    // An asset in an earlier folder hides one of the same path in a later folder.
    explicit AssetStore(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    // The file of an asset, such as ("Audio/click", ".wav"). One that is not found is counted as missing.
    std::optional<std::string> locate(std::string_view path, std::string_view extension);
    std::optional<std::string> loadText(std::string_view path, std::string_view extension);
    // None for an empty path, and for a missing picture, which is logged once. Sprites live as long as the store.
    const Sprite* sprite(std::string_view path);
    // The paths of the assets with that extension under a folder, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

    const std::set<std::string>& missing() const { return missing_; }

private:
    std::vector<std::string> folders_;
    std::map<std::string, std::optional<Sprite>, std::less<>> sprites_;
    std::set<std::string> missing_;
};

}  // namespace wren
