/*
 * Poses the game's characters on the studio's set and saves what the camera sees as PNG files. A
 * picture follows one path: NewSet clears the stage, Cast or Instantiate puts a model on it,
 * Freeze or Run brings it to a moment, Take pictures it, and Outlined or ContactSheet finishes the
 * bitmap. Models belong to the current set, so a reference from Cast must not be used after the
 * next NewSet.
 */
#include "tools/pictures/SkinPictures.h"

#include "content/characters/ChickenClips.h"
#include "content/characters/ChickenModel.h"
#include "content/characters/GuardModel.h"
#include "content/characters/Motions.h"
#include "content/characters/SkinModels.h"
#include "engine/physics/Collider.h"

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;

constexpr Studio::Shot kPreviewShot{.size = 384, .target = {0, 1.02f, 0}, .yaw = -20, .span = 2.42f};
constexpr Studio::Shot kDeathShot{.size = 384, .target = {0, 0.86f, 0}, .yaw = -16, .pitch = 14, .span = 2.3f};
constexpr int kOutline = 4;
constexpr int kMoments = 6;
// At six moments a clip and twelve pictures a row, a full sheet has 84 pictures in seven rows.
constexpr std::size_t kClipsPerSheet = 14;

CharacterAnimController& Cast(Entity& set, std::string_view model) {
    return Instantiate(FindSkinModel(model), set);
}

// The box is 1 thick and centred half of that below the origin, so its top lies at height 0. It is
// given a collider and no mesh, so it does not show in the pictures.
void AddFloor(Entity& set) {
    set.AddChild("Floor").Add<BoxCollider>({.size = {20, 1, 20}, .center = {0, -0.5f, 0}});
}

void Freeze(Studio& studio, CharacterAnimController& model, const ClipPtr& clip, float progress) {
    model.Anim().Restart(clip).SetTime(progress * clip->Length());
    // Runs one frame of no length, so the pose is brought up to date while the clip stays at the
    // time just set.
    studio.Run(0);
}

// The time is ignored, so the stance is the same at any progress through the clip, and freezing it
// at 0 is enough.
Chicken::Stance Greeting(float) {
    return {.body = {0, 0, 3}, .head = {-3, -5, 6}, .leftWing = {.raise = 36}, .rightWing = {.raise = 118}};
}

void WriteSkinSheet(Studio& studio, const fs::path& file, const Studio::Shot& shot) {
    std::vector<Bitmap> pictures;
    for (const std::string_view name : SkinModelNames()) {
        Entity& set = studio.NewSet();
        AddFloor(set);
        Freeze(studio, Cast(set, name), Chicken::Clips().Idles[0], 0);
        pictures.push_back(studio.Take(shot));
    }
    Instantiate(BuildGuardModel, studio.NewSet());
    studio.Run(0);
    // The guard's frame is a fifth larger: a target height of 1 becomes 1.2 and a span of 2.5
    // becomes 3. The size in pixels must stay the same, as ContactSheet lays everything out by the
    // size of the first picture.
    pictures.push_back(studio.Take({shot.size, shot.target * 1.2f, shot.yaw, shot.pitch, shot.span * 1.2f}));
    ContactSheet(pictures, 5).SavePng(file);
}

void WriteCrowdSheet(Studio& studio, const fs::path& file) {
    constexpr int kColumns = 5, kRows = 9;
    const std::vector<std::string_view> names = SkinModelNames();
    Entity& set = studio.NewSet();
    AddFloor(set);
    for (int i = 0; i < kColumns * kRows; ++i) {
        CharacterAnimController& model = Cast(set, names[static_cast<std::size_t>(i) % names.size()]);
        // Whole-number division centres the grid on the origin, with two units between neighbours.
        // With i = 7, column 2 and row 1 become 0 and -3, so the model stands at 0, -6.
        model.GetEntity().SetPosition(OnGround(Vec2{i % kColumns - kColumns / 2, i / kColumns - kRows / 2} * 2.0f));
        model.TransitionCharacterState(CharacterAnimState::RUN);
    }
    studio.Run(1);
    // Both views are of the same moment, since no frame runs between them.
    const auto from = [&](float yaw) {
        return studio.Take({.size = 960, .target = {}, .yaw = yaw, .pitch = 30, .span = 18, .fieldOfView = 60});
    };
    ContactSheet({from(0), from(180)}, 2).SavePng(file);
}

