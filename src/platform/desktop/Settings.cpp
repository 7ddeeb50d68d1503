/*
 * Reads JSON objects from the data directory, and the platform settings from one of them. Trouble
 * with a file's content is thrown as a JsonError, which Load turns into a warning and default
 * settings.
 */
#include "platform/desktop/Settings.h"

#include "engine/App.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <fstream>

namespace Desktop {
namespace {

/// Far more than any real one holds. Only this much is read, so that a huge file, or one that never ends, costs no
/// more than that.
constexpr std::streamsize kLargestFile = 1 << 20;

}

Json ReadDataFile(const std::string& name) {
    const std::filesystem::path path = App::DataDirectory() / name;
    std::error_code ignored;
    // A missing file is no error: the empty object makes each setting fall back to its default. A
    // path that cannot be checked counts as missing, since this form of exists reports false
    // instead of throwing.
    if (App::DataDirectory().empty() || !std::filesystem::exists(path, ignored)) {
        return Json::Object();
    }
    // One byte more than the limit is asked for, to tell a full file from one too large: 1048576
    // bytes pass, 1048577 do not.
    std::string text(kLargestFile + 1, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(text.data(), kLargestFile + 1);
    // Cut down to what was really read, or the text would end in null characters.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (std::ssize(text) > kLargestFile) {
        throw JsonError(
            fmt::format("{}: it is larger than {} KiB, far more than it can hold", name, kLargestFile >> 10));
    }
    Json json = Json::Parse(text, name);
    // Valid JSON of another kind, such as an array, is refused as well.
    if (!json.IsObject()) {
        json.Fail("expected an object");
    }
    return json;
}

Settings Settings::Load() {
    try {
        const Json json = ReadDataFile("platform.json");
        // Its member defaults stand in for any key that the file leaves out.
        const Settings usual;
        return {
            .adFill = json.Get("ad_fill", usual.adFill),
            .mediationFill = json.Get("mediation_fill", usual.mediationFill),
            .adShowFails = json.Get("ad_show_fails", usual.adShowFails),
            .consentRequired = json.Get("consent_required", usual.consentRequired),
            .mediaSource = json.Get("media_source", usual.mediaSource),
            .fetchFails = json.Get("fetch_fails", usual.fetchFails),
            .reviewFails = json.Get("review_fails", usual.reviewFails),
        };
    } catch (const JsonError& error) {
        Log::Warning("{}; the defaults apply", error.what());
        // One bad file resets all the settings, not just the part that could not be read.
        return {};
    }
}

}
