// The errors the engine throws when an operation cannot be carried out.
#pragma once

#include <stdexcept>
#include <string>

namespace FablewrightEngine {

// Base of every error the engine raises on purpose, so callers can tell them from bugs.
struct EngineError : std::runtime_error {
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// A lookup by id or key found nothing.
struct KeyNotFoundError : EngineError {
    explicit KeyNotFoundError(const std::string& message) : EngineError(message) {}
};

// The operation does not fit the current state of the object.
struct InvalidOperationError : EngineError {
    explicit InvalidOperationError(const std::string& message) : EngineError(message) {}
};

// A text does not have the form that was expected, such as a number.
struct FormatError : EngineError {
    explicit FormatError(const std::string& message) : EngineError(message) {}
};

// A value lies outside the range the operation accepts.
struct ArgumentOutOfRangeError : EngineError {
    explicit ArgumentOutOfRangeError(const std::string& message) : EngineError(message) {}
};

// Stored or loaded data is damaged or inconsistent.
struct DataError : EngineError {
    explicit DataError(const std::string& message) : EngineError(message) {}
};

// Reading or writing a file failed.
struct IoError : EngineError {
    explicit IoError(const std::string& message) : EngineError(message) {}
};

}  // namespace FablewrightEngine
