/*
 * Makes a uniquely named folder under the system's temporary one and deletes it at the end of the
 * object's life.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace wren {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "sable-wren-XXXXXX") {
    // mkdtemp fills in the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace wren
