#include "Platform/Engine/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace Platform::Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("the file " + path.string() + " cannot be read");
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    auto tooLarge = [&](std::uintmax_t bytes) {
        return fail("the file " + path.string() + " holds " + (sizeError ? "more than " : "") + std::to_string(bytes) +
                    " bytes, past the cap of " + std::to_string(maxBytes) + " bytes");
    };
    if (!sizeError && size > maxBytes) return tooLarge(size);
    // The size may change under us: never read more than the cap and one byte.
    std::string bytes;
    bytes.reserve(sizeError ? 0 : static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (in) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            sizeError = std::make_error_code(std::errc::file_too_large);
            return tooLarge(maxBytes);
        }
    }
    if (in.bad()) return fail("the file " + path.string() + " cannot be read");
    return bytes;
}

bool CreatePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !CreatePrivateFolders(parent)) return false;
    if (::mkdir(folder.c_str(), static_cast<mode_t>(PrivateFolderMode)) != 0)
        return errno == EEXIST && std::filesystem::is_directory(folder, error);
    // The umask may have taken bits away; never more than the owner's.
    return ::chmod(folder.c_str(), static_cast<mode_t>(PrivateFolderMode)) == 0;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, unsigned mode) {
    if (path.has_parent_path()) CreatePrivateFolders(path.parent_path());

    std::filesystem::path temp = path;
    temp += ".tmp";
    // A temporary file an earlier crash left behind goes first; what stands there then (a link planted in its
    // place) makes the open fail rather than be followed.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return false;
    // The umask may have taken bits of the mode away.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    if (path.has_parent_path()) {
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

} // namespace Platform::Engine
