#include "foundation/data/CurrencyData.h"

#include "engine/tween/Tween.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"

CurrencyData CurrencyData::FromJson(const Json& record) {
    CurrencyData data;
    data._coin = record["_coin"].As<int>();
    return data;
}

bool CurrencyData::UpdateCoin(int valueChange, float delayInvokeEventTime) {
    const int prev = _coin;
    const std::int64_t sum = std::int64_t{prev} + valueChange;
    if (sum < 0 || !std::in_range<std::int32_t>(sum)) {
        return false;
    }
    _coin = static_cast<int>(sum);
    Save();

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
