// Reads and writes the scrambled save files in the working directory.
#include "FablewrightEngine/Services/SaveFileService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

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

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : path(target + ".XXXXXX")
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

    void Write(std::string_view bytes)
    {
        // mkstemp makes the file private; a save is an ordinary file of the user.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) ThrowSystemError(errno);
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
    file.Write(bytes);
    file.Replace(filename);
}

std::string SaveFileService::ReadAllBytes(const std::string& filename)
{
    // Not blocking on open, so that a pipe or device under the name cannot hang the game.
    const int fd = ::open(filename.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowSystemError(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        ThrowSystemError(error);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ThrowSystemError(error);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace FablewrightEngine
