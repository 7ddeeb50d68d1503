/*
 * Composes the looping background tunes and the doll's song as text scores. Each function fills a
 * `Score` from one of the setups below, a part at a time with an instrument, a gain, the notes
 * and, where a part enters late, its first bar counted from 0, then mixes the parts and adds echo.
 * The recipes take their lengths from the same setups, so clip and score stay equally long when a
 * tempo or a number of bars changes. `MusicRecipes` passes the table to the sound library.
 */
#include "content/sounds/Recipe.h"
#include "content/sounds/synth/Hen.h"
#include "content/sounds/synth/Score.h"

namespace Sounds {
namespace {

using namespace Synth;

// Sixteen bars of eight 0.22 s steps make a loop of 28.16 s. The note strings below are written to
// fill these bars, so a change to `bars` or `stepsPerBar` needs the parts rewritten as well.
constexpr Score::Setup kHome{.stepSeconds = 0.22f, .stepsPerBar = 8, .bars = 16, .swing = 0.14f};
constexpr Score::Setup kHoneycomb{.stepSeconds = 0.3f, .stepsPerBar = 6, .bars = 16};
constexpr Score::Setup kHopscotch{.stepSeconds = 0.26f, .stepsPerBar = 8, .bars = 12, .swing = 0.28f};
// Five seconds, the middle of the green light's lengths: the song is pitched to end as the light does.
constexpr Score::Setup kDollSong{.stepSeconds = 5.0f / 24, .stepsPerBar = 6, .bars = 4};

/// A fairground two-step in G; the hens fill the gaps in the tune.
Wave Home(int) {
    // Eight bars of eight steps, as is the chorus, which therefore enters at bar 8 and ends with
    // the score.
    constexpr std::string_view kVerse =
        "D5 . B4 D5 G5 - F#5 G5 | B5 - G5 . D5 - . D5 | E5 G5 E5 C5 A5 - G5 E5 | D5 - B4 - . . . . |"
        "D5 . B4 D5 G5 - A5 B5 | G5 - E5 . B4 - E5 G5 | A5 G5 E5 C#5 E5 . G5 . | F#5 - D5 - . . . .";
    constexpr std::string_view kChorus =
        "E5 - - G5 C6 - B5 A5 | G5 . G5 . E5 F#5 G5 A5 | B5 - - G5 D5 - G5 A5 | B5 . G#5 . E5 - . . |"
        "C6 B5 A5 E5 C5 E5 A5 . | B5 A5 G5 D5 B4 D5 G5 . | E5 . A5 G5 F#5 D5 E5 F#5 | G5 - G4 . . . . .";

    Score score(kHome);
    score.Play(Calliope, 0.6f, kVerse);
    score.Play(Calliope, 0.55f, kChorus, 8);
    score.Play(Bell, 0.16f, kChorus, 8);
    score.Play(Banjo, 0.36f,
               "G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 | G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 |"
               "G3 E4 G4+C5 E4 G3 E4 G4+C5 E4 | G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 |"
               "G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 | G3 E4 G4+B4 E4 G3 E4 G4+B4 E4 |"
               "A3 E4 G4+C#5 E4 A3 E4 G4+C#5 E4 | A3 D4 F#4+C5 D4 A3 D4 F#4+C5 D4 |"
               "G3 E4 G4+C5 E4 G3 E4 G4+C5 E4 | G3 E4 G4+C5 E4 G3 E4 G4+C5 E4 |"
               "G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 | B3 E4 G#4+D5 E4 B3 E4 G#4+D5 E4 |"
               "A3 E4 A4+C5 E4 A3 E4 A4+C5 E4 | G3 D4 G4+B4 D4 G3 D4 G4+B4 D4 |"
               "A3 E4 G4+C#5 E4 A3 D4 F#4+C5 D4 | G3 D4 G4+B4 . . . . .");
    score.Play(Tuba, 0.7f,
               "G2 . . . D2 . . . | G2 . . . A2 . B2 . | C3 . . . G2 . . . | G2 . . . D2 . F#2 . |"
               "G2 . . . D2 . . . | E2 . . . B2 . . . | A2 . . . E2 . . . | D2 . . . A2 . B2 . |"
               "C3 . . . G2 . . . | C3 . . . C3 . A2 . | G2 . . . D2 . . . | E2 . . . G#2 . . . |"
               "A2 . . . E2 . . . | G2 . . . B2 . . . | A2 . . . D2 . . . | G2 . . . D2 . F#2 .");
    // The hens answer where the tune rests. Bar 3 of the verse is "D5 - B4 - . . . .", so these
    // clucks fall on its silent steps 4 to 6; the parts at bars 7 and 15 fit their gaps in the
    // same way. Moving a tune's rests means moving the clucks.
    score.Play(Cluck, 0.8f, ". . . . G4 G4 D5 .", 3);
    score.Play(Cluck, 0.8f, ". . . . A4 A4 D5 C5", 7);
    score.Play(Cluck, 0.8f, ". . . D4 D4 F#4 A4 .", 15);
    score.Beat(Kick(), 0.4f, "X...X...");
    // Sixteen steps long, so the extra soft stroke at its end comes only in every second bar.
    score.Beat(Snare(), 0.3f, "..X...X...X...Xx");
    score.Beat(Shaker(), 0.12f, "xX");
    return std::move(score).Mix().Reverb(0.25f, 0.9f);
}

/// A music-box waltz in A minor over a ticking clock.
Wave Honeycomb(int) {
    Score score(kHoneycomb);
    score.Play(MusicBox, 0.6f,
               "E5 . A5 . C6 B5 | A5 . E5 . F5 . | D5 . F5 . B5 A5 | G#5 . . . E5 . |"
               "E5 . A5 . C6 D6 | E6 . C6 . A5 . | D#6 . B5 . A5 F#5 | G#5 . B5 . . . |"
               "F6 . D6 A5 D6 . | E6 . C6 A5 C6 . | D6 . Bb5 F5 Bb5 . | B5 . G#5 E5 D5 . |"
               "C5 E5 A5 . B5 C6 | A5 . F5 . D#5 . | E5 . F5 E5 F5 E5 | B4 . . . . .");
    score.Play(Pizzicato, 0.2f,
               ". . C4+E4 . C4+E4 . | . . C4+E4 . C4+F4 . | . . D4+F4 . D4+F4 . | . . B3+E4 . B3+E4 . |"
               ". . C4+E4 . C4+E4 . | . . C4+F4 . C4+F4 . | . . D#4+A4 . D#4+A4 . | . . E4+G#4 . E4+G#4 . |"
               ". . F4+A4 . F4+A4 . | . . E4+A4 . E4+A4 . | . . D4+F4 . D4+F4 . | . . D4+G#4 . D4+G#4 . |"
               ". . C4+E4 . C4+E4 . | . . C4+F4 . C4+D#4 . | . . B3+G#4 . B3+G#4 . | . . D4+G#4 . . .");
    score.Play(UprightBass, 0.55f,
               "A2 - - . . . | A2 - - . . . | D3 - - . . . | E2 - - . . . |"
               "A2 - - . . . | F2 - - . . . | B2 - - . . . | E2 - - . . . |"
               "D3 - - . . . | C3 - - . . . | Bb2 - - . . . | E2 - - . . . |"
               "A2 - - . . . | F2 - - . . . | E2 - - . . . | E2 - - . G#2 -");
    // Enters at bar 8 as a held background for the second half. The G#4 is held through the whole
    // last bar too, 12 steps or 3.6 s in all.
    score.Play(Violins, 0.12f,
               "A4 - - - - - | A4 - - - - - | Bb4 - - - - - | B4 - - - - - |"
               "C5 - - - - - | A4 - - - - - | G#4 - - - - - | - - - - - -",
               8);
    // The two blocks alternate every second step, high on 0 and low on 2. The pattern is four
    // steps long and the bar six, so one bar opens with the high block and the next with the low
    // one. Sixteen bars are 96 steps, a multiple of four, so the ticking also runs evenly across
    // the loop.
    score.Beat(WoodBlock(1900), 0.16f, "X...");
    score.Beat(WoodBlock(1400), 0.16f, "..X.");
    return std::move(score).Mix().Reverb(0.45f, 1.6f);
}

/// A tiptoeing swing in D minor that stops to hold its breath.
Wave Hopscotch(int) {
    Score score(kHopscotch);
    score.Play(Marimba, 0.75f,
               "D5 . . F5 . . G#5 A5 | . . F5 . D5 . . . | D5 . . G5 . . A5 Bb5 | A5 . E5 . C#5 . . . |"
               "D5 . . F5 . . A5 D6 | . . Bb5 . F5 . G#5 . | A5 . G5 E5 . C#5 . A4 | D5 . . . . . . .");
    // Takes the tune over from the marimba, whose part ends with bar 7.
    score.Play(Clarinet, 0.4f, "G4 - - Bb4 D5 . C#5 D5 | F5 - D5 . A4 - . . | G#4 . B4 . D5 . F5 . | E5 - - - . . . .",
               8);
    score.Play(Pizzicato, 0.24f,
               ". . F4+A4 . . . F4+A4 . | . . F4+A4 . . . F4+A4 . | . . G4+Bb4 . . . G4+Bb4 . |"
               ". . E4+G4 . . . E4+G4 . | . . F4+A4 . . . F4+A4 . | . . D4+F4 . . . D4+G#4 . |"
               ". . E4+G4 . . . E4+G4 . | . . F4+A4 . . . . . | . . Bb3+D4 . . . Bb3+D4 . |"
               ". . D4+F4 . . . D4+F4 . | . . D4+E4 . . . D4+E4 . | C#4+G4 . . . . . . .");
    // The last three notes, A2 F2 E2, step down to the D2 that opens the loop, leading the ear
    // back to the start while the tune rests.
    score.Play(UprightBass, 0.8f,
               "D2 . A2 . D3 . A2 . | D2 . A2 . F2 . F#2 . | G2 . D3 . Bb2 . G2 . | A2 . E2 . A2 . C#2 . |"
               "D2 . A2 . D3 . C3 . | Bb2 . F2 . Bb2 . Bb2 . | A2 . E2 . A2 . C#3 . | D3 . A2 . F2 . F#2 . |"
               "G2 . D3 . G2 . E2 . | F2 . A2 . D3 . A2 . | E2 . G#2 . B2 . Bb2 . | A2 - . . . A2 F2 E2");
    score.Play(Violins, 0.1f, "D5 - - - - - - - | D5 - - - - - - - | D5 - - - - - - - | C#5 - - - . . . .", 8);
    // Fills the rest after the marimba's last note, just before the clarinet enters.
    score.Play(Bell, 0.18f, ". . . A6 G#6 A6 . .", 7);
    score.Play(Cluck, 0.6f, ". . . . A4 Bb4 . .", 11);
    score.Beat(Kick(), 0.35f, "Xx......");
    score.Beat(WoodBlock(1100), 0.16f, "..X...X.");
    score.Beat(Shaker(), 0.12f, "X.XxX.Xx");
    return std::move(score).Mix().Reverb(0.35f, 1.2f);
}

/// A nursery jig that climbs to its last note, so that runners can hear the end coming.
Wave DollSong(int) {
    // Sung and doubled by the music box from one string, so the two cannot drift apart. The last
    // F5 falls on step 21 of 24, at 21 * 5 / 24 = 4.375 s, and is held for two steps.
    constexpr std::string_view kTune = "C5 A4 F4 C5 - A4 | D5 Bb4 G4 D5 - . | G4 A4 Bb4 C5 D5 E5 | F5 . C5 F5 - .";
    Score score(kDollSong);
    score.Play(Sing, 0.8f, kTune);
    score.Play(MusicBox, 0.35f, kTune);
    score.Play(Pizzicato, 0.2f,
               ". . A3+C4 . . A3+C4 | . . Bb3+D4 . . Bb3+D4 | . . Bb3+E4 . . Bb3+E4 | A3+F4 . . A3+F4 . .");
    score.Play(Tuba, 0.55f, "F2 . . C3 . . | G2 . . Bb2 . . | C3 . . C3 . . | F2 . . F2 - .");
    // Written out for all 24 steps: the knocks come on every step in the third bar, then thin out,
    // and the last one lands on step 21 with the final note.
    score.Beat(WoodBlock(1300), 0.22f, "X.xX.xX.xX.xXxxXxxX..X..");
    return std::move(score).Mix().Reverb(0.25f, 0.6f);
}

// The background tunes loop. The doll's song keeps the default ending because it plays once
// through to its close.
constexpr Recipe kRecipes[] = {
    {"music_home", kHome.Seconds(), Home, 1, Ending::Loop},
    {"music_honeycomb", kHoneycomb.Seconds(), Honeycomb, 1, Ending::Loop},
    {"music_hopscotch", kHopscotch.Seconds(), Hopscotch, 1, Ending::Loop},
    {"doll_song", kDollSong.Seconds(), DollSong},
};

}

std::span<const Recipe> MusicRecipes() {
    return kRecipes;
}

}
