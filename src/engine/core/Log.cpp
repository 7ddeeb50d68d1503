/*
 * The level helpers all end in `Write`, which picks the sink or standard error anew for each
 * message.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Write(Level level, std::string_view message) {
    if (currentSink) {
        currentSink(level, message);
    } else {
        WriteToStandardError(level, message);
    }
}

void WriteToStandardError(Level level, std::string_view message) {
    // Indexed by `Level`, so the order must follow the enum: `Fault` is 4 and prints "fault". A
    // level without a name makes `at` throw.
    constexpr std::array kNames{"info", "warning", "error", "exception", "fault"};
    std::fputs(fmt::format("{}: {}\n", kNames.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
}

void Exception(const std::exception& error) {
    Write(Level::Exception, error.what());
}

void Fault(const std::exception& error) {
    Write(Level::Fault, error.what());
}

}
