// Appends the debug log's records to a file named after the UTC start time.
#include "FablewrightEngine/Services/FileDebugService.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <fmt/format.h>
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
    auto fail = [this](const char* step) {
        int error = errno;
        throw IoError(fmt::format("Cannot {0} the debug log {1}: {2}", step, path.string(),
                                  std::strerror(error)));
    };
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail("open");
    std::size_t done = 0;
    while (done < record.size()) {
        ssize_t n = write(fd, record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = errno;
            close(fd);
            errno = n == 0 ? ENOSPC : error;
            fail("append to");
        }
        done += static_cast<std::size_t>(n);
    }
    if (close(fd) != 0) fail("close");
}

}  // namespace FablewrightEngine
