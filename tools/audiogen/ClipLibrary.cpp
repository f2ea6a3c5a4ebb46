/*
 * Builds the game's sounds in code: each clip is a function that layers shaped noise, sweeps and
 * notes into a Track, and the table at the end gives it a name and a loop flag. Every layer is
 * mixed in through Render, so layers can overlap in any order. Oscillators, filters and noise
 * carry state from one sample to the next, so a layer brings its own. Finish comes last and sets
 * the level, which makes the amplitudes inside a clip relative to each other. Changing a seed or a
 * number changes the bytes of the committed clip.
 */
#include "tools/audiogen/ClipLibrary.h"

#include <array>
#include <cmath>

namespace audiogen {

namespace {

// ---------------------------------------------------------------------------------------------
// Helpers: `Render` calls `f(localSeconds)` once per sample and mixes the result in at `start`.
// ---------------------------------------------------------------------------------------------
template <class F>
void Render(Track& t, double start, double seconds, F&& f) {
    // `f` sees time from the layer's own start, not the clip's, and is called in sample order,
    // which the stateful lambdas below depend on. The range is not checked here: the shotgun's
    // tail asks for 2.11 s in a 1 s track, so Add has to cope with indices past the end.
    const int s0 = Samples(start);
    const int n = Samples(seconds);
    for (int i = 0; i < n; ++i) t.Add(s0 + i, f(static_cast<double>(i) / kSampleRate));
}

/// A sine whose pitch falls from `fromHz` to `toHz` (time constant `glide`), with a percussive envelope.
void Thump(Track& t, double start, double fromHz, double toHz, double glide, double decay, double amp) {
    Oscillator o;
    // Seven decay times are rendered because an exponential fall is then down to about 0.001 and
    // can stop without a click. The pitch covers 63% of its way in one `glide`: a kick drum from
    // 150 to 48 Hz is at about 85 Hz after 25 ms.
    Render(t, start, decay * 7.0, [&](double x) {
        return amp * Percussive(x, 0.002, decay) * o.Sine(toHz + (fromHz - toHz) * Exp(-x / glide));
    });
}

/// Noise through a low-pass and a high-pass, shaped by a percussive envelope.
void NoiseHit(Track& t, double start, uint32_t seed, double attack, double decay, double lowHz, double highHz,
              double amp) {
    Noise n(seed);
    LowPass lp;
    HighPass hp;
    // `lowHz` is the low-pass cutoff and so the upper edge of the band, while `highHz` is the
    // lower edge: 3000 and 150 leave the noise between 150 and 3000 Hz. The attack is added to the
    // length so that a slow start does not shorten the tail.
    Render(t, start, attack + decay * 7.0, [&](double x) {
        return amp * Percussive(x, attack, decay) * hp.Process(lp.Process(n.Next(), lowHz), highHz);
    });
}

/// A resonant metallic tick (band-passed noise).
void Tick(Track& t, double start, uint32_t seed, double centreHz, double q, double decay, double amp) {
    // A higher `q` narrows the band, so the noise rings closer to a pitch; low values sound more
    // like a plain click.
    Noise n(seed);
    BandPass bp;
    Render(t, start, decay * 8.0,
           [&](double x) { return amp * Percussive(x, 0.0003, decay) * bp.Process(n.Next(), centreHz, q); });
}

enum class Wave { Sine, Triangle, Saw, Square };

// The clips fill this by position, in the order wave, attack, decay, sustain, release, cutoff,
// detune, amp. All but the first are doubles, so reordering the fields would compile and quietly
// change every instrument. Sustain is a level; the other envelope values are seconds.
struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double cutoffHz = 20000;  ///< low-pass on the voice
    double detune = 0.0;      ///< semitones; a second oscillator is added when non-zero
    double amp = 0.3;
};

double WaveSample(Oscillator& o, Wave w, double hz) {
    switch (w) {
        case Wave::Sine:
            return o.Sine(hz);
        case Wave::Triangle:
            return o.Triangle(hz);
        case Wave::Saw:
            return o.Saw(hz);
        case Wave::Square:
            return o.Square(hz);
    }
    return 0.0;
}

/// One note: `length` seconds held, then the instrument's release.
void Note(Track& t, double start, double length, double hz, const Instrument& ins) {
    Oscillator a, b;
    LowPass lp;
    // A small detune makes the two voices beat slowly: 0.05 semitones on 392 Hz gives about 393.1
    // Hz, a little over one beat a second.
    const double hz2 = hz * Semitones(ins.detune);
    Render(t, start, length + ins.release, [&](double x) {
        double v = WaveSample(a, ins.wave, hz);
        // The halving keeps a detuned note within the same range as a single voice.
        if (ins.detune != 0.0) v = 0.5 * (v + WaveSample(b, ins.wave, hz2));
        // The filter works on the steady wave and the envelope is applied after it, so a low
        // cutoff does not blur the attack.
        return ins.amp * Adsr(x, length, ins.attack, ins.decay, ins.sustain, ins.release) *
               lp.Process(v, ins.cutoffHz);
    });
}

void Chord(Track& t, double start, double length, std::initializer_list<int> notes, const Instrument& ins) {
    // Notes add up at full `amp` each, so a four-note chord can reach four times the level of one
    // note until Finish scales the clip.
    for (int n : notes) Note(t, start, length, NoteHz(n), ins);
}

// Drum kit for the music.
void KickDrum(Track& t, double start, double amp) { Thump(t, start, 150.0, 48.0, 0.025, 0.09, amp); }
// Noise gives the rattle and a short thump at half the level gives the drum's body. Callers pass a
// new seed for each hit so that repeats are not identical.
void Snare(Track& t, double start, uint32_t seed, double amp) {
    NoiseHit(t, start, seed, 0.001, 0.06, 6000.0, 900.0, amp);
    Thump(t, start, 230.0, 180.0, 0.02, 0.04, amp * 0.5);
}
void Hat(Track& t, double start, uint32_t seed, double amp) {
    NoiseHit(t, start, seed, 0.0005, 0.012, 11000.0, 6000.0, amp);
}

// The fade comes before the normalising, so the peak is measured on what remains. Looping clips
// pass false for `fade`, because fading their edges would leave a dip at every repeat.
Track Finish(Track t, double peak, bool fade = true) {
    if (fade) t.FadeEdges(0.003);
    t.Normalise(peak);
    return t;
}

// ---------------------------------------------------------------------------------------------
// Fighting and movement
// ---------------------------------------------------------------------------------------------
Track Punch() {
    Track t(0.3, false);
    Thump(t, 0.0, 160.0, 60.0, 0.02, 0.05, 0.9);
    NoiseHit(t, 0.0, 11, 0.0005, 0.015, 3000.0, 150.0, 0.7);
    return Finish(t, 0.9);
}

Track Kick() {
    Track t(0.4, false);
    Noise n(21);
    BandPass bp;
    // The swoosh grows in a straight line from silence to 0.35 while its band climbs from 500 to
    // 1580 Hz. The impact starts at 0.08 s, 10 ms before the swoosh is cut off at its loudest, and
    // covers that edge.
    Render(t, 0.0, 0.09, [&](double x) {  // the leg's swoosh before the impact
        return 0.35 * (x / 0.09) * bp.Process(n.Next(), 500.0 + 12000.0 * x, 2.0);
    });
    Thump(t, 0.08, 130.0, 50.0, 0.025, 0.07, 1.0);
    NoiseHit(t, 0.08, 22, 0.0005, 0.02, 2500.0, 120.0, 0.7);
    return Finish(t, 0.9);
}

Track Hit() {
    Track t(0.35, false);
    Thump(t, 0.0, 110.0, 45.0, 0.03, 0.07, 1.0);
    NoiseHit(t, 0.0, 31, 0.0005, 0.025, 1800.0, 100.0, 0.8);
    // The seed differs from the layer above, so the two bands come from unrelated noise instead of
    // one noise filtered twice.
    NoiseHit(t, 0.004, 32, 0.0005, 0.008, 9000.0, 2500.0, 0.3);
    return Finish(t, 0.9);
}

Track Footstep() {
    Track t(0.2, false);
    Thump(t, 0.0, 120.0, 70.0, 0.01, 0.02, 0.6);
    NoiseHit(t, 0.0, 41, 0.001, 0.025, 1400.0, 80.0, 0.8);
    NoiseHit(t, 0.045, 42, 0.002, 0.02, 5000.0, 1500.0, 0.25);  // the sole's scuff
    return Finish(t, 0.8);
}

Track Jump() {
    Track t(0.35, false);
    Noise n(51);
    BandPass bp;
    // The band climbs from 500 to 1550 Hz over the layer, which gives the upward movement; the
    // envelope is over at 0.27 s, its 0.12 s hold plus 0.15 s release.
    Render(t, 0.0, 0.35, [&](double x) {
        return Adsr(x, 0.12, 0.06, 0.08, 0.5, 0.15) * bp.Process(n.Next(), 500.0 + 3000.0 * x, 1.5);
    });
    Thump(t, 0.0, 90.0, 70.0, 0.02, 0.03, 0.3);
    return Finish(t, 0.7);
}

Track Land() {
    Track t(0.45, false);
    Thump(t, 0.0, 100.0, 45.0, 0.03, 0.09, 1.0);
    NoiseHit(t, 0.0, 61, 0.001, 0.06, 900.0, 60.0, 0.8);
    NoiseHit(t, 0.01, 62, 0.002, 0.03, 6000.0, 2000.0, 0.2);  // grit
    return Finish(t, 0.85);
}

Track BodyFall() {
    Track t(0.7, false);
    Thump(t, 0.0, 90.0, 40.0, 0.03, 0.1, 1.0);
    NoiseHit(t, 0.0, 71, 0.002, 0.07, 800.0, 50.0, 0.8);
    Thump(t, 0.14, 80.0, 40.0, 0.03, 0.07, 0.6);  // the second bounce
    NoiseHit(t, 0.14, 72, 0.002, 0.05, 700.0, 50.0, 0.5);
    return Finish(t, 0.85);
}

// ---------------------------------------------------------------------------------------------
// Guns
// ---------------------------------------------------------------------------------------------
/// A shot: the crack, the body of the blast, a falling boom and the tail off the buildings.
Track Shot(double seconds, uint32_t seed, double crackDecay, double bodyHz, double bodyDecay, double boomHz,
           double boomDecay, double tailDecay, double tailAmp) {
    // Three seeds in a row are used from `seed` on, so callers must leave gaps: the pistol takes
    // 101 to 103 and the rifle 111 to 113.
    Track t(seconds, false);
    NoiseHit(t, 0.0, seed, 0.0003, crackDecay, 12000.0, 900.0, 1.0);
    NoiseHit(t, 0.0, seed + 1, 0.0005, bodyDecay, bodyHz, 60.0, 0.9);
    Thump(t, 0.0, boomHz, boomHz * 0.4, 0.02, boomDecay, 0.9);
    NoiseHit(t, 0.01, seed + 2, 0.01, tailDecay, 900.0, 80.0, tailAmp);
    // The layers all pile up in the first milliseconds, and driving them into the soft clip
    // flattens that peak while the quieter tail is hardly bent. It has to happen before Finish,
    // which then sets the final peak.
    for (double& v : t.data()) v = SoftClip(1.6 * v);
    return Finish(t, 0.95);
}

// From pistol to rifle to shotgun the boom gets lower (150, 120, 95 Hz) and body, boom and tail
// all decay more slowly, which makes each gun sound heavier than the one before.
Track PistolShot() { return Shot(0.5, 101, 0.012, 2500.0, 0.05, 150.0, 0.07, 0.12, 0.25); }
Track RifleShot() { return Shot(0.7, 111, 0.016, 4000.0, 0.07, 120.0, 0.09, 0.2, 0.35); }
Track ShotgunShot() { return Shot(1.0, 121, 0.02, 1800.0, 0.11, 95.0, 0.14, 0.3, 0.45); }

Track Reload() {
    Track t(0.75, false);
    Tick(t, 0.0, 131, 3200.0, 8.0, 0.01, 1.0);  // magazine out
    Tick(t, 0.005, 132, 5200.0, 10.0, 0.006, 0.5);
    Noise n(133);
    BandPass bp;
    // Hold and release fill the rendered time exactly (0.16 + 0.04 = 0.2 s), so the slide has
    // faded out when rendering stops; change the three numbers together.
    Render(t, 0.12, 0.2, [&](double x) {  // the slide
        return 0.25 * Adsr(x, 0.16, 0.02, 0.05, 0.6, 0.04) * bp.Process(n.Next(), 1800.0 + 1500.0 * x, 2.0);
    });
    Tick(t, 0.45, 134, 2600.0, 6.0, 0.015, 1.0);  // magazine home
    Thump(t, 0.45, 300.0, 180.0, 0.01, 0.02, 0.4);
    return Finish(t, 0.85);
}

Track EmptyClick() {
    Track t(0.12, false);
    Tick(t, 0.0, 141, 4200.0, 12.0, 0.006, 1.0);
    Tick(t, 0.002, 142, 1900.0, 6.0, 0.008, 0.5);
    return Finish(t, 0.7);
}

Track SwitchWeapon() {
    Track t(0.4, false);
    Noise n(151);
    BandPass bp;
    Render(t, 0.0, 0.15, [&](double x) {  // drawn from the holster
        return 0.3 * Adsr(x, 0.1, 0.03, 0.05, 0.6, 0.05) * bp.Process(n.Next(), 2400.0, 1.2);
    });
    Tick(t, 0.16, 152, 3600.0, 9.0, 0.01, 1.0);
    Tick(t, 0.24, 153, 2800.0, 7.0, 0.012, 0.8);
    return Finish(t, 0.8);
}

Track Explosion() {
    Track t(2.5, false);
    Thump(t, 0.0, 70.0, 28.0, 0.15, 0.45, 1.0);
    Noise n(161), crackle(162);
    LowPass lp, crackleLp;
    // The low-pass closes as the blast ages, from 3700 Hz at the start to about 1490 Hz after 0.25
    // s and on towards 200 Hz, so a bright burst turns into a rumble.
    Render(t, 0.0, 2.5, [&](double x) {
        const double blast =
            Percussive(x, 0.004, 0.5) * lp.Process(n.Next(), 200.0 + 3500.0 * Exp(-x / 0.25));
        // Sparse debris crackle that thins out.
        const double r = crackle.Next();
        // A spark takes a second draw for its level, so the first draw only decides whether there
        // is one. Changing the threshold therefore shifts the whole crackle that follows.
        const double spark = (r > 0.985 - 0.01 * x) ? crackle.Next() : 0.0;
        return 1.1 * blast + 0.3 * Percussive(x, 0.05, 0.6) * crackleLp.Process(spark, 5000.0);
    });
    for (double& v : t.data()) v = SoftClip(1.4 * v);
    return Finish(t, 0.95);
}

// ---------------------------------------------------------------------------------------------
// Vehicles and the street
// ---------------------------------------------------------------------------------------------
Track CarEngine() {
    // Every periodic part repeats a whole number of times per second, so the 1 s loop has no seam;
    // the noise gets a crossfade.
    Track t(1.1, false);
    Oscillator fire, half, second, wobble;
    LowPass lp, noiseLp;
    Noise n(201);
    // At 10, 20, 40 and 80 Hz each oscillator completes whole cycles in one second; a 40.5 Hz tone
    // would be half a cycle off at the seam. The lambda needs no time, since the oscillators keep
    // their own phase.
    Render(t, 0.0, 1.1, [&](double) {
        const double am = 1.0 + 0.25 * wobble.Sine(10.0);
        const double v =
            lp.Process(fire.Saw(40.0), 420.0) + 0.15 * half.Square(20.0) + 0.3 * second.Sine(80.0);
        return am * v + 0.25 * noiseLp.Process(n.Next(), 300.0);
    });
    // The 0.1 s rendered beyond the one-second loop is what the crossfade uses up, so the track
    // length and this number belong together. It must follow the last layer.
    t.CrossfadeLoop(0.1);
    return Finish(t, 0.8, false);
}

Track CarHorn() {
    Track t(0.7, false);
    // Both notes have this slight detune and lie four semitones apart; with the release they end
    // at 0.61 s, inside the 0.7 s track.
    Instrument horn{Wave::Square, 0.01, 0.05, 0.85, 0.06, 2200.0, 0.05, 0.4};
    Note(t, 0.0, 0.55, 392.0, horn);
    Note(t, 0.0, 0.55, 494.0, horn);
    return Finish(t, 0.85);
}

Track Skid() {
    Track t(1.2, false);
    Noise n(211);
    BandPass bp;
    Oscillator squeal, vib;
    LowPass lp;
    Render(t, 0.0, 1.2, [&](double x) {
        const double env = Adsr(x, 1.0, 0.04, 0.2, 0.7, 0.18);
        const double tyre = bp.Process(n.Next(), 1400.0 + 250.0 * Sin(kTwoPi * 6.0 * x), 6.0);
        // The squeal drops 150 Hz per second, from 1050 to about 870 Hz at the end, and the
        // vibrato moves it 40 Hz either way seven times a second.
        const double tone = lp.Process(squeal.Saw(1050.0 + 40.0 * vib.Sine(7.0) - 150.0 * x), 3000.0);
        return env * (0.8 * tyre + 0.25 * tone);
    });
    return Finish(t, 0.85);
}

Track Siren() {
    // Wail: the pitch swings 600..1200 Hz once per 2 s loop; the mean pitch gives whole cycles.
    Track t(2.0, false);
    Oscillator o, o2;
    LowPass lp;
    Render(t, 0.0, 2.0, [&](double x) {
        // The quarter-turn offset starts the swing at its lowest point: 600 Hz at 0 s, 1200 Hz at
        // 1 s and 600 Hz again at 2 s. The mean of 900 Hz over 2 s is 1800 whole cycles, so the
        // wave meets itself and needs no crossfade.
        const double hz = 900.0 - 300.0 * Sin(kTwoPi * x / 2.0 + kPi / 2.0);
        return lp.Process(0.7 * o.Triangle(hz) + 0.3 * o2.Saw(hz), 4000.0);
    });
    return Finish(t, 0.8, false);
}

Track Helicopter() {
    Track t(1.1, false);
    Oscillator chop, hum, whine;
    Noise n(221);
    LowPass lp;
    Render(t, 0.0, 1.1, [&](double) {
        const double p = chop.Step(12.0);  // blade passes per second
        // `p` is used as the fraction of the current chop, so `p / 12` is the seconds since it
        // began. With an 18 ms decay the level is near 0.01 when the next chop starts 83 ms later.
        // The 48 Hz hum fits four cycles into each chop, so every beat sounds alike.
        const double env = Exp(-p / 12.0 / 0.018);
        return env * lp.Process(n.Next(), 700.0) * 1.2 + 0.35 * env * hum.Sine(48.0) +
               0.03 * whine.Sine(1800.0);
    });
    t.CrossfadeLoop(0.1);
    return Finish(t, 0.85, false);
}

Track DoorOpen() {
    Track t(0.9, false);
    Tick(t, 0.0, 231, 2400.0, 7.0, 0.012, 0.8);  // the latch
    Oscillator creak;
    BandPass bp;
    // The saw's pitch wavers by 40 Hz and climbs 45 Hz over the layer, while the band stays at 900
    // Hz and picks out whichever harmonics pass through it.
    Render(t, 0.08, 0.75, [&](double x) {
        const double hz = 170.0 + 40.0 * Sin(kTwoPi * 3.0 * x) + 60.0 * x;
        return Adsr(x, 0.6, 0.08, 0.1, 0.8, 0.15) * bp.Process(creak.Saw(hz), 900.0, 3.0);
    });
    return Finish(t, 0.75);
}

Track DoorClose() {
    Track t(0.5, false);
    Thump(t, 0.0, 110.0, 55.0, 0.02, 0.06, 1.0);
    NoiseHit(t, 0.0, 241, 0.001, 0.04, 1200.0, 60.0, 0.7);
    Tick(t, 0.03, 242, 2800.0, 8.0, 0.01, 0.6);
    return Finish(t, 0.85);
}

// ---------------------------------------------------------------------------------------------
// Water and web
// ---------------------------------------------------------------------------------------------
void Bubbles(Track& t, double start, double span, int count, uint32_t seed, double amp) {
    // The noise source serves as a random number generator here. Each bubble draws its time and
    // then its pitch, so an extra draw would move all the later bubbles.
    Noise r(seed);
    for (int i = 0; i < count; ++i) {
        const double at = start + r.Range(0.0, span);
        const double hz = r.Range(400.0, 1300.0);
        Oscillator o;
        // The pitch rises by 40% in the bubble's 50 ms, for example from 1000 to 1400 Hz. The last
        // bubble can end at `start + span + 0.05`, which the clip's length has to allow for.
        Render(t, at, 0.05,
               [&](double x) { return amp * Percussive(x, 0.002, 0.012) * o.Sine(hz * (1.0 + 8.0 * x)); });
    }
}

Track Splash() {
    Track t(1.0, false);
    NoiseHit(t, 0.0, 301, 0.004, 0.12, 3000.0, 150.0, 1.0);
    Noise n(302);
    BandPass bp;
    Render(t, 0.02, 0.9,
           [&](double x) { return 0.4 * Percussive(x, 0.02, 0.25) * bp.Process(n.Next(), 800.0, 1.0); });
    Bubbles(t, 0.05, 0.6, 14, 303, 0.2);
    return Finish(t, 0.85);
}

Track Swim() {
    Track t(0.7, false);
    Noise n(311);
    LowPass lp;
    Render(t, 0.0, 0.7, [&](double x) {
        const double env = Adsr(x, 0.35, 0.15, 0.2, 0.5, 0.25);
        // The envelope drives the cutoff as well as the level, so a stroke gets brighter as it
        // gets louder: 1100 Hz at half level, 1800 Hz at full.
        return env * lp.Process(n.Next(), 400.0 + 1400.0 * env);
    });
    Bubbles(t, 0.2, 0.35, 5, 312, 0.12);
    return Finish(t, 0.7);
}

Track WebShoot() {
    Track t(0.4, false);
    Noise n(321);
    BandPass bp;
    // Three layers follow: a hiss whose band drops from 4400 Hz towards 800 Hz, a faster sine zip,
    // and from 30 ms on a twang whose pitch trembles by 2%.
    Render(t, 0.0, 0.3, [&](double x) {
        return Percussive(x, 0.003, 0.08) * bp.Process(n.Next(), 800.0 + 3600.0 * Exp(-x / 0.05), 4.0);
    });
    Oscillator zip, twang;
    Render(t, 0.0, 0.2, [&](double x) {
        return 0.3 * Percussive(x, 0.002, 0.05) * zip.Sine(300.0 + 1400.0 * Exp(-x / 0.03));
    });
    Render(t, 0.03, 0.35, [&](double x) {
        return 0.15 * Percussive(x, 0.005, 0.1) *
               twang.Triangle(220.0 * (1.0 + 0.02 * Sin(kTwoPi * 30.0 * x)));
    });
    return Finish(t, 0.85);
}

Track Glide() {
    // Wind past the ears: every slow movement divides the 3 s loop.
    Track t(3.3, false);
    Noise n(331);
    BandPass bp;
    LowPass rumble;
    Render(t, 0.0, 3.3, [&](double x) {
        const double gust = 0.7 + 0.3 * Sin(kTwoPi * x / 3.0);
        // One draw feeds both filters, so the hiss and the rumble belong to the same wind; a
        // second call to Next would also step the noise twice per sample.
        const double w = n.Next();
        return gust *
               (bp.Process(w, 500.0 + 300.0 * Sin(kTwoPi * x / 1.5), 1.5) + 0.6 * rumble.Process(w, 180.0));
    });
    t.CrossfadeLoop(0.3);
    return Finish(t, 0.7, false);
}

// ---------------------------------------------------------------------------------------------
// Money, interface, phone, mission stings
// ---------------------------------------------------------------------------------------------
Track Coin() {
    Track t(0.4, false);
    // The long release lets the first note ring until 0.31 s under the second, which ends at 0.37
    // s, just inside the 0.4 s track.
    Instrument chip{Wave::Square, 0.002, 0.05, 0.6, 0.25, 6000.0, 0.0, 0.35};
    Note(t, 0.0, 0.06, NoteHz(83), chip);   // B5
    Note(t, 0.07, 0.05, NoteHz(88), chip);  // E6
    return Finish(t, 0.8);
}

Track Cash() {
    Track t(0.9, false);
    Tick(t, 0.0, 401, 3000.0, 3.0, 0.02, 0.8);
    Tick(t, 0.08, 402, 3400.0, 3.0, 0.02, 0.8);
    for (int n : {96, 100, 103}) {  // C7 E7 G7, each with an inharmonic bell partial
        Oscillator a, b;
        // The partial must stay under half the sample rate, 11025 Hz, to avoid folding back: for
        // G7 it is about 8650 Hz, and a note above roughly 3990 Hz would pass the limit.
        const double hz = NoteHz(n);
        Render(t, 0.14, 0.75, [&](double x) {
            return 0.3 * Percussive(x, 0.002, 0.25) * (a.Sine(hz) + 0.3 * b.Sine(hz * 2.76));
        });
    }
    return Finish(t, 0.85);
}

Track ButtonClick() {
    Track t(0.06, false);
    Tick(t, 0.0, 411, 2500.0, 3.0, 0.004, 1.0);
    Oscillator o;
    Render(t, 0.0, 0.05, [&](double x) { return 0.4 * Percussive(x, 0.0005, 0.008) * o.Sine(1200.0); });
    return Finish(t, 0.7);
}

Track PhoneRing() {
    // Two bursts of a two-tone trill, then quiet: repeats as a ringing phone.
    Track t(2.0, false);
    Instrument bell{Wave::Triangle, 0.002, 0.03, 0.7, 0.02, 5000.0, 0.0, 0.5};
    for (double burst : {0.0, 0.55}) {
        // Notes start every 50 ms but sound for 60 ms with their release, so the trill has no
        // gaps. A burst lasts about 0.41 s, and after the second the clip is silent from 0.96 s
        // on.
        for (int i = 0; i < 8; ++i) Note(t, burst + i * 0.05, 0.04, NoteHz(i % 2 ? 84 : 88), bell);
    }
    return Finish(t, 0.8);
}

Track MissionComplete() {
    Track t(1.7, false);
    Instrument lead{Wave::Square, 0.005, 0.1, 0.5, 0.3, 3500.0, 0.06, 0.3};
    const std::array<int, 4> arp = {72, 76, 79, 84};  // C5 E5 G5 C6
    // The four notes start at 0, 0.12, 0.24 and 0.36 s, and the last is still ringing when the
    // chord enters at 0.5 s.
    for (size_t i = 0; i < arp.size(); ++i) Note(t, 0.12 * static_cast<double>(i), 0.1, NoteHz(arp[i]), lead);
    Instrument pad{Wave::Saw, 0.02, 0.2, 0.6, 0.4, 2500.0, 0.1, 0.2};
    Chord(t, 0.5, 0.7, {60, 64, 67, 72}, pad);
    return Finish(t, 0.85);
}

Track MissionFailed() {
    Track t(1.8, false);
    Instrument lead{Wave::Triangle, 0.01, 0.1, 0.7, 0.3, 3000.0, 0.08, 0.5};
    const std::array<int, 3> fall = {67, 66, 65};  // G4 F#4 F4
    for (size_t i = 0; i < fall.size(); ++i)
        Note(t, 0.25 * static_cast<double>(i), 0.22, NoteHz(fall[i]), lead);
    Oscillator o, vib;
    LowPass lp;
    Render(t, 0.75, 1.0, [&](double x) {  // E4 with a sinking vibrato
        // Over its one second the note sinks by 2%, from about 330 to 323 Hz, with a 1% vibrato on
        // top.
        const double hz = NoteHz(64) * (1.0 + 0.01 * vib.Sine(5.0) - 0.02 * x);
        return 0.5 * Adsr(x, 0.7, 0.01, 0.2, 0.7, 0.3) * lp.Process(o.Saw(hz), 1500.0);
    });
    return Finish(t, 0.85);
}

// ---------------------------------------------------------------------------------------------
// Music (tracks wrap, so tails that run past the end sound at the start of the next pass)
// ---------------------------------------------------------------------------------------------
Track MusicMenu() {
    Track t(8.0, true);
    const std::array<std::array<int, 3>, 4> chords = {
        {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}};  // Am F C G
    const std::array<int, 4> roots = {45, 41, 48, 43};
    // The pad sounds for 1.9 + 0.6 = 2.5 s in a 2 s slot, so it overlaps the next chord; the last
    // one runs to 8.5 s and wraps into the first half second of the loop.
    Instrument pad{Wave::Saw, 0.4, 0.5, 0.7, 0.6, 900.0, 0.1, 0.12};
    Instrument arp{Wave::Triangle, 0.004, 0.15, 0.2, 0.15, 4000.0, 0.0, 0.16};
    Instrument bass{Wave::Sine, 0.02, 0.3, 0.8, 0.2, 20000.0, 0.0, 0.35};
    // These are indices into a three-note chord and must stay from 0 to 2, as the lookup is
    // unchecked. Eight steps of 0.25 s fill a chord's 2 s, an octave above the pad.
    const std::array<int, 8> pattern = {0, 1, 2, 1, 0, 2, 1, 2};
    for (size_t c = 0; c < chords.size(); ++c) {
        const double at = 2.0 * static_cast<double>(c);
        for (int n : chords[c]) Note(t, at, 1.9, NoteHz(n), pad);
        Note(t, at, 1.8, NoteHz(roots[c]), bass);
        for (size_t i = 0; i < pattern.size(); ++i)
            Note(t, at + 0.25 * static_cast<double>(i), 0.12,
                 NoteHz(chords[c][static_cast<size_t>(pattern[i])] + 12), arp);
    }
    return Finish(t, 0.8, false);
}

Track MusicGameplay() {
    Track t(8.0, true);  // 120 BPM, four bars
    const double beat = 0.5;
    const std::array<std::array<int, 3>, 4> chords = {
        {{62, 65, 69}, {58, 62, 65}, {53, 57, 60}, {60, 64, 67}}};  // Dm Bb F C
    const std::array<int, 4> roots = {38, 34, 41, 36};
    Instrument bass{Wave::Saw, 0.003, 0.08, 0.6, 0.05, 650.0, 0.0, 0.35};
    Instrument stab{Wave::Square, 0.003, 0.1, 0.3, 0.1, 2200.0, 0.08, 0.1};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = 4.0 * beat * bar;
        for (int b = 0; b < 4; ++b) {
            KickDrum(t, at + b * beat, 0.7);
            // The snare falls on the second and fourth beat. Seeds are counted from bar and beat,
            // and the hats from 600 on, so each hit has its own noise.
            if (b % 2 == 1) Snare(t, at + b * beat, static_cast<uint32_t>(500 + bar * 4 + b), 0.45);
        }
        for (int e = 0; e < 8; ++e) {
            Hat(t, at + e * beat / 2.0, static_cast<uint32_t>(600 + bar * 8 + e), e % 2 ? 0.25 : 0.15);
            Note(t, at + e * beat / 2.0, 0.2, NoteHz(roots[static_cast<size_t>(bar)] + (e % 2 ? 12 : 0)),
                 bass);
        }
        // The stabs sit halfway between beats; the last starts 1.75 s into the bar and with its
        // release ends exactly on the bar line.
        for (double off : {1.5, 2.5, 3.5}) {
            for (int n : chords[static_cast<size_t>(bar)]) Note(t, at + off * beat, 0.15, NoteHz(n), stab);
        }
    }
    return Finish(t, 0.8, false);
}

