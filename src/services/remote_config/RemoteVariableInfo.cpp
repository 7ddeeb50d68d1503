/*
 * Moves one variable between its default, the save store and the remote service. The default's
 * alternative fixes the kind, and both loading and fetching follow it, so a reading by that kind
 * keeps working whatever is served.
 */
#include "services/remote_config/RemoteVariableInfo.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

RemoteVariableInfo::RemoteVariableInfo(EnumRemoteVarible type, RemoteValue defaultValue)
    : _type(type), _defaultValue(std::move(defaultValue)), _value(_defaultValue) {}

void RemoteVariableInfo::LoadData() {
    // Visiting the default picks the type to load: a default of std::int64_t loads a std::int64_t.
    // The key for level_show_rate is RemoteVariable_level_show_rate.
    std::visit([this]<class T>(const T& fallback) { _value = SaveStore::Get<T>(SaveKey(), fallback); }, _defaultValue);
}

void RemoteVariableInfo::SaveData() const {
    std::visit([this](const auto& value) { SaveStore::Set(SaveKey(), value); }, _value);
}

void RemoteVariableInfo::SetValue(const RemoteValues& source) {
    std::optional<RemoteValue> served;
    std::string_view kind;
    // The switch follows the default's kind, not the served value's; an empty result means the
    // value could not be read as that kind.
    switch (TypeVariable()) {
    case EnumVariable::BooleanValue:
        served = source.GetBoolean(Name());
        kind = "true or false";
        break;
    case EnumVariable::DoubleValue:
        served = source.GetDouble(Name());
        kind = "a number";
        break;
    case EnumVariable::LongValue:
        served = source.GetLong(Name());
        kind = "a whole number of 64 bits";
        break;
    case EnumVariable::StringValue:
        served = source.GetString(Name());
        kind = "a text";
        break;
    }
    if (!served) {
        const std::string kept = std::visit([](const auto& value) { return Json(value).Dump(); }, _value);
        Log::Warning("The remote value {} is not {}: it is refused, and {} stays", Name(), kind, kept);
        // Returning here leaves _value untouched, be it the default, the stored value or an
        // earlier fetch.
        return;
    }
    _value = *std::move(served);
}
