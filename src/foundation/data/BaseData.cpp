#include "foundation/data/BaseData.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

StoredRecord::StoredRecord(const std::string& typeName)
    : _key("CustomData_" + typeName.substr(typeName.rfind('.') + 1)) {}

void StoredRecord::TryLoadData() {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Exception(error);
        const SaveStore::Batch replacement;
        BackUpStored();
        Save();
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

void StoredRecord::BackUpStored() const {
    const std::optional<std::string> text = SaveStore::GetRaw(_key);
    if (!text) {
        return;
    }
    std::string backup = _key + "_backup";
    for (int number = 2; SaveStore::Has(backup); ++number) {
        backup = fmt::format("{}_backup{}", _key, number);
    }
    SaveStore::SetRaw(backup, *text);
}
