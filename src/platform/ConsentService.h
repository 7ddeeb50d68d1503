#pragma once

#include "platform/Completion.h"

#include <string>
#include <vector>

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The ad-consent module. It owns its forms, which take touches above everything of the game, and remembers the
/// player's answer across launches.
class ConsentService {
public:
    struct Request {
        bool underAgeOfConsent = false;
        bool debugGeography = false;
        std::vector<std::string> testDeviceIds;
    };

    virtual ~ConsentService() = default;

    /// Finds out what this player must be asked. Until it has ended, the readings are those of the last launch.
    virtual void Update(const Request& request, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
    /// Consent was obtained, or is not required.
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;

    /// Both end when the player has answered, or without a form when there is none to show.
    virtual void ShowConsentFormIfRequired(Completion done) = 0;
    virtual void ShowPrivacyOptionsForm(Completion done) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;
};
