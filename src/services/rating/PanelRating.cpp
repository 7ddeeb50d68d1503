/*
 * Runs the rating panel from the star choice to the store review or the feedback step. Choosing a
 * star starts a routine that lights the stars and then enables the rate button; rating with the
 * top star requests the review, and a lower one swaps step 1 for step 2. Two stored flags record
 * that the player was asked and that the matter is settled, and the banner state saved by Show is
 * given back by Hide.
 */
#include "services/rating/PanelRating.h"

#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/rating/InAppReview.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace {

constexpr std::string_view kIsRatedKey = "PanelRating_IsRated";
constexpr std::string_view kIsCallShowRateKey = "PanelRating_IsCallShowRate";

constexpr float kTimePerStar = 0.1f;
constexpr float kHideDelay = 0.5f;

}

bool PanelRating::IsRated() {
    return SaveStore::Get(kIsRatedKey, false);
}

bool PanelRating::IsCallShowRate() {
    return SaveStore::Get(kIsCallShowRateKey, false);
}

void PanelRating::OnCreate() {
    int star = 0;
    for (const Ref<Button>& button : _setup.btnArray) {
        // Captured by value, so each button keeps its own zero-based index.
        button->onClick.Subscribe(this, [this, star] { OnChooseStar(star); });
        ++star;
    }
    _setup.btnRate->onClick.Subscribe(this, &PanelRating::RateAndRemember);
    // Later stores nothing, so the panel may come back, whereas the three buttons below settle the
    // matter for good.
    _setup.btnLater->onClick.Subscribe(this, &PanelRating::Hide);
    for (const Ref<Button>& button : {_setup.btnNever, _setup.btnNoThanks, _setup.btnGiveFeedback}) {
        button->onClick.Subscribe(this, &PanelRating::Decline);
    }
}

void PanelRating::Show() {
    if (IsRated()) {
        return;
    }
    const SaveStore::Batch asked;
    SaveStore::Set(kIsCallShowRateKey, true);
    // Counts this finished game and decides whether the panel is due; if not, the asked flag is
    // still stored.
    if (!RatingPrompts::CountFinishedGame()) {
        return;
    }
    GetEntity().SetActive(true);
    ClearStars();
    _setup.btnRate->SetInteractable(false);
    _setup.step1->SetActive(true);
    _setup.step2->SetActive(false);
    _statusAds = RatingPrompts::MakeRoomAmongBanners();
}

bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    // Below the configured level the second test is not run, so the asked flag is not stored
    // either.
    return level >= Remote::Long(EnumRemoteVarible::level_show_rate) && ShowIfSatisfiedCondition(isShowImmediate);
}

// True means that the player has not rated yet, not that the panel is open: Show may still hold
// back because of its count.
bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    // With the count that showing adds to.
    const SaveStore::Batch asked;
    SaveStore::Set(kIsCallShowRateKey, true);
    if (IsRated()) {
        return false;
    }
    if (isShowImmediate) {
        Show();
    }
    return true;
}

void PanelRating::Hide() {
    RatingPrompts::RestoreBanners(_statusAds);
    GetEntity().SetActive(false);
}

void PanelRating::OnChooseStar(int star) {
    _rateCount = std::clamp(star, 0, RatingPrompts::kTopStar);
    _filling.Stop(); // A choice that was taken back must not light stars or start the review.
    _filling = StartRoutine(IE_FillStars(_rateCount));
}

Routine PanelRating::IE_FillStars(int star) {
    ClearStars();
    // The index is inclusive: star 2 lights three stars in about 0.3 seconds, and then the rate
    // button wakes up.
    for (int i = 0; i <= star; ++i) {
        _setup.btnArray[static_cast<std::size_t>(i)]->GetEntity().Get<Image>().SetSprite(_setup.goldStar);
        co_await Seconds(kTimePerStar);
    }
    _setup.btnRate->SetInteractable(true);
    if (_setup.isForceRateWhenSelect5Star && star == RatingPrompts::kTopStar) {
        RateAndRemember();
    }
}

void PanelRating::RateForUs(int rateCount) {
    StartRoutine(IE_Rate(rateCount));
}

Routine PanelRating::IE_Rate(int rateCount) {
    // The panel stays open on the feedback step until one of its buttons closes it.
    if (rateCount < RatingPrompts::kTopStar) {
        _setup.step1->SetActive(false);
        _setup.step2->SetActive(true);
        co_return;
    }
    InAppReview::Instance->StartRequestReview();
    // Grows with the index: a rateCount of 4 would wait 0.5 + 0.1 * 4 = 0.9 seconds before the
    // panel hides.
    co_await Seconds(kHideDelay + kTimePerStar * static_cast<float>(rateCount));
    Hide();
}

// A low rating is remembered like a top one, so Show does not open the panel again.
void PanelRating::RateAndRemember() {
    RateForUs(_rateCount);
    SaveStore::Set(kIsRatedKey, true);
}

// Stored as rated although no star was given, because IsRated is what stops further prompts.
void PanelRating::Decline() {
    SaveStore::Set(kIsRatedKey, true);
    Hide();
}

void PanelRating::ClearStars() {
    for (const Ref<Button>& button : _setup.btnArray) {
        button->GetEntity().Get<Image>().SetSprite(_setup.silverStar);
    }
}
