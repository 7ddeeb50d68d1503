/*
 * Builds the table of remote variables from JSON and checks it against kVariables, the list of
 * known names and the kinds their readers need. ReadEntry checks one entry at a time: known name,
 * known kind, right kind. The constructor then counts the entries for each variable, which can
 * only be done once they are all read. Mistakes in the table so come to light at loading, not at
 * the first reading.
 */
#include "services/remote_config/RemoteVariableInfoSO.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Kind = RemoteVariableInfo::EnumVariable;
using enum RemoteVariableInfo::EnumVariable;

// Ties an enumerator to its text and to the kind its readers ask for.
struct Variable {
    EnumRemoteVarible type;
    std::string_view name;
    /// What its readers need; nothing for a reserved variable.
    std::optional<Kind> kind;
};

// The # operator turns the enumerator's own spelling into the text, so the two cannot drift apart.
#define VARIABLE(name, kind)                                                                                           \
    Variable {                                                                                                         \
        EnumRemoteVarible::name, #name, kind                                                                           \
    }
// A kind here must match the Remote function that reads the variable: level_show_rate goes through
// Remote::Long and so is a LongValue, rating_filter_on_off through Remote::IsOn and so is a
// BooleanValue. A variable that gains its first reader needs its kind set here, or a missing or
// wrongly typed entry passes the checks.
constexpr Variable kVariables[] = {
    VARIABLE(open_ad_on_off, BooleanValue),
    VARIABLE(inter_ad_on_off, BooleanValue),
    VARIABLE(mrec_ad_on_off, BooleanValue),
    VARIABLE(banner_ad_on_off, BooleanValue),
    VARIABLE(native_ad_on_off, BooleanValue),
    VARIABLE(offline_play_on_off, BooleanValue),
    VARIABLE(inter_ad_capping_time, std::nullopt),
    VARIABLE(open_ad_capping_time, LongValue),
    VARIABLE(time_pause_to_show_AOA, LongValue),
    VARIABLE(level_show_rate, LongValue),
    VARIABLE(time_refresh_banner, LongValue),
    VARIABLE(OPEN_AD_UNIT_ID, StringValue),
    VARIABLE(OPEN_AD_UNIT_ID_IOS, std::nullopt),
    VARIABLE(NATIVE_AD_UNIT_ID, StringValue),
    VARIABLE(NATIVE_AD_UNIT_ID_IOS, std::nullopt),
    VARIABLE(MREC_AD_UNIT_ID, StringValue),
    VARIABLE(MREC_AD_UNIT_ID_IOS, std::nullopt),
    VARIABLE(INTER_IMAGE_AD_UNIT_ID, StringValue),
    VARIABLE(INTER_IMAGE_AD_UNIT_ID_IOS, std::nullopt),
    VARIABLE(BANNER_AD_UNIT_ID_COLLAPSIBLE, StringValue),
    VARIABLE(BANNER_AD_UNIT_ID_COLLAPSIBLE_IOS, std::nullopt),
    VARIABLE(BANNER_AD_UNIT_ID_NORMAL, StringValue),
    VARIABLE(BANNER_AD_UNIT_ID_NORMAL_IOS, std::nullopt),
    VARIABLE(NATIVE_AD_UNIT_ID_2, std::nullopt),
    VARIABLE(NATIVE_AD_UNIT_ID_3, std::nullopt),
    VARIABLE(NATIVE_AD_UNIT_ID_IOS_2, std::nullopt),
    VARIABLE(NATIVE_AD_UNIT_ID_IOS_3, std::nullopt),
    VARIABLE(INTER_BACKFILL_AD_UNIT_ID, StringValue),
    VARIABLE(INTER_BACKFILL_AD_UNIT_ID_IOS, std::nullopt),
    VARIABLE(inter_image_ad_on_off, std::nullopt),
    VARIABLE(inter_ad_on_off_user_paid, BooleanValue),
    VARIABLE(inter_ad_capping_time_user_organic, LongValue),
    VARIABLE(inter_ad_capping_time_user_paid, LongValue),
    VARIABLE(rating_filter_on_off, BooleanValue),
    VARIABLE(mrec_banner_on_off, BooleanValue),
    VARIABLE(time_refresh_mrec_banner, LongValue),
    VARIABLE(time_auto_close_mrec_banner, LongValue),
    VARIABLE(banner_native_on_off, BooleanValue),
    VARIABLE(banner_native_size, DoubleValue),
    VARIABLE(banner_native_refresh_time, LongValue),
    VARIABLE(banner_native_time_capping, LongValue),
    VARIABLE(BANNER_NATIVE_AD_UNIT_ID, StringValue),
};
#undef VARIABLE

// The type given to As decides which alternative the RemoteValue holds, and with it the variable's
// kind from then on. The texts compared are the spellings of EnumVariable, case included.
RemoteValue ReadDefault(const Json& entry) {
    const auto kind = entry["kind"].As<std::string>();
    const Json& value = entry["default"];
    if (kind == "BooleanValue") {
        return value.As<bool>();
    }
    if (kind == "DoubleValue") {
        return value.As<double>();
    }
    if (kind == "LongValue") {
        return value.As<std::int64_t>();
    }
    if (kind == "StringValue") {
        return value.As<std::string>();
    }
    // Fail has to leave the function, since no value is returned after it; the lookup in ReadEntry
    // leans on this too.
    entry["kind"].Fail("is not a kind of value");
}

RemoteVariableInfo ReadEntry(const Json& entry) {
    const auto name = entry["name"].As<std::string>();
    const auto* variable = std::ranges::find(kVariables, name, &Variable::name);
    if (variable == std::end(kVariables)) {
        entry.Fail(fmt::format("{} is not a remote variable", name));
    }
    RemoteVariableInfo info(variable->type, ReadDefault(entry));
    // A reserved variable may have an entry of any kind, because nothing reads it. For the others
    // a DoubleValue where a LongValue is needed fails here, before a reader's std::get could
    // throw.
    if (variable->kind && variable->kind != info.TypeVariable()) {
        entry.Fail(fmt::format("{} is of the wrong kind", name));
    }
    return info;
}

}

std::string_view ToString(EnumRemoteVarible variable) {
    // The result is used without a check for the end, which holds as long as every enumerator has
    // a row in kVariables.
    return std::ranges::find(kVariables, variable, &Variable::type)->name;
}

RemoteVariableInfoSO RemoteVariableInfoSO::Load() {
    return RemoteVariableInfoSO(Json::Load("config/remote_variables.json"));
}

RemoteVariableInfoSO::RemoteVariableInfoSO(const Json& table) {
    const Json& entries = table["variables"];
    for (const Json& entry : entries.Items()) {
        _remoteVariableInfos.push_back(ReadEntry(entry));
    }
    for (const Variable& variable : kVariables) {
        const auto count = std::ranges::count(_remoteVariableInfos, variable.type, &RemoteVariableInfo::Type);
        // Two entries for one name fail for any variable, as the map in RemoteConfigControl has
        // room for one. No entry fails for level_show_rate, which has a kind, but passes for
        // inter_ad_capping_time, which is reserved.
        if (count > 1 || (count == 0 && variable.kind)) {
            entries.Fail(fmt::format("{} needs one entry and has {}", variable.name, count));
        }
    }
}
