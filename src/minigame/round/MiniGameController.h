#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace MiniGame {

class PlayerBase;

enum class LoseReason { TimeOut, Fail };

/// The base of every game's controller. One instance runs one round: it keeps the clock, starts the round once, ends
/// it once as won or lost, and pauses it while anyone asks. It sits on the root of the game's template, so destroying
/// its entity removes the whole round. Times are seconds of game time.
class MiniGameController : public Component {
public:
    /// Between the end of a round and its result panel, unless a game says otherwise.
    static constexpr float kResultDelay = 2.5f;

    struct Setup {
        /// The human.
        Ref<PlayerBase> player;
        std::vector<Ref<PlayerBase>> playersAlive;
        float gameTime = 60;
        /// Without it the clock never runs, and neither `OnUpdate` nor `Timeup` is called.
        bool limitTime = true;
        /// Announces the time left once a second, and not every frame.
        bool updateTimePerSecond = true;
        bool autoStart = false;
    };

    Ref<PlayerBase> Player() const { return _player; }
    const std::vector<Ref<PlayerBase>>& PlayersAlive() const { return _playersAlive; }
    bool IsGameStart() const { return _isGameStart; }
    /// Won or lost, and not revived since.
    bool IsGameOver() const { return _isGameOver; }
    bool IsGameWon() const { return _isGameOver && _isGameWon; }
    bool GamePaused() const { return _gamePaused; }
    /// Whether what befalls a character makes a sound: once the round is over, only the human is heard.
    bool IsAudible(const PlayerBase& character) const;
    /// For games in which play can begin without `StartGame`.
    virtual bool HasPlayBegun() const { return _isGameStart; }

    /// Of each of these three, and between the last two, the first call wins.
    void StartGame();
    void GameWin();
    void GameLose(LoseReason reason, float delayShowLose = kResultDelay);
    /// Reopens a round that is over. The clock goes on from where it stood.
    virtual void RevivePlayer();

    /// Reports an unfinished round as quit, once. Destruction does it too, but the report names the current game,
    /// so whoever selects another game calls this first.
    void ReportQuit();

protected:
    /// The seconds that the revive countdown starts from.
    static constexpr int kReviveCountdown = 3;

    explicit MiniGameController(Setup setup);

    // Overrides of these four call the base.
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override {}
    void OnDestroy() override;

    virtual void PauseGame();
    virtual void UnpauseGame();
    /// The game's rules: each frame while the clock runs and time remains.
    virtual void OnUpdate() = 0;
    /// Blocks touches until the win panel opens.
    virtual void OnGameWin();
    /// Each frame while the clock runs and no time remains. Loses the round.
    virtual void Timeup();
    /// Blocks touches until the lose panel opens.
    virtual void OnGameLose(float delayShowLose);
    /// After `OnGameWin` or `OnGameLose`. Raises the event of the same name.
    virtual void OnGameOver();
    /// Shows the revive countdown.
    virtual void OnRevivePlayer();

    void ResetTime();
    /// The round stays paused while it shows.
    static void ShowReviveCountdown(Action onClose = {});

    Ref<PlayerBase> _player;
    std::vector<Ref<PlayerBase>> _playersAlive;
    /// The time left.
    float _gameTime;
    bool _limitTime;
    bool _updateTimePerSecond;
    /// The whole second last announced.
    int _roundTime = 0;
    bool _isGameStart = false;

private:
    void OnFrame() final;
    void AnnounceTime();
    void OnGamePause(Ref<const Object> sender, bool isPause);
    template <class Panel>
    void ShowResult(float delay);

    float _defaultGameTime = 0;
    bool _autoStart;
    bool _isGameOver = false;
    bool _isGameWon = false;
    bool _gamePaused = false;
    bool _quitReported = false;
    std::vector<Ref<const Object>> _pauseSenders;
};

}
