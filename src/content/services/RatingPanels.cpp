/*
 * Builds two ways of asking for a rating: a sheet at the bottom of the screen, and a dialog with a
 * second step for feedback. Both switch the root off first, build their parts around the same kind
 * of star row, and then add the component that takes references to those parts. The sheet's submit
 * and star taps are subscribed here, while the dialog's buttons are handed over as they are.
 */
#include "content/services/RatingPanels.h"

#include "content/ui/Kit.h"
#include "engine/ui/Canvas.h"
#include "services/rating/ButtonScale.h"

#include <fmt/core.h>

using KV::Rate::RateManager;
using RatingPrompts::kStarCount;

namespace {

/// Above the result panels and the touch blocker.
constexpr int kSortingOrder = 120;
constexpr float kStarSize = 150, kStarStep = 156;
constexpr Vec2 kSheetSize{1000, 852};
/// How far the sheet's card runs on below the screen, so that only its top corners are round.
constexpr float kSheetSkirt = 300;
constexpr Kit::TextStyle kQuietText{.size = 48, .color = Palette::kInk, .outline = kClear};

// `index` counts from 0 and the name from 1. The stars are laid out around the middle one: with
// five, index 0 lies at -312 and index 4 at 312, with 6 units between neighbours. An even count
// would sit off centre, as the halving drops the remainder.
Button& AddStar(Entity& row, int index) {
    constexpr int kMiddle = kStarCount / 2;
    const float x = static_cast<float>(index - kMiddle) * kStarStep;
    Button& star = Kit::AddTapArea(row, fmt::format("rate_star_{}", index + 1), At::Center(x).Sized(kStarSize));
    star.GetEntity().Add<Image>({.sprite = SpriteOf(Icon::StarEmpty)});
    star.GetEntity().Add<KV::Rate::ButtonScale>();
    return star;
}

}

RateManager& AddRatingPrompt(Entity& root) {
    root.SetActive(false);
    Entity& screen = Kit::AddScreen(root, kSortingOrder);
    Entity& panel = Kit::AddPanel(screen, "rating prompt");
    Kit::AddDimmer(panel);
    // This ends at the sheet's top edge, so a tap on the sheet is not taken for one on the
    // backdrop.
    Button& backdrop = Kit::AddTapArea(panel, "rate_close", At::Inside({.bottom = kSheetSize.y}));

    Entity& sheet = Kit::AddGroup(panel, "sheet", At::Bottom().Sized(kSheetSize.x, kSheetSize.y));
    // With the pivot on its lower edge, the sheet stands on the bottom of the screen instead of
    // being centred on it.
    sheet.Get<RectTransform>().SetPivot({0.5f, 0});
    Kit::AddIcon(sheet, At::Top(0, 165).Sized(260), Icon::Chicken);
    Kit::AddCard(sheet, At::Inside({.bottom = -kSheetSkirt}));
    Kit::AddRibbon(sheet, At::Top(0, -6).Sized(760, 180), "Having fun?");
    const Label& title =
        Kit::AddText(sheet, At::Top(0, -170).Sized(820, 70), "Tap a star to rate Pecking Order", Kit::kBodyText);
    const Label& thanks = Kit::AddText(sheet, At::Top(0, -370).Sized(820, 150),
                                       "Thank you for telling us.\nWe'll keep pecking away at it!", Kit::kBodyText);
    // The thanks overlap the star row, so they start at scale 0: active, but not seen.
    thanks.GetEntity().SetLocalScale(0);

    const Place submitPlace = At::Top(0, -560).Sized(520, 150);
    // Two buttons share one place and one name. This one cannot be pressed, the next is subscribed
    // below, and `RateManager` receives both.
    Button& waiting = Kit::AddButton(sheet, "rate_submit", submitPlace, {"Submit"});
    waiting.SetInteractable(false);
    Button& submit = Kit::AddButton(sheet, "rate_submit", submitPlace, {"Submit"});

    Entity& row = Kit::AddGroup(sheet, "stars", At::Top(0, -340));
    std::vector<Ref<Button>> stars;
    std::vector<Ref<Entity>> starsOn;
    for (int i = 0; i < kStarCount; ++i) {
        stars.emplace_back(AddStar(row, i));
        // The full star is a child laid over the empty one, so it moves and scales with it.
        starsOn.emplace_back(Kit::AddIcon(stars.back()->GetEntity(), At::Fill(), Icon::Star).GetEntity());
    }

    auto& prompt = root.Add<RateManager>({
        .starsOn = starsOn,
        .starRow = row.Get<RectTransform>(),
        .feedbackObj = thanks.GetEntity(),
        .titleObject = title.GetEntity(),
        .container = sheet.Get<RectTransform>(),
        .topPoint = Kit::AddGroup(sheet, "top point", At::Top(0, -195)),
        .canvas = screen.FindInParents<Canvas>(),
        .canvasGroup = panel.Get<CanvasGroup>(),
        .btnBackdrop = backdrop,
        .objSubmitGray = waiting.GetEntity(),
        .objSubmitGreen = submit.GetEntity(),
        .panelHeight = kSheetSize.y,
    });
    submit.onClick.Subscribe(&prompt, &RateManager::HidePopup);
    for (int i = 0; const Ref<Button>& star : stars) {
        // The index is copied into each handler, since a reference to `i` would dangle once the
        // loop is over. The star "rate_star_1" reports 0.
        star->onClick.Subscribe(&prompt, [&prompt, index = i++] { prompt.OnStarClick(index); });
    }
    return prompt;
}

