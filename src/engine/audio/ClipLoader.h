#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <thread>

/// Produces the samples of clips on a background thread. Destroying it waits only for the clip in hand.
class ClipLoader {
public:
    ClipLoader();

    /// Both do nothing for a clip that is being produced or already waits, but for moving it ahead.
    void Load(std::shared_ptr<const AudioClip> clip);
    /// Ahead of everything that waits: something wants to play it now.
    void LoadNext(std::shared_ptr<const AudioClip> clip);

private:
    void Work(const std::stop_token& stop);
    /// Empty once stopped.
    std::shared_ptr<const AudioClip> Take(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::deque<std::shared_ptr<const AudioClip>> _queue;
    std::shared_ptr<const AudioClip> _inHand;
    std::jthread _worker;
};
