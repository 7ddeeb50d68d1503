/*
 * Appends each event as a line of JSON to a file in the data directory, moving a full file aside
 * first. The file is opened anew for each event and flushed.
 */
#include "platform/desktop/EventLog.h"

#include "engine/App.h"
#include "engine/core/Log.h"

#include <fstream>

namespace Desktop {

namespace {

bool Append(const std::filesystem::path& directory, const std::string& line) {
    const std::filesystem::path path = directory / "events.jsonl";
    std::error_code error;
    // A file that does not exist yet sets `error`, which skips the move. The size is checked
    // before writing, so the last line may run past the limit.
    if (const auto size = std::filesystem::file_size(path, error); !error && size >= EventLog::kMaxBytes) {
        std::filesystem::rename(path, directory / "events.old.jsonl", error);
        if (error) {
            // When the full file cannot be moved the event is dropped, so the file does not go on
            // growing.
            return false;
        }
    }
    std::ofstream file(path, std::ios::app);
    file << line << '\n' << std::flush;
    return file.good();
}

}

void EventLog::Record(std::string_view service, std::string_view name, Json::Members params) {
    const std::filesystem::path& directory = App::DataDirectory();
    if (directory.empty()) {
        return;
    }
    const Json event =
        Json::Object({{"service", service}, {"name", name}, {"params", Json::Object(std::move(params))}});
    // The flag is touched only after a failed write, so the one warning is not used up by a
    // success.
    if (!Append(directory, event.Dump()) && !std::exchange(Get<EventLog>()._hasWarned, true)) {
        Log::Warning("Cannot write events.jsonl in {}; events are dropped", directory.string());
    }
}

}
