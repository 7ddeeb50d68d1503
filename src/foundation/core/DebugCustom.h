#pragma once

/// The game's diagnostic channel. It is silent: what must reach the platform log goes through `Log`.
struct DebugCustom {
    static constexpr bool IsLogBug() { return true; }

    static void Log(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogColor(const auto&...) {}
    static void LogColorJson(const auto&...) {}
    static void LogJson(const auto&...) {}
    static void LogErrorJson(const auto&...) {}
};
