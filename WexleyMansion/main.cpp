// The process entry point; all the work is in Program.
#include <string>
#include <vector>

#include "WexleyMansion/Program.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return WexleyMansion::Program().Main(args);
}
