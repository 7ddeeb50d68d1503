#include "platform/desktop/Settings.h"

#include "engine/App.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace Desktop {

Json ReadDataFile(const std::string& name) {
    const std::filesystem::path path = App::DataDirectory() / name;
    std::error_code ignored;
    if (App::DataDirectory().empty() || !std::filesystem::exists(path, ignored)) {
        return Json::Object();
    }
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    Json json = Json::Parse(text.str(), name);
    if (!json.IsObject()) {
        json.Fail("expected an object");
    }
    return json;
}

Settings Settings::Load() {
    try {
        const Json json = ReadDataFile("platform.json");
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
        return {};
    }
}

}
