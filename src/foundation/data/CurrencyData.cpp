/*
 * Holds the coin balance, stores it on each accepted change and then announces it.
 */
#include "foundation/data/CurrencyData.h"

#include "engine/tween/Tween.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"

#include <algorithm>
#include <limits>

CurrencyData CurrencyData::FromJson(const Json& record) {
    CurrencyData data;
    const Json& coin = record["_coin"];
    data._coin = coin.As<int>();
    if (data._coin < 0) {
        coin.Fail("a balance cannot be negative");
    }
    return data;
}

bool CurrencyData::UpdateCoin(int valueChange, float delayInvokeEventTime) {
    const int prev = _coin;
    // Added in 64 bits, as the sum may not fit an int: 2147483600 plus 100 is 2147483700, which is
    // then capped at 2147483647.
    const std::int64_t sum = std::int64_t{prev} + valueChange;
    if (sum < 0) {
        return false;
    }
    _coin = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    Save();

    // `prev` is copied now, but `_coin` is read when the signal is raised. If a delayed change
    // from 100 to 150 is followed by one to 120, the late signal reports 100 and 120.
    const auto announce = [this, prev] { Global::EventManager::OnUpdateCoin(prev, _coin); };
    if (delayInvokeEventTime > 0) {
        Tween::After(DataManager::Instance, delayInvokeEventTime, announce);
    } else {
        announce();
    }
    return true;
}

void CurrencyData::Load() {
    _coin = GetData()._coin;
}

Json CurrencyData::ToJson() const {
    return Json::Object({{"_coin", _coin}});
}
