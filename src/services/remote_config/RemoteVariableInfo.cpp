#include "services/remote_config/RemoteVariableInfo.h"

#include "engine/storage/SaveStore.h"

RemoteVariableInfo::RemoteVariableInfo(EnumRemoteVarible type, RemoteValue defaultValue)
    : _type(type), _defaultValue(std::move(defaultValue)), _value(_defaultValue) {}

void RemoteVariableInfo::LoadData() {
    std::visit([this]<class T>(const T& fallback) { _value = SaveStore::Get<T>(SaveKey(), fallback); }, _defaultValue);
}

void RemoteVariableInfo::SaveData() const {
    std::visit([this](const auto& value) { SaveStore::Set(SaveKey(), value); }, _value);
}

void RemoteVariableInfo::SetValue(const RemoteValues& source) {
    switch (TypeVariable()) {
    case EnumVariable::BooleanValue: _value = source.GetBoolean(Name()); break;
    case EnumVariable::DoubleValue: _value = source.GetDouble(Name()); break;
    case EnumVariable::LongValue: _value = source.GetLong(Name()); break;
    case EnumVariable::StringValue: _value = source.GetString(Name()); break;
    }
}
