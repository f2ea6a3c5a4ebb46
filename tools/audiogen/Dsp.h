#pragma once
// Building blocks of the synthesiser: math that gives the same bits on every machine (our own sine and
// exponential on plain double arithmetic, not the C library's), a seeded noise source, oscillators,
// filters and envelopes. Everything runs at one sample rate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace audiogen {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

/// sin(x) for any x, from a range reduction and a polynomial (error below 1e-12).
double Sin(double x);
/// e^x for |x| < 700.
double Exp(double x);
/// 2^(semitones / 12): the frequency ratio of an interval.
double Semitones(double semitones);
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midiNote);
double Clamp(double v, double lo, double hi);
/// Soft saturation into -1..1 (a rational tanh).
double SoftClip(double x);

/// Seconds to a whole number of samples.
int Samples(double seconds);

/// White noise in -1..1 from a 32-bit xorshift; the seed fixes the sequence.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next();
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

private:
    uint32_t state_;
};

/// Phase accumulator in cycles (0..1); the waveforms read it.
class Oscillator {
public:
    /// Advances by one sample at `hz` and returns the phase before the step.
    double Step(double hz);
    double phase() const { return phase_; }
    void SetPhase(double p) { phase_ = p; }

    double Sine(double hz) { return Sin(kTwoPi * Step(hz)); }
    /// Band-limited (polyBLEP) saw and square.
    double Saw(double hz);
    double Square(double hz, double pulseWidth = 0.5);
    double Triangle(double hz);

private:
    double phase_ = 0.0;
};

/// One-pole low-pass; `cutoffHz` may change every sample.
class LowPass {
public:
    double Process(double x, double cutoffHz);
    double value() const { return y_; }

private:
    double y_ = 0.0;
};

/// One-pole high-pass.
class HighPass {
public:
    double Process(double x, double cutoffHz);

private:
    LowPass low_;
};

/// Chamberlin state-variable filter: band-pass (and low-pass) with resonance `q` (0.5 broad .. 20 sharp).
class BandPass {
public:
    double Process(double x, double centreHz, double q);
    double low() const { return low_; }

private:
    double low_ = 0.0, band_ = 0.0;
};

/// Linear attack, exponential decay toward 0: 1 at `attack` seconds, 1/e after `decay` more.
double Percussive(double t, double attack, double decay);
/// Attack, decay to sustain, release after `length`; all in seconds.
double Adsr(double t, double length, double attack, double decay, double sustain, double release);

/// A mono buffer of samples in -1..1 that sounds are mixed into.
class Track {
public:
    /// `wrap`: writes past the end continue at the start (seamless loops of tonal content).
    Track(double seconds, bool wrap);
    int size() const { return static_cast<int>(data_.size()); }
    double seconds() const { return static_cast<double>(data_.size()) / kSampleRate; }
    /// Adds `v` at sample `i` (wrapped or dropped when outside).
    void Add(int i, double v);
    double& operator[](int i) { return data_[static_cast<size_t>(i)]; }
    double operator[](int i) const { return data_[static_cast<size_t>(i)]; }
    std::vector<double>& data() { return data_; }
    const std::vector<double>& data() const { return data_; }

    /// Scales so the loudest sample reaches `peak`.
    void Normalise(double peak);
    /// Short fades at both ends so one-shot clips start and stop without a click.
    void FadeEdges(double seconds);
    /// Makes the buffer loop seamlessly by blending its last `seconds` into its start, then dropping them.
    void CrossfadeLoop(double seconds);
    /// 16-bit samples, rounded, clipped to the range.
    std::vector<int16_t> ToPcm16() const;

private:
    std::vector<double> data_;
    bool wrap_;
};

}  // namespace audiogen
