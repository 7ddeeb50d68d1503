/*
 * Writes the current balance as soon as the board is enabled, then counts from the old to the new
 * value at each coin update.
 */
#include "foundation/ui/CoinBoard.h"

#include "engine/ui/Label.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"

namespace {

constexpr float kCountSeconds = 1;
constexpr int kThousand = 1000;
constexpr int kShortenedFrom = 1'000'000;

}

std::string CoinBoard::GetCoinText(int coin) {
    // The division drops the remainder: 999999 is shown in full, 1000000 as "1000K" and 1234567 as
    // "1234K".
    return coin < kShortenedFrom ? std::to_string(coin) : std::to_string(coin / kThousand) + "K";
}

void CoinBoard::OnEnable() {
    _coinTxt->SetText(GetCoinText(DataManager::Instance->CurrencyData().Coin()));
    Listen(Global::EventManager::OnUpdateCoin, &CoinBoard::UpdateCurrency);
}

void CoinBoard::UpdateCurrency(int startVal, int endVal) {
    const auto show = [this](double coin) { _coinTxt->SetText(GetCoinText(static_cast<int>(std::lround(coin)))); };
    // Two counts at once would both write to the label, so the earlier one ends first.
    _tweener.Kill();
    // In doubles, which hold every balance exactly.
    _tweener = Tween::Value<double>(this, startVal, endVal, kCountSeconds, show).OnRealTime();
}
