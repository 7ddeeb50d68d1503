#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

class Label;

/// Shows the coin balance, and counts to each new one on real time.
class CoinBoard final : public Component {
public:
    struct Setup {
        Ref<Label> coinTxt;
    };
    explicit CoinBoard(const Setup& setup) : _coinTxt(setup.coinTxt) {}

private:
    static std::string GetCoinText(int coin);

    void OnEnable() override;
    void UpdateCurrency(int startVal, int endVal);

    Ref<Label> _coinTxt;
    Tween _tweener;
};
