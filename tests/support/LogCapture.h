#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

/// Collects the log while it lives. A fault that the test did not take fails the test.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](Log::Level level, std::string_view message) {
            (level == Log::Level::Fault ? _faults : _lines).emplace_back(message);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    ~LogCapture() {
        Log::SetSink({});
        if (!_faults.empty()) {
            ADD_FAILURE() << _faults.size() << " faults, the first: " << _faults.front();
        }
    }

    /// How many lines, faults apart, contain `text`.
    long Count(std::string_view text) const {
        return std::ranges::count_if(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

private:
    std::vector<std::string> _lines, _faults;
};
