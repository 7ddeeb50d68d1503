/*
 * Keeps one set at a time in the active scene, steps the app by hand and captures the set off
 * screen. NewSet must come before Take, which hangs its camera on the set. The two free functions
 * work on finished pictures and go by the clear background that Take leaves: alpha tells them
 * where the subject is.
 */
#include "tools/pictures/Studio.h"

#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

constexpr Color kSheetGround = Color::Hex(0x9CCFE8);

/// How much of a pixel the picture covers once it has grown by `reach` pixels all round.
float CoverageNear(const Bitmap& picture, int x, int y, int reach) {
    float coverage = 0;
    for (int v = std::max(y - reach, 0); v <= std::min(y + reach, picture.Height() - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, picture.Width() - 1); ++u) {
            if (const float alpha = picture.At(u, v).ToColor().a; alpha > 0) {
                // An opaque pixel counts in full up to `reach` away and fades out over the next
                // pixel. With a reach of 4, one that is 4 across and 2 down is 4.47 away and gives
                // 0.53.
                coverage = std::max(coverage, alpha + static_cast<float>(reach) - Length(Vec2{u - x, v - y}));
            }
        }
    }
    return Clamp01(coverage);
}

}

Studio::Studio() : _app({}) {}

Entity& Studio::NewSet() {
    if (_set) {
        _set->Destroy();
        _app.RunFrame(0);
    }
    _set = Scenes::Active().AddChild("Set");
    return *_set;
}

void Studio::Run(float seconds) {
    // One frame more than fits, so that no frame is longer than kFrame and Run(0) still runs one.
    // A wait of 0.1 seconds becomes 7 frames of about 0.0143.
    const int frames = static_cast<int>(seconds / kFrame) + 1;
    for (int frame = 0; frame < frames; ++frame) {
        _app.RunFrame(static_cast<double>(seconds) / frames);
    }
}

Bitmap Studio::Take(const Shot& shot) {
    const float distance = shot.span / 2 / std::tan(Radians(shot.fieldOfView / 2));
    Entity& tripod = _set->AddChild("Camera", {.euler = {shot.pitch, 180 + shot.yaw, 0}});
    tripod.SetPosition(shot.target - tripod.Forward() * distance);
    tripod.Add<Sky>({.sunDirection = Euler(0, 180 + shot.yaw, 0) * Sky::Setup{}.sunDirection});
    const Camera& camera = tripod.Add<Camera>({.fieldOfView = shot.fieldOfView, .background = kClear});
    Bitmap picture = _renderer.Capture(camera, shot.size, shot.size);
    // Later pictures of the same set must not find this camera and sky at work. They stay on the
    // set, switched off, until it is destroyed.
    tripod.SetActive(false);
    return picture;
}

Bitmap Outlined(const Bitmap& picture, Color color, int width) {
    Bitmap result(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color over = picture.At(x, y).ToColor();
            const float alpha = std::max(over.a, CoverageNear(picture, x, y, width));
            // Where the picture covers 0.25 of a pixel and the line all of it, the colour is a
            // quarter picture and three quarters line, and the pixel is opaque. The test avoids
            // dividing zero by zero.
            result.At(x, y) = Lerp(color, over, alpha > 0 ? over.a / alpha : 0).WithAlpha(alpha);
        }
    }
    return result;
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    // Throws for an empty list.
    const int width = pictures.at(0).Width();
    const int height = pictures.at(0).Height();
    const int count = static_cast<int>(pictures.size());
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), kSheetGround);
    int index = 0;
    for (const Bitmap& picture : pictures) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color color = picture.At(x, y).ToColor();
                sheet.At(index % columns * width + x, index / columns * height + y) =
                    Lerp(kSheetGround, color.WithAlpha(1), color.a);
            }
        }
        ++index;
    }
    return sheet;
}