PanelRating& AddRatingDialog(Entity& root) {
    root.SetActive(false);
    Entity& card = Kit::AddDialog(Kit::AddScreen(root, kSortingOrder), "rating dialog",
                                  {.title = "Rate us", .size = {920, 840}, .closeButton = ""})
                       .card;

    Entity& asking = Kit::AddGroup(card, "star step");
    Kit::AddText(asking, At::Top(0, -175).Sized(760, 70), "How do you like Pecking Order?", Kit::kBodyText);
    Entity& row = Kit::AddGroup(asking, "stars", At::Top(0, -330));
    std::array<Ref<Button>, kStarCount> stars;
    for (int i = 0; Ref<Button> & star : stars) {
        star = AddStar(row, i++);
    }

    Entity& feedback = Kit::AddGroup(card, "feedback step");
    Kit::AddIcon(feedback, At::Top(0, -200).Sized(190), Icon::Chicken);
    Kit::AddText(feedback, At::Top(0, -375).Sized(780, 140), "Sorry to ruffle your feathers.\nWould you tell us why?",
                 Kit::kBodyText);

    // Both steps put their main button here, so it keeps its place from one step to the next.
    const Place main = At::Bottom(0, 290).Sized(600, 150);
    // The return type is spelled out because the lambda would otherwise return the button by
    // value. At -180 and 180, two of these buttons, 340 wide, leave 20 units between them.
    const auto addQuiet = [](Entity& step, std::string name, float x, std::string text) -> Button& {
        return Kit::AddTextButton(step, std::move(name), At::Bottom(x, 130).Sized(340, 120), std::move(text),
                                  kQuietText);
    };
    return root.Add<PanelRating>({
        .step1 = asking,
        .step2 = feedback,
        .btnArray = stars,
        .goldStar = SpriteOf(Icon::Star),
        .silverStar = SpriteOf(Icon::StarEmpty),
        .btnRate = Kit::AddButton(asking, "rate_now", main, {"Rate"}),
        .btnLater = addQuiet(asking, "rate_later", -180, "Later"),
        .btnNever = addQuiet(asking, "rate_never", 180, "Never"),
        .btnNoThanks = addQuiet(feedback, "rate_no_thanks", 0, "No thanks"),
        .btnGiveFeedback = Kit::AddButton(feedback, "rate_feedback", main, {"Give feedback"}),
    });
}
