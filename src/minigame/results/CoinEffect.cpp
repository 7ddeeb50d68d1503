/*
 * Keeps a pool of coin entities and plays them as a staggered burst from one point to another. An
 * inactive coin counts as free, so each sequence returns its coin by deactivating it, and the pool
 * grows only when a burst overlaps an earlier one.
 */
#include "minigame/results/CoinEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SoundManager.h"

namespace MiniGame {
namespace {

constexpr float kScatter = 0.35f;
constexpr float kPopTime = 0.3f, kPopStagger = 0.02f;
constexpr float kFlightTime = 0.4f, kFlightStagger = 0.07f;
constexpr float kChinkAfter = 0.5f;

}

void CoinEffect::OnCreate() {
    for (int i = 0; i < _setup.coinSpawn; ++i) {
        AddCoin();
    }
}

Entity& CoinEffect::AddCoin() {
    return *_coinList.emplace_back(Instantiate(_setup.coinPrefab, GetEntity()));
}

Entity& CoinEffect::TakeCoin() {
    const auto idle = std::ranges::find_if(_coinList, [](Ref<Entity> coin) { return !coin->IsActive(); });
    return idle != _coinList.end() ? **idle : AddCoin();
}

void CoinEffect::AnimCoins(Vec3 positionStart, Vec3 positionEnd) {
    SoundManager::PlayAudio(SoundType::SFX_Coin_Claim);
    for (int i = 0; i < _setup.coinSpawn; ++i) {
        const Ref<Entity> coin = TakeCoin();
        const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
        // Must come before the next `TakeCoin`, which would otherwise hand out the same coin
        // again.
        coin->SetActive(true);
        coin->SetPosition({Vec2{positionStart} + scatter * _setup.scatterUnit, 0});
        coin->SetLocalScale(0);
        // Both delays grow with the index, so the coins string out. Of 15, the first lands after
        // 0.3 + 0.4 = 0.7 s and the last after 0.28 + 0.3 + 0.98 + 0.4 = 1.96 s.
        Tween::Sequence(coin)
            .Append(Tween::Scale(coin, 1, kPopTime).SetDelay(kPopStagger * static_cast<float>(i)))
            .Append(Tween::Move(coin, positionEnd, kFlightTime).SetDelay(kFlightStagger * static_cast<float>(i)))
            .AppendCall([coin] { coin->SetActive(false); });
    }
    Tween::After(this, kChinkAfter, [] { SoundManager::PlayAudio(SoundType::SFX_Coin); });
}

}
