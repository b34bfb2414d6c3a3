// Reads and writes the scrambled save files in the working directory.
#include "FablewrightEngine/Services/SaveFileService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

#ifndef FW_SAVE_MAX_BYTES
#error "FW_SAVE_MAX_BYTES must give the size of the largest save file that is read"
#endif
#ifndef FW_SAVE_KEY
#error "FW_SAVE_KEY must list the five bytes that scramble saved games"
#endif

namespace FablewrightEngine {

namespace {

constexpr uint8_t Key[] = {FW_SAVE_KEY};
static_assert(sizeof Key == 5, "FW_SAVE_KEY must list exactly five bytes");

[[noreturn]] void ThrowSystemError(int error)
{
    throw IoError(std::generic_category().message(error));
}

// A file too large to be a saved game is damaged, not unreadable.
DataError TooLarge() { return DataError("The file is larger than any saved game can be."); }

// The directory part of a path, with its slash, or nothing for a name in the working directory.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Closes the descriptor and removes the temporary file unless the write went through. Its name
// is short, so that any name the file system takes for a save also leaves room for it, and it
// does not end in ".sav", so that it never shows among the saved games.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : path(DirectoryOf(target) + ".sav-XXXXXX")
    {
        fd = ::mkstemp(path.data());
        if (fd < 0) ThrowSystemError(errno);
    }
    ~TemporaryFile()
    {
        if (fd >= 0) ::close(fd);
        if (!committed) ::unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // mkstemp makes the file private; a save is an ordinary file of the user, and one that
    // replaces an earlier save keeps that file's permissions.
    void TakePermissionsOf(const std::string& target)
    {
        mode_t mode = 0;
        struct stat earlier {};
        if (::stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
            mode = earlier.st_mode & 0777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd, mode) != 0) ThrowSystemError(errno);
    }

    void Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                ThrowSystemError(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (::fsync(fd) != 0) ThrowSystemError(errno);
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0) ThrowSystemError(errno);
    }

    void Replace(const std::string& target)
    {
        if (::rename(path.c_str(), target.c_str()) != 0) ThrowSystemError(errno);
        committed = true;
    }

private:
    std::string path;
    int fd = -1;
    bool committed = false;
};

}  // namespace

const std::array<uint8_t, 5> SaveFileService::xordata{Key[0], Key[1], Key[2], Key[3], Key[4]};
const std::size_t SaveFileService::MaxFileSize = FW_SAVE_MAX_BYTES;

std::string SaveFileService::Scramble(std::string_view bytes)
{
    std::string scrambled(bytes);
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        scrambled[i] = static_cast<char>(static_cast<uint8_t>(scrambled[i]) ^ xordata[i % 5]);
    }
    return scrambled;
}

void SaveFileService::SaveData(const std::string& destinationFilename, const std::string& data)
{
    WriteAllBytes(destinationFilename, Scramble(data));
}

std::string SaveFileService::LoadData(const std::string& sourceFilename)
{
    return StringExtensions::SanitizeUtf8(Scramble(ReadAllBytes(sourceFilename)));
}

bool SaveFileService::Exists(const std::string& filename)
{
    std::error_code error;
    return std::filesystem::exists(filename, error);
}

std::vector<std::string> SaveFileService::ListSaveFiles()
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entry(".", error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code kindError;
        if (!entry->is_regular_file(kindError)) continue;
        std::string name = entry->path().filename().string();
        if (name.ends_with(".sav")) names.push_back(std::move(name));
    }
    return names;
}

void SaveFileService::WriteAllBytes(const std::string& filename, std::string_view bytes)
{
    TemporaryFile file(filename);
    file.TakePermissionsOf(filename);
    file.Write(bytes);
    file.Replace(filename);
}

std::string SaveFileService::ReadAllBytes(const std::string& filename)
{
    // Not blocking on open, so that a pipe or device under the name cannot hang the game.
    const int fd = ::open(filename.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowSystemError(errno);
    auto fail = [fd](auto&& error) {
        ::close(fd);
        throw error;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0) fail(IoError(std::generic_category().message(errno)));
    if (S_ISDIR(status.st_mode)) fail(IoError(std::generic_category().message(EISDIR)));
    if (!S_ISREG(status.st_mode)) fail(IoError("Not a regular file"));
    // No saved game comes near the limit, so a larger file is not read at all; and since the
    // file may grow meanwhile, no more than one byte past the limit is ever read.
    if (static_cast<uintmax_t>(status.st_size) > MaxFileSize) fail(TooLarge());
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= MaxFileSize) {
        const std::size_t wanted = std::min(sizeof buffer, MaxFileSize + 1 - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(IoError(std::generic_category().message(errno)));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes.size() > MaxFileSize) throw TooLarge();
    return bytes;
}

}  // namespace FablewrightEngine