Track MusicFighting() {
    Track t(7.5, true);  // 128 BPM, four bars
    // A beat is 0.46875 s, so four bars of four come to exactly 7.5 s; a new tempo needs a new
    // track length or the loop will stumble.
    const double beat = 60.0 / 128.0;
    const double step = beat / 4.0;
    const std::array<int, 16> riff = {40, 40, 43, 40, 45, 40, 47, 40,
                                      40, 40, 43, 40, 50, 47, 45, 43};  // E minor
    Instrument bass{Wave::Saw, 0.002, 0.05, 0.5, 0.04, 900.0, 0.0, 0.3};
    Instrument lead{Wave::Saw, 0.01, 0.1, 0.6, 0.1, 2500.0, 0.12, 0.14};
    const std::array<int, 8> melody = {64, 67, 69, 71, 74, 71, 69, 67};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = 4.0 * beat * bar;
        for (int b = 0; b < 4; ++b) {
            KickDrum(t, at + b * beat, 0.8);
            if (b % 2 == 1) Snare(t, at + b * beat, static_cast<uint32_t>(700 + bar * 4 + b), 0.5);
        }
        KickDrum(t, at + 3.5 * beat, 0.5);
        for (int s = 0; s < 16; ++s) {
            Hat(t, at + s * step, static_cast<uint32_t>(800 + bar * 16 + s), s % 4 == 2 ? 0.25 : 0.12);
            // A bass note is held for 80% of its step and then released for 40 ms, so it runs
            // slightly into the next one and the riff stays connected.
            Note(t, at + s * step, step * 0.8, NoteHz(riff[static_cast<size_t>(s)]), bass);
        }
        // The melody plays in the second and fourth bar only, leaving the riff alone in between.
        if (bar % 2 == 1) {
            for (int i = 0; i < 8; ++i)
                Note(t, at + i * beat / 2.0, beat / 2.0 * 0.9, NoteHz(melody[static_cast<size_t>(i)]), lead);
        }
    }
    return Finish(t, 0.8, false);
}

