#pragma once

#include "engine/core/Json.h"
#include "engine/core/TypeName.h"

#include <string>

/// The half of `BaseData` that is the same for every record type.
class StoredRecord {
public:
    virtual ~StoredRecord() = default;

    const std::string& Key() const { return _key; }

    /// Loads the record. On failure it logs the error and stores the current values; the stored text that failed is
    /// first kept under `Key()` + "_backup" (then "_backup2" and so on).
    virtual void TryLoadData();
    void Save() const;

protected:
    explicit StoredRecord(const std::string& typeName);

    /// Throws when the record is absent or malformed, or holds values that cannot be true.
    virtual void Load() = 0;
    virtual Json ToJson() const = 0;
    /// Throws when the record is absent or malformed.
    Json ReadStored() const;

private:
    std::string _key;
};

/// A record `T` that is kept in the save store by its fields. `T` has a static `FromJson`, the inverse of `ToJson`.
template <class T>
class BaseData : public StoredRecord {
protected:
    BaseData() : StoredRecord(TypeName(typeid(T))) {}

    /// Throws when the record is absent or unreadable; `FromJson` throws as well for values that cannot be true.
    T GetData() const { return T::FromJson(ReadStored()); }
};
