#pragma once

#include "engine/App.h"
#include "engine/core/Json.h"

#include <fstream>

/// The stand-ins' files in the running app's data directory.
namespace DataFiles {

inline void Write(const std::string& name, std::string_view text) {
    std::ofstream(App::DataDirectory() / name) << text;
}

/// The parameters of each event of that name in events.jsonl.
inline std::vector<Json> Events(std::string_view name) {
    std::vector<Json> found;
    std::ifstream file(App::DataDirectory() / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::Parse(line);
        if (event["name"].As<std::string>() == name) {
            found.push_back(event["params"]);
        }
    }
    return found;
}

}
