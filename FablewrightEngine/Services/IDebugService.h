// The debug log as the engine sees it: shown texts, acted-on inputs and errors.
#pragma once

#include <exception>
#include <string>

namespace FablewrightEngine {

class IDebugService {
public:
    virtual ~IDebugService() = default;

    virtual void OnWriteLine(const std::string& str) = 0;
    virtual void OnParseCommand(const std::string& str) = 0;
    virtual void OnException(const std::exception& x) = 0;
};

}  // namespace FablewrightEngine
