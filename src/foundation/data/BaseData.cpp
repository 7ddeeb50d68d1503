/*
 * Loads and stores a record as JSON under a key made from its type name, and falls back to the
 * current values when loading throws.
 */
#include "foundation/data/BaseData.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

// Keeps what follows the last dot: "Data.CurrencyData" gives "CustomData_CurrencyData". Without a
// dot, `npos` + 1 wraps to 0 and the whole name stays.
StoredRecord::StoredRecord(const std::string& typeName)
    : _key("CustomData_" + typeName.substr(typeName.rfind('.') + 1)) {}

void StoredRecord::TryLoadData() {
    try {
        Load();
    } catch (const std::exception& error) {
        const SaveStore::Batch replacement;
        // Has to precede `Save`, which writes to the same key.
        const std::optional<std::string> aside = SaveStore::KeepAside(_key);
        Save();
        if (aside) {
            Log::Write(Log::Level::Exception,
                       fmt::format("{}: it was kept as {}, and the defaults take its place", error.what(), *aside));
        } else {
            Log::Exception(error);
        }
    }
}

void StoredRecord::Save() const {
    SaveStore::Set(_key, ToJson());
}

Json StoredRecord::ReadStored() const {
    const std::optional<std::string> text = SaveStore::GetRaw(_key);
    if (!text) {
        throw std::runtime_error("Data key " + _key + " not found!!!");
    }
    return Json::Parse(*text, _key);
}
