/*
 * Makes sound one sample at a time and turns it into 16-bit audio. Oscillators and noise give raw
 * samples, filters and envelopes shape them, and a Track sums them before it is scaled, faded or
 * looped and converted. Oscillators, filters and noise keep state between calls, so each voice
 * needs its own objects, stepped once per sample in order. Envelopes hold no state and take the
 * time as an argument.
 */
#include "tools/audiogen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

double Sin(double x) {
    // Reduce to [-pi, pi], then to [-pi/2, pi/2] by symmetry, then an odd Taylor polynomial to x^19.
    x -= kTwoPi * std::floor(x / kTwoPi + 0.5);
    if (x > kPi / 2)
        x = kPi - x;
    else if (x < -kPi / 2)
        x = -kPi - x;
    const double x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n <= 9; ++n) {
        term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double Exp(double x) {
    // e^x = 2^k * e^r with |r| <= ln2/2; ldexp is exact.
    const double ln2 = 0.69314718055994530942;
    // Exp(1) gives k = 1 and r of about 0.307, so the sum is near 1.359 and doubling it yields
    // 2.718.
    const double k = std::floor(x / ln2 + 0.5);
    const double r = x - k * ln2;
    double term = 1.0, sum = 1.0;
    for (int n = 1; n <= 16; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Semitones(double semitones) {
    // 2^(s/12) = e^(s ln2 / 12)
    return Exp(semitones * 0.69314718055994530942 / 12.0);
}

double NoteHz(int midiNote) { return 440.0 * Semitones(midiNote - 69); }

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

double SoftClip(double x) {
    // The curve reaches exactly 1 at x = 3 (3 * 36 / 108) with zero slope, so the clamp joins it
    // without a corner.
    x = Clamp(x, -3.0, 3.0);
    return x * (27.0 + x * x) / (27.0 + 9.0 * x * x);
}

int Samples(double seconds) { return static_cast<int>(std::floor(seconds * kSampleRate + 0.5)); }

double Noise::Next() {
    // A zero state would stay zero for good. The constructor replaces it, and these shifts never
    // turn a nonzero state into zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

double Oscillator::Step(double hz) {
    const double p = phase_;
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    return p;
}

namespace {
/// The polyBLEP correction around a step at phase 0 (dt: phase increment per sample).
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        // Runs from -1 at the step to 0 one sample later; the branch below rises from 0 to 1 over
        // the sample before it.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Oscillator::Saw(double hz) {
    const double dt = hz / kSampleRate;
    const double t = Step(hz);
    return 2.0 * t - 1.0 - PolyBlep(t, dt);
}

double Oscillator::Square(double hz, double pulseWidth) {
    const double dt = hz / kSampleRate;
    const double t = Step(hz);
    double v = t < pulseWidth ? 1.0 : -1.0;
    v += PolyBlep(t, dt);
    // Phase measured from the falling edge: with a width of 0.25, phase 0.3 gives 1.05, wrapped to
    // 0.05.
    double t2 = t + 1.0 - pulseWidth;
    t2 -= std::floor(t2);
    v -= PolyBlep(t2, dt);
    return v;
}

double Oscillator::Triangle(double hz) {
    const double t = Step(hz);
    return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
}

double LowPass::Process(double x, double cutoffHz) {
    const double c = Clamp(cutoffHz, 1.0, kSampleRate * 0.45);
    // Share of the gap to the input that one sample closes, about 0.25 at 1000 Hz.
    const double a = 1.0 - Exp(-kTwoPi * c / kSampleRate);
    y_ += a * (x - y_);
    return y_;
}

double HighPass::Process(double x, double cutoffHz) { return x - low_.Process(x, cutoffHz); }

double BandPass::Process(double x, double centreHz, double q) {
    const double f = 2.0 * Sin(kPi * Clamp(centreHz, 1.0, kSampleRate * 0.2) / kSampleRate);
    const double damp = 1.0 / Clamp(q, 0.5, 50.0);
    const double high = x - low_ - damp * band_;
    band_ += f * high;
    low_ += f * band_;
    return band_;
}

double Percussive(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return Exp(-(t - attack) / decay);
}

double Adsr(double t, double length, double attack, double decay, double sustain, double release) {
    if (t < 0.0) return 0.0;
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // A note that ends inside its attack releases from the level reached: length 0.05 with attack
    // 0.1 fades from 0.5. The inner call has t equal to length, so it recurses only once.
    if (t > length) {
        // Release from the level held at the end of the note.
        const double held = Adsr(length, length, attack, decay, sustain, release);
        const double r = (t - length) / release;
        return r >= 1.0 ? 0.0 : held * (1.0 - r);
    }
    return level;
}

Track::Track(double seconds, bool wrap) : data_(static_cast<size_t>(Samples(seconds)), 0.0), wrap_(wrap) {}

void Track::Add(int i, double v) {
    const int n = size();
    if (n == 0) return;
    // The second modulo brings negative indices into range: with n = 100, i = -3 lands on 97.
    if (wrap_)
        i = ((i % n) + n) % n;
    else if (i < 0 || i >= n)
        return;
    data_[static_cast<size_t>(i)] += v;
}

void Track::Normalise(double peak) {
    double m = 0.0;
    for (double v : data_) m = std::max(m, std::fabs(v));
    if (m <= 0.0) return;
    const double k = peak / m;
    for (double& v : data_) v *= k;
}

void Track::FadeEdges(double seconds) {
    const int n = std::min(Samples(seconds), size() / 2);
    for (int i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / n;
        data_[static_cast<size_t>(i)] *= g;
        data_[static_cast<size_t>(size() - 1 - i)] *= g;
    }
}

void Track::CrossfadeLoop(double seconds) {
    const int f = std::min(Samples(seconds), size() / 2);
    const int n = size() - f;
    for (int i = 0; i < f; ++i) {
        // At i = 0 the weight is 0, so the first sample becomes old sample n, the one that
        // followed the new last sample n - 1; the repeat therefore continues the old waveform. 100
        // samples with f = 10 end up as 90.
        const double w = static_cast<double>(i) / f;
        data_[static_cast<size_t>(i)] =
            data_[static_cast<size_t>(i)] * w + data_[static_cast<size_t>(n + i)] * (1.0 - w);
    }
    data_.resize(static_cast<size_t>(n));
}

std::vector<int16_t> Track::ToPcm16() const {
    std::vector<int16_t> out(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        const double v = Clamp(data_[i], -1.0, 1.0) * 32767.0;
        out[i] = static_cast<int16_t>(std::floor(v + 0.5));
    }
    return out;
}

}  // namespace audiogen
