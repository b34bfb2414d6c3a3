// Appends the debug log's records to a file named after the UTC start time.
#include "FablewrightEngine/Services/FileDebugService.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

std::string LogNameFor(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    auto seconds = floor<std::chrono::seconds>(time);
    auto day = floor<days>(seconds);
    year_month_day date{day};
    hh_mm_ss clock{seconds - day};
    return fmt::format("GameDebug_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.log",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

// The error's kind as the compiler names its class, e.g. "FablewrightEngine::IoError".
std::string KindOf(const std::exception& x)
{
    const char* mangled = typeid(x).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

FileDebugService::FileDebugService()
    : FileDebugService([] { return std::chrono::system_clock::now(); })
{
}

FileDebugService::FileDebugService(const Clock& clock, std::filesystem::path directory)
    : logName(LogNameFor(clock())), path(std::move(directory) / logName)
{
}

const std::string& FileDebugService::LogName() const { return logName; }

void FileDebugService::OnWriteLine(const std::string& str) { Append(str + "\n"); }

void FileDebugService::OnParseCommand(const std::string& str) { Append(">" + str + "\n"); }

void FileDebugService::OnException(const std::exception& x)
{
    Append("========= Exception ================================\n");
    Append(KindOf(x) + ": " + x.what() + "\n");
    Append(std::string(52, '=') + "\n");
}

void FileDebugService::Append(std::string_view record)
{
    auto fail = [this](const char* step, const std::string& reason) {
        throw IoError(
            fmt::format("Cannot {0} the debug log {1}: {2}", step, path.string(), reason));
    };
    // The name is predictable, so whatever waits under it must not receive the session: never a
    // symbolic link, and nothing but a plain file with this one name (a hard link is another
    // file's second name). Looking first keeps a device or a FIFO from being opened at all;
    // the open itself follows no link and cannot block, and the checks on the open file are
    // what holds should the name change in between.
    auto refusal = [](const struct stat& status) -> const char* {
        if (S_ISLNK(status.st_mode)) return "it is a symbolic link";
        if (!S_ISREG(status.st_mode)) return "it is not a plain file";
        if (status.st_nlink != 1) return "it has another name (a hard link)";
        return nullptr;
    };
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && refusal(status) != nullptr)
        fail("open", refusal(status));
    int fd =
        open(path.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        int error = errno;
        fail("open", error == ELOOP ? "it is a symbolic link" : std::strerror(error));
    }
    auto failAndClose = [&](const char* step, const std::string& reason) {
        close(fd);
        fail(step, reason);
    };
    if (fstat(fd, &status) != 0) failAndClose("open", std::strerror(errno));
    if (refusal(status) != nullptr) failAndClose("open", refusal(status));

    // One write, so a record is never interleaved with another writer's bytes; a short one
    // (a full disk) is taken back, so the file ends with the last whole record.
    ssize_t written = 0;
    do {
        written = write(fd, record.data(), record.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) failAndClose("append to", std::strerror(errno));
    if (static_cast<std::size_t>(written) != record.size()) {
        if (ftruncate(fd, status.st_size) != 0) {
            // The part that was written stays; the error below ends the log all the same.
        }
        failAndClose("append to",
                     fmt::format("only {0} of {1} bytes could be written", written, record.size()));
    }
    if (close(fd) != 0) fail("close", std::strerror(errno));
}

}  // namespace FablewrightEngine
