/*
 * Resolves asset paths by trying each folder in order, and remembers the paths that no folder
 * holds. Sprites go through a cache that also keeps failures, so a picture is searched for once.
 */
#include "engine/asset_store.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log_sink.h"

namespace wren {

std::optional<std::string> AssetStore::locate(std::string_view path, std::string_view extension) {
    for (const std::string& folder : folders_)
        if (std::string file = fmt::format("{}/{}{}", folder, path, extension); isFile(file)) return file;
    missing_.emplace(path);
    return std::nullopt;
}

std::optional<std::string> AssetStore::loadText(std::string_view path, std::string_view extension) {
    const auto file = locate(path, extension);
    return file ? readFile(*file) : std::nullopt;
}

const Sprite* AssetStore::sprite(std::string_view path) {
    if (path.empty()) return nullptr;
    auto known = sprites_.find(path);
    if (known == sprites_.end()) {
        // The empty entry goes in before the search, so a missing picture is not sought or logged
        // again. Map entries never move, so pointers handed out earlier stay valid.
        known = sprites_.emplace(path, std::nullopt).first;
        if (const auto file = locate(path, ".png"))
            known->second = Sprite{known->first, *file};
        else
            LogSink::error(fmt::format("missing sprite {}", path));
    }
    return known->second ? &*known->second : nullptr;
}

std::vector<std::string> AssetStore::list(std::string_view folder, std::string_view extension) const {
    namespace fs = std::filesystem;
    // The set sorts the paths and merges one that several folders hold.
    std::set<std::string> paths;
    for (const fs::path root : folders_) {
        // With an error code, a root without this folder gives no entries instead of throwing.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
    return {paths.begin(), paths.end()};
}

}  // namespace wren
