/*
 * Creates and opens files and folders that only their owner can use, giving a reason as text when
 * it refuses. make_private_file goes through open_private_file, so both turn away links and
 * anything that is not a plain file; link_refusal supplies the wording for a link. Folders are
 * made from the top down. Apart from the file system itself, no state is shared between calls.
 */
#include "private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hd {

std::string link_refusal(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    return file.string() +
           " is a symbolic link; the game does not follow links to its own files (replace it "
           "with the file itself)";
}

int open_private_file(const std::filesystem::path& file, int flags, std::string* why) {
    // Non-blocking, so a FIFO planted in its place cannot hang the open.
    int fd = ::open(file.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (why) *why = errno == ELOOP ? link_refusal(file) : file.string() + ": " + std::strerror(errno);
        // The link may be gone by the time link_refusal looks, which leaves its text empty; the
        // reason is then filled from ELOOP.
        if (why && why->empty()) *why = file.string() + ": " + std::strerror(ELOOP);
        return -1;
    }
    // Asks the descriptor, not the path, so the answer is about the very file that was opened.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why) *why = file.string() + " is not a plain file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The caller owns the descriptor and must close it, as make_private_file does.
    return fd;
}

bool make_private_file(const std::filesystem::path& file, std::string* why) {
    int fd = open_private_file(file, O_WRONLY | O_APPEND, why);
    if (fd < 0) return false;
    struct stat st {};
    // Only group and other bits count: 0644 & 077 is 044, so the mode becomes 0600, while 0600
    // gives 0 and is left. Another user's file keeps its mode.
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) && st.st_uid == ::geteuid()) ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

bool make_private_dirs(const std::filesystem::path& dir, std::string* why) {
    std::filesystem::path made;
    for (const auto& part : dir) {
        made /= part;
        // The root is there; the browser's file system answers a mkdir of it with EINVAL.
        if (made == made.root_path()) continue;
        if (::mkdir(made.c_str(), 0700) == 0) {
            ::chmod(made.c_str(), 0700);  // whatever the umask
            continue;
        }
        // Something already there keeps its mode. If the last part turns out not to be a folder,
        // the check after the loop catches it.
        if (errno == EEXIST) continue;
        if (why) *why = "cannot create " + made.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (why) *why = dir.string() + " exists and is not a folder";
        return false;
    }
    return true;
}

}  // namespace hd
