// The program's entry: creates the services, the game and the engine and runs the input loop.
#include <iostream>
namespace WexleyMansion { int ProgramMain(int, char**) { std::cout << "Wexley Mansion is being built.\n"; return 0; } }