Track AmbienceCity() {
    Track t(4.4, false);
    Noise n(901);
    LowPass traffic;
    BandPass hum;
    // The swell's period of 4 s equals the loop left once the 0.4 s crossfade is taken off. The
    // horn, from 2.3 to 2.65 s, stays well clear of both ends, so it is not blended into the seam.
    Render(t, 0.0, 4.4, [&](double x) {
        const double w = n.Next();
        const double swell = 0.3 + 0.2 * Sin(kTwoPi * x / 4.0);
        return 1.2 * traffic.Process(w, 140.0) + swell * 0.5 * hum.Process(w, 700.0, 0.7);
    });
    Instrument horn{Wave::Square, 0.02, 0.05, 0.8, 0.1, 700.0, 0.0, 0.04};
    Note(t, 2.3, 0.25, 350.0, horn);  // a car horn far away
    Note(t, 2.3, 0.25, 440.0, horn);
    t.CrossfadeLoop(0.4);
    return Finish(t, 0.6, false);
}

}  // namespace

const std::vector<ClipRecipe>& ClipRecipes() {
    // Built once, on the first call. Names become file names, so they must be unique. The flag
    // does not shape the sound: entries marked true are the ones whose functions skip the edge
    // fade, so change both together.
    static const std::vector<ClipRecipe> recipes = {
        {"Punch", false, Punch},
        {"Kick", false, Kick},
        {"Hit", false, Hit},
        {"Footstep", false, Footstep},
        {"Jump", false, Jump},
        {"Land", false, Land},
        {"BodyFall", false, BodyFall},
        {"PistolShot", false, PistolShot},
        {"RifleShot", false, RifleShot},
        {"ShotgunShot", false, ShotgunShot},
        {"Reload", false, Reload},
        {"EmptyClick", false, EmptyClick},
        {"SwitchWeapon", false, SwitchWeapon},
        {"Explosion", false, Explosion},
        {"CarEngine", true, CarEngine},
        {"CarHorn", false, CarHorn},
        {"Skid", false, Skid},
        {"Siren", true, Siren},
        {"Helicopter", true, Helicopter},
        {"DoorOpen", false, DoorOpen},
        {"DoorClose", false, DoorClose},
        {"Splash", false, Splash},
        {"Swim", false, Swim},
        {"WebShoot", false, WebShoot},
        {"Glide", true, Glide},
        {"Coin", false, Coin},
        {"Cash", false, Cash},
        {"ButtonClick", false, ButtonClick},
        {"PhoneRing", false, PhoneRing},
        {"MissionComplete", false, MissionComplete},
        {"MissionFailed", false, MissionFailed},
        {"Music_Menu", true, MusicMenu},
        {"Music_Gameplay", true, MusicGameplay},
        {"Music_Fighting", true, MusicFighting},
        {"Ambience_City", true, AmbienceCity},
    };
    return recipes;
}

}  // namespace audiogen
