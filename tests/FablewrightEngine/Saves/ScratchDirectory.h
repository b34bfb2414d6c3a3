// A fresh, empty working directory for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace FablewrightEngine::Testing {

// Each instance creates a new directory under the system temporary directory and makes it the
// working directory, so relative file names in a test land there; the destructor returns to the
// former working directory and removes the scratch one with its contents. Copying is deleted.
class ScratchDirectory {
public:
    ScratchDirectory() : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fw-saves-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place and creates the directory; no test can run without
        // it, so failure aborts.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~ScratchDirectory()
    {
        // Leaves the directory before removing it, and ignores removal errors so the destructor
        // never throws.
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    static void WriteFile(const std::string& name, std::string_view bytes)
    {
        // Truncates, so an empty view leaves an empty file.
        std::ofstream(name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadFile(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        // Reads the whole file as raw bytes; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the directory, sorted.
    static std::set<std::string> Names()
    {
        std::set<std::string> names;
        // Lists only the working directory itself, dot-files included, not what subdirectories
        // hold.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

}  // namespace FablewrightEngine::Testing
