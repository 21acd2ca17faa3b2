// Preloaded (LD_PRELOAD) into a child process of the records tests, to see
// what no file on a healthy disk shows: which files and folders are synced,
// and what a failing sync or read does.
//   QUILLORY_SHIM_LOG=FILE   appends "fsync PATH" or "fdatasync PATH" to FILE for each call;
//   QUILLORY_SHIM_FAIL=TEXT  makes fsync and fdatasync of a file whose path contains
//                            TEXT fail with EIO, as a failing disk does;
//   QUILLORY_SHIM_FAIL_READ=OFFSET:TEXT  makes read and pread of such a file from
//                            OFFSET on fail with EIO, as a disk with a bad block does.
//                            Each call looks again, so a process can unset it to heal
//                            the disk.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

// Logs the call; returns whether it is to fail.
bool seen(const char *call, int fd)
{
    const std::string path = pathOf(fd);
    if (const char *log = std::getenv("QUILLORY_SHIM_LOG")) {
        if (std::FILE *out = std::fopen(log, "a")) {
            std::fprintf(out, "%s %s\n", call, path.c_str());
            std::fclose(out);
        }
    }
    const char *fail = std::getenv("QUILLORY_SHIM_FAIL");
    return fail && *fail && path.find(fail) != std::string::npos;
}

// Whether a pread of `fd` at `offset` is to fail.
bool readFails(int fd, std::intmax_t offset)
{
    const char *fail = std::getenv("QUILLORY_SHIM_FAIL_READ");
    if (!fail)
        return false;
    char *text = nullptr;
    const std::intmax_t from = std::strtoimax(fail, &text, 10);
    return *text == ':' && text[1] && offset >= from
        && pathOf(fd).find(text + 1) != std::string::npos;
}

template<class F> F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    if (seen("fsync", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    if (seen("fdatasync", fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    if (std::getenv("QUILLORY_SHIM_FAIL_READ")) {
        const int saved = errno; // a pipe has no offset: lseek fails
        const off_t offset = ::lseek(fd, 0, SEEK_CUR);
        errno = saved;
        if (readFails(fd, offset)) {
            errno = EIO;
            return -1;
        }
    }
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    return real(fd, buffer, count);
}

extern "C" ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    if (readFails(fd, offset)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, void *, size_t, off_t)>("pread");
    return real(fd, buffer, count, offset);
}

// The same call, as a build with 64-bit offsets on a 32-bit system makes it.
extern "C" ssize_t pread64(int fd, void *buffer, size_t count, off64_t offset)
{
    if (readFails(fd, offset)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<ssize_t (*)(int, void *, size_t, off64_t)>("pread64");
    return real(fd, buffer, count, offset);
}
