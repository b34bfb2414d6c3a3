// Fuzz target: one text with markup rendered onto a terminal of any size. The first line gives
// the width and the height and, with a third word "paging", makes input and output a terminal
// so that long texts pause; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FW = FablewrightEngine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t headerEnd = input.find('\n');
    const std::string_view header = input.substr(0, headerEnd);
    const std::string_view text =
        headerEnd == std::string_view::npos ? std::string_view() : input.substr(headerEnd + 1);

    FW::InMemoryTerminal terminal;
    const std::vector<std::string> words = FW::StringExtensions::Split(header, U' ');
    if (words.size() > 0) terminal.Dimensions.Width = FW::StringExtensions::TryParseInt32(words[0]).value_or(80);
    if (words.size() > 1) terminal.Dimensions.Height = FW::StringExtensions::TryParseInt32(words[1]).value_or(24);
    const bool paging = words.size() > 2 && words[2] == "paging";
    terminal.IsInputTerminal = paging;
    terminal.IsOutputTerminal = paging;
    // A few key presses for the pauses; after them the input has ended.
    for (int i = 0; i < 3; ++i) terminal.Input.emplace_back(" ");

    FW::StdInOutScreenService screen(terminal);
    screen.WriteLine(std::string(text));
    return 0;
}
