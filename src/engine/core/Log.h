#pragma once

#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The platform log. It goes to standard error unless a sink is set.
namespace Log {

enum class Level {
    Info,
    Warning,
    Error,
    Exception, ///< caught by code that expected it
    Fault,     ///< an exception that nobody expected: the game goes on, but tests and tools fail
};

using Sink = std::function<void(Level, std::string_view)>;

/// An empty sink brings standard error back.
void SetSink(Sink sink);
void Write(Level level, std::string_view message);
void WriteToStandardError(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& error);
void Fault(const std::exception& error);

}

/// Runs game code on the engine's behalf: an exception is logged as a fault and the frame goes on.
/// Only a broken asset goes through to the host, since no game can be played without it.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Fault(error);
    }
}