std::vector<ClipPtr> DistinctClips() {
    const CharacterClips& c = Chicken::Clips();
    const CharacterClips::List singles{c.Jump, c.JumpNoDelay,  c.Landing,       c.Fall,      c.TugRight, c.TugLeft,
                                       c.Walk, c.WalkLeanLeft, c.WalkLeanRight, c.KickBall1, c.KickBall2};
    std::vector<ClipPtr> clips;
    for (const auto* list :
         {&c.Idles, &c.Runs, &c.Dances, &c.Poses, &singles, &c.shooting, &c.idleShooting, &c.runShooting, &c.throwKnife,
          &c.idleKnife, &c.runKnife, &c.stAttackBrainRot, &c.stIdleBrainRot, &c.stRunBrainRot}) {
        // Drops a clip only where it follows itself in the same list: A, A, B, A gives A, B, A.
        std::ranges::unique_copy(*list, std::back_inserter(clips));
    }
    return clips;
}

void WriteClipSheets(Studio& studio, const fs::path& directory) {
    Entity& set = studio.NewSet();
    AddFloor(set);
    CharacterAnimController& model = Cast(set, "hen");
    const std::vector<ClipPtr> clips = DistinctClips();
    for (std::size_t first = 0; first < clips.size(); first += kClipsPerSheet) {
        const std::string file = fmt::format("clips-{}.png", first / kClipsPerSheet + 1);
        std::vector<Bitmap> pictures;
        fmt::print("{}, two to a row:", file);
        for (std::size_t i = first; i < std::min(first + kClipsPerSheet, clips.size()); ++i) {
            fmt::print(" {}", clips[i]->Name());
            for (int moment = 0; moment < kMoments; ++moment) {
                // Off the beat, so that no rhythm is caught at the same point each time.
                Freeze(studio, model, clips[i], 0.1f + 0.153f * static_cast<float>(moment));
                // Moments 2 and 5 are seen from the side, the other four from nearer the front.
                pictures.push_back(studio.Take({.size = 165, .yaw = moment % 3 == 2 ? 100.0f : 35.0f, .span = 2.3f}));
            }
        }
        fmt::print("\n");
        ContactSheet(pictures, 2 * kMoments).SavePng(directory / file);
    }
}

void WriteActionSheet(Studio& studio, const fs::path& file) {
    // Waits between pictures, not times from the start: they add up to 0.1, 0.22, 0.37, 0.57,
    // 0.87, 1.37 and 3.37 seconds.
    constexpr std::array kWaits{0.1f, 0.12f, 0.15f, 0.2f, 0.3f, 0.5f, 2.0f};
    std::vector<Bitmap> pictures;
    const auto film = [&](const Studio::Shot& shot) {
        for (const float seconds : kWaits) {
            studio.Run(seconds);
            pictures.push_back(studio.Take(shot));
        }
    };
    for (const std::string_view name : {"hen", "cowboy", "king"}) {
        Entity& set = studio.NewSet();
        AddFloor(set);
        CharacterAnimController& model = Cast(set, name);
        model.TransitionCharacterState(CharacterAnimState::RUN);
        // Half a second of running comes first, so that the fall starts from a model in motion.
        studio.Run(0.5f);
        model.TransitionCharacterState(CharacterAnimState::DIE);
        film({.target = {0, 0.8f, -0.5f}, .yaw = 65, .pitch = 28, .span = 3.4f});
    }
    Instantiate(BuildGuardModel, studio.NewSet()).animator->SetBool("Shooting", true);
    film({.yaw = 50, .span = 3.4f});
    ContactSheet(pictures, kWaits.size()).SavePng(file);
}

}

void WriteSkinPictures(Studio& studio, const fs::path& directory) {
    const ClipPtr greeting = Chicken::Animate("Greeting", 1, Greeting).Build();
    const ClipPtr knockedOut = Chicken::Animate("KnockedOut", 1, Chicken::Motions::KnockedOut).Build();
    for (const std::string_view name : SkinModelNames()) {
        CharacterAnimController& model = Cast(studio.NewSet(), name);
        Freeze(studio, model, greeting, 0);
        Outlined(studio.Take(kPreviewShot), Chicken::kInk, kOutline).SavePng(directory / fmt::format("{}.png", name));

        // Switched on only after the preview is taken, as the same model serves for both pictures.
        model.GetEntity().FindChild(Chicken::kDizzyStars)->SetActive(true);
        Freeze(studio, model, knockedOut, 0);
        Outlined(studio.Take(kDeathShot), Chicken::kInk, kOutline).SavePng(directory / fmt::format("{}_die.png", name));
    }
}

void WriteCharacterSheets(Studio& studio, const fs::path& directory) {
    WriteSkinSheet(studio, directory / "skins-front.png", {.size = 360, .yaw = -18});
    WriteSkinSheet(studio, directory / "skins-side.png", {.size = 300, .yaw = 90});
    WriteSkinSheet(studio, directory / "skins-back.png", {.size = 300, .yaw = 170, .pitch = 30});
    WriteCrowdSheet(studio, directory / "crowd.png");
    WriteClipSheets(studio, directory);
    WriteActionSheet(studio, directory / "action.png");
}
