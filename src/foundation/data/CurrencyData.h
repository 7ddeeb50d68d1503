#pragma once

#include "foundation/data/BaseData.h"

/// The coin balance. Owned by the `DataManager`.
class CurrencyData final : public BaseData<CurrencyData> {
public:
    static CurrencyData FromJson(const Json& record);

    int Coin() const { return _coin; }

    /// Changes and stores the balance, then raises `OnUpdateCoin`: at once, or after `delayInvokeEventTime` seconds
    /// of game time with the balance of that moment. False, and nothing changes, when the balance would be negative;
    /// it stops at the largest int rather than wrap.
    bool UpdateCoin(int valueChange, float delayInvokeEventTime = 0);

private:
    void Load() override;
    Json ToJson() const override;

    int _coin = 0;
};
