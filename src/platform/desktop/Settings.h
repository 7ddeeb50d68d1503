#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Desktop {

/// A JSON object in the data directory; an empty one when there is no such file. Throws `JsonError`, also for a file
/// far larger than a real one.
Json ReadDataFile(const std::string& name);

/// How the stand-ins behave: platform.json.
struct Settings {
    /// A malformed file is named in the log, and the defaults apply.
    static Settings Load();

    bool adFill = true;
    /// Of the mediation network alone, so that the back-fill can be seen.
    bool mediationFill = true;
    bool adShowFails = false;
    bool consentRequired = false;
    /// The ad network that the install came from; empty for an organic one.
    std::string mediaSource;
    bool fetchFails = false;
    bool reviewFails = false;
};

}
