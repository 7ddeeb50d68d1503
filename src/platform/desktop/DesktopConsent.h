/*
 * Declares the desktop consent module, which holds in memory only the open form and the completion
 * that waits for its answer; the status is kept outside the object.
 */
#pragma once

#include "engine/core/System.h"
#include "platform/ConsentService.h"
#include "platform/desktop/Looks.h"

/// Either answer settles the question: one who declines gets ads that are not personalised.
class DesktopConsent final : public System, public ConsentService {
public:
    void Update(const Request& request, Completion done) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override;

    void ShowConsentFormIfRequired(Completion done) override;
    void ShowPrivacyOptionsForm(Completion done) override;
    void Reset() override;

private:
    void ShowForm(Desktop::ConsentForm form, const Completion& done);
    void OnAnswer(bool accepted);

    // Set while a form is up, which is how `ShowForm` knows to refuse another.
    Ref<Entity> _form;
    Completion _onAnswered;
};
