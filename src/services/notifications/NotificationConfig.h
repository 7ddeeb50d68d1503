#pragma once

#include <span>
#include <string>
#include <vector>

class Json;

struct NotiContent {
    std::string Tittle;
    std::string Des;
};

/// The texts that notifications are drawn from.
class NotificationConfig {
public:
    /// Reads config/notifications.json.
    static NotificationConfig Load();
    /// Throws `JsonError` unless there is at least one text, each with a title and a body.
    explicit NotificationConfig(const Json& table);

    std::span<const NotiContent> NotiContents() const { return _notiContents; }

private:
    std::vector<NotiContent> _notiContents;
};
