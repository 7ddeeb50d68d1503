#pragma once

#include <algorithm>
#include <map>
#include <vector>

/// A dictionary whose stored form is two parallel lists.
template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

    /// Fills the lists from the dictionary.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Fills the dictionary from the lists, as far as the shorter one goes. A repeated key takes its last value.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};
