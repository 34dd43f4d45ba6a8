/*
 * Reads, replaces and renames whole files through POSIX calls, and locks a data folder against
 * other processes. New content goes to a temporary file that is flushed and then renamed over the
 * target, after which the folder is flushed too. Failed calls go through fail, which turns errno
 * into an exception.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace wren {
namespace {

// Call it right after the failed call. It copies errno first, because building the message
// allocates memory and may change it.
[[noreturn]] void fail(const char* action, const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + path);
}

struct OpenFile {
    // O_CLOEXEC keeps programs started later from inheriting the descriptor, and with it a folder
    // lock. The mode matters only when the file is created: only its owner may then read or write
    // it.
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

void writeAndFlush(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) fail("create", path);
    // write may take only part of the content, so the loop drops what was taken and goes on. An
    // interrupted call takes nothing and is repeated.
    while (!content.empty()) {
        const ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    if (fsync(file.descriptor) != 0) fail("flush", path);
}

// A rename is durable only once the folder is flushed. Some file systems cannot do that, which is no failure.
void flushFolderOf(const std::string& path) {
    // A bare name such as "a.json" has an empty parent path until it is made absolute.
    const OpenFile folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (file.descriptor < 0) fail("read", path);

    std::string content;
    char buffer[1 << 16];
    // Only 0, the end of the file, stops the loop. An error is -1, so it enters the body, which
    // retries after an interruption and throws otherwise.
    while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) content.append(buffer, static_cast<size_t>(count));
    }
    return content;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    // Stays in the target's folder, because rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    try {
        writeAndFlush(temporary, content);
        if (rename(temporary.c_str(), path.c_str()) != 0) fail("replace", path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    flushFolderOf(path);
}

std::string moveToNewName(const std::string& path, const std::string& prefix) {
    std::string name;
    int number = 0;
    // With prefix "old-" and "old-1" taken, the result is "old-2". symlink_status does not follow
    // links, so a dangling link also counts as taken.
    do name = prefix + std::to_string(++number);
    while (std::filesystem::exists(std::filesystem::symlink_status(name)));

    if (rename(path.c_str(), name.c_str()) != 0) fail("move", path);
    flushFolderOf(path);
    return name;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create the data folder " + folder);

    OpenFile file(folder + "/lock", O_RDWR | O_CREAT);
    if (file.descriptor < 0) fail("write to the data folder", folder);
    if (flock(file.descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw std::runtime_error("another game is already running on the data folder " + folder);
        fail("lock", folder);
    }
    // Takes the descriptor away from the local OpenFile, whose destructor would otherwise close it
    // and release the lock.
    descriptor_ = std::exchange(file.descriptor, -1);
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace wren
