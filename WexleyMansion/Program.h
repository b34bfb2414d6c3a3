// The program's entry: wires the terminal, the debug log, the game and the engine together and
// feeds the engine one input at a time until it stops.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace FablewrightEngine {
class IGameLib;
class Terminal;
}  // namespace FablewrightEngine

namespace WexleyMansion {

class Program {
public:
    Program() = default;

    // Runs the mansion game on the process's own terminal. args leaves out the program name;
    // only the first one is read. Returns the exit status: 0 when the engine stopped in order,
    // 1 when an error ended the program.
    int Main(const std::vector<std::string>& args);

    // The same on any game and terminal; an error that ends the program is described in one
    // line on errors.
    static int Run(FablewrightEngine::IGameLib& game, FablewrightEngine::Terminal& terminal,
                   const std::vector<std::string>& args, std::ostream& errors);
};

}  // namespace WexleyMansion
