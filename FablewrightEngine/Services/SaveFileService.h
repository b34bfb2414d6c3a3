// The save files in the working directory: scrambled whole-file reads and writes, and the list
// of saved games.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FablewrightEngine {

// Only class-level members. A failure to read or write raises IoError whose message is the
// system's reason (such as "Permission denied"), or "Not a regular file" for a name that is no
// file; a file larger than MaxFileSize raises DataError without being read.
class SaveFileService {
public:
    SaveFileService() = default;

    // The scramble key of every save file, a setting of the build.
    static const std::array<uint8_t, 5> xordata;
    // The largest save file that is read, in bytes, a setting of the build; a finished game
    // saves a few tens of kilobytes.
    static const std::size_t MaxFileSize;

    // Byte i XOR-ed with xordata[i mod 5]; doing it twice gives the bytes back.
    static std::string Scramble(std::string_view bytes);

    // The UTF-8 text, scrambled, as the whole file. The bytes go to a temporary file beside it
    // that then replaces the file, so a failed write leaves an earlier save as it was.
    static void SaveData(const std::string& destinationFilename, const std::string& data);
    // The whole file, unscrambled; bytes that are no UTF-8 become U+FFFD.
    static std::string LoadData(const std::string& sourceFilename);

    static bool Exists(const std::string& filename);
    // The names of the regular files in the working directory that end in ".sav", in the order
    // the directory gives them; none when it cannot be read.
    static std::vector<std::string> ListSaveFiles();

    static void WriteAllBytes(const std::string& filename, std::string_view bytes);
    static std::string ReadAllBytes(const std::string& filename);
};

}  // namespace FablewrightEngine
