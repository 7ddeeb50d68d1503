#pragma once

#include "platform/RemoteValues.h"
#include "services/remote_config/EnumRemoteVarible.h"

/// One remote variable. Its value is always of the kind of its default.
class RemoteVariableInfo {
public:
    /// In the order of `RemoteValue`'s alternatives.
    enum class EnumVariable { BooleanValue, DoubleValue, LongValue, StringValue };

    RemoteVariableInfo(EnumRemoteVarible type, RemoteValue defaultValue);

    std::string Name() const { return std::string(ToString(_type)); }
    EnumRemoteVarible Type() const { return _type; }
    EnumVariable TypeVariable() const { return static_cast<EnumVariable>(_defaultValue.index()); }
    const RemoteValue& DefaultValue() const { return _defaultValue; }
    const RemoteValue& GetValue() const { return _value; }

    /// Takes the stored value, or the default when there is none.
    void LoadData();
    void SaveData() const;
    /// Takes the value that `source` has under this name. One that is not of this variable's kind is refused with a
    /// line in the log, and the value stays as it was.
    void SetValue(const RemoteValues& source);

private:
    std::string SaveKey() const { return "RemoteVariable_" + Name(); }

    EnumRemoteVarible _type;
    RemoteValue _defaultValue, _value;
};
