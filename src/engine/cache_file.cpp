#include "cache_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "private_file.h"

namespace hd {

namespace {
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}
}  // namespace

void write_cache_file(const std::filesystem::path& file, std::initializer_list<std::string_view> parts) {
    if (!make_private_dirs(file.parent_path())) return;
    // A fresh name made exclusively: a link or a file planted under a fixed name is never written through.
    std::string part = file.string() + ".part-XXXXXX";
    int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd < 0) return;
    bool ok = true;
    for (std::string_view p : parts) ok = ok && write_all(fd, p);
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(part.c_str(), file.c_str()) != 0) ::unlink(part.c_str());
}

bool read_cache_file(const std::filesystem::path& file, std::size_t size, std::string& out) {
    // Regular files only, and not through a link: a FIFO would hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) == size;
    if (ok) {
        out.resize(size);
        std::size_t got = 0;
        while (ok && got < size) {
            ssize_t n = ::read(fd, out.data() + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            else got += size_t(n);
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

}  // namespace hd
