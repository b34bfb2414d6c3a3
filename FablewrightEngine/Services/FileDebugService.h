// The debug log: a transcript of one run's inputs, shown texts and errors, appended to a file.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "FablewrightEngine/Services/IDebugService.h"

namespace FablewrightEngine {

// Every record is appended by itself (open, one write, close), so the file is complete up to
// the last record however the program ends. A file of the same name from an earlier run is
// extended, but never through a symbolic or hard link, and only if it is a plain file. A record
// that cannot be appended whole raises IoError and leaves the file as it was.
class FileDebugService final : public IDebugService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Named after the current UTC time, in the working directory.
    FileDebugService();
    // The clock gives the start time; the file lies in directory (empty: the working directory).
    explicit FileDebugService(const Clock& clock, std::filesystem::path directory = {});

    void OnWriteLine(const std::string& str) override;
    void OnParseCommand(const std::string& str) override;
    void OnException(const std::exception& x) override;

    // "GameDebug_yyyy-MM-dd_HH-mm-ss.log", without a directory.
    const std::string& LogName() const;

private:
    void Append(std::string_view record);

    std::string logName;
    std::filesystem::path path;
};

}  // namespace FablewrightEngine
