/*
 * Keeps the player's consent status in the preferences and answers every reading from there.
 * `Update` settles whether consent is required, an answered form makes it obtained, and `Reset`
 * returns it to unknown. One form can be up at a time: `ShowForm` builds it and keeps the
 * completion, and `OnAnswer` takes both away again.
 */
#include "platform/desktop/DesktopConsent.h"

#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

namespace {

constexpr std::string_view kStatusKey = "DesktopConsent_Status";

void Store(ConsentStatus status) {
    // The enumerator's number is what gets saved, so reordering `ConsentStatus` would change the
    // meaning of statuses already stored.
    Preferences::SetInt(kStatusKey, static_cast<int>(status));
}

}

void DesktopConsent::Update(const Request& request, Completion done) {
    const bool isRequired = Host::Get().GetSettings().consentRequired || request.debugGeography;
    AnswerLater(*this, [this, isRequired, done] {
        if (!isRequired) {
            // This replaces even `Obtained`: if a later update finds consent required, the player
            // is asked again.
            Store(ConsentStatus::NotRequired);
        } else if (Status() != ConsentStatus::Obtained) {
            // An answer already given survives the update; `Unknown` and `NotRequired` both turn
            // into `Required`.
            Store(ConsentStatus::Required);
        }
        done(std::nullopt);
    });
}

ConsentStatus DesktopConsent::Status() const {
    return static_cast<ConsentStatus>(Preferences::GetInt(kStatusKey));
}

bool DesktopConsent::CanRequestAds() const {
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

bool DesktopConsent::IsPrivacyOptionsRequired() const {
    return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
}

void DesktopConsent::ShowConsentFormIfRequired(Completion done) {
    if (Status() == ConsentStatus::Required) {
        ShowForm(ConsentForm::Consent, done);
    } else {
        AnswerLater(*this, [done] { done(std::nullopt); });
    }
}

void DesktopConsent::ShowPrivacyOptionsForm(Completion done) {
    if (IsPrivacyOptionsRequired()) {
        ShowForm(ConsentForm::PrivacyOptions, done);
    } else {
        AnswerLater(*this, [done] { done("The privacy options form is not required."); });
    }
}

void DesktopConsent::Reset() {
    Store(ConsentStatus::Unknown);
}

void DesktopConsent::ShowForm(ConsentForm form, const Completion& done) {
    // A second request ends in an error of its own, and the open form keeps its completion.
    if (_form) {
        AnswerLater(*this, [done] { done("A form is already showing."); });
        return;
    }
    const auto build = [&](Entity& root) {
        RectTransform::Of(root);
        const ConsentCard card = Host::Get().GetLooks().consentForm(root, form);
        card.accept->onClick.Subscribe(this, [this] { OnAnswer(true); });
        card.decline->onClick.Subscribe(this, [this] { OnAnswer(false); });
    };
    _form = Instantiate(build, Host::Get().Screen(Host::Layer::Forms));
    _onAnswered = done;
}

void DesktopConsent::OnAnswer(bool accepted) {
    _form->SetActive(false);
    std::exchange(_form, nullptr)->Destroy();
    // Accepting and declining store the same status; the choice itself goes only into the event
    // log.
    Store(ConsentStatus::Obtained);
    EventLog::Record("consent", "answer", {{"personalised_ads", accepted}});
    // `_form` and `_onAnswered` are both emptied before the completion runs, so it may ask for
    // another form at once without being refused or losing the new completion.
    std::exchange(_onAnswered, {})(std::nullopt);
}
