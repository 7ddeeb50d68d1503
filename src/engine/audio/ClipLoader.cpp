/*
 * One worker takes clips from the front of a queue and produces their samples outside the lock, so
 * callers never wait for a synthesis. The mutex guards both the queue and the clip in hand.
 */
#include "engine/audio/ClipLoader.h"

#include <algorithm>

// The worker is the last member: what it uses is built before it starts and outlives its join.
ClipLoader::ClipLoader() : _worker([this](const std::stop_token& stop) { Work(stop); }) {}

void ClipLoader::Load(std::shared_ptr<const AudioClip> clip) {
    const std::scoped_lock lock(_mutex);
    if (clip != _inHand && std::ranges::find(_queue, clip) == _queue.end()) {
        _queue.push_back(std::move(clip));
        _queued.notify_one();
    }
}

void ClipLoader::LoadNext(std::shared_ptr<const AudioClip> clip) {
    const std::scoped_lock lock(_mutex);
    if (clip != _inHand) {
        std::erase(_queue, clip);
        _queue.push_front(std::move(clip));
        _queued.notify_one();
    }
}

void ClipLoader::Work(const std::stop_token& stop) {
    while (const auto clip = Take(stop)) {
        if (!clip->IsReady()) {
            clip->Samples();
        }
        const std::scoped_lock lock(_mutex);
        _inHand.reset();
    }
}

std::shared_ptr<const AudioClip> ClipLoader::Take(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _queued.wait(lock, stop, [this] { return !_queue.empty(); });
    // Checked even when clips wait, so stopping abandons the queue.
    if (stop.stop_requested()) {
        return nullptr;
    }
    _inHand = std::move(_queue.front());
    _queue.pop_front();
    return _inHand;
}
