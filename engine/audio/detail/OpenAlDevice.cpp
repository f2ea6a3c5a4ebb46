// The OpenAL Soft output. Distance fading, mixer gains and the listener's frame are worked out by the
// audio system (so a silent run hears the same gains); OpenAL gets, per voice, the final gain and a
// direction relative to the listener, and does the panning and the mixing.
#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// Device voices made at start-up; OpenAL Soft mixes 256 by default, more than a frame ever needs.
constexpr int kMaxVoices = 128;

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alDistanceModel(AL_NONE);  // attenuation is already in each voice's gain
        alDopplerFactor(0.0f);
        alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
        const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
        alListenerfv(AL_ORIENTATION, orientation);
        for (int i = 0; i < kMaxVoices; ++i) {
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) break;
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            slots_.push_back({s});
        }
        for (int i = static_cast<int>(slots_.size()) - 1; i >= 0; --i) free_.push_back(i);
        const char* n = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        name_ = n ? n : "OpenAL";
    }

    ~OpenAlDevice() override {
        for (Slot& s : slots_) {
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
            alDeleteSources(1, &s.source);
        }
        for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        for (Buffer& b : retired_) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::string name() const override { return name_; }

    int Play(const AudioClip& clip, double seconds, const DeviceVoiceParams& p) override {
        if (free_.empty()) return -1;
        Buffer* b = BufferFor(clip);
        if (!b) return -1;
        const int slot = free_.back();
        free_.pop_back();
        Slot& s = slots_[static_cast<size_t>(slot)];
        s.busy = true;
        s.clipId = clip.GetInstanceID();
        s.buffer = b->buffer;
        s.playing = false;
        ++b->users;
        alSourcei(s.source, AL_BUFFER, static_cast<ALint>(b->buffer));
        alSourcef(s.source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
        Update(slot, p);
        return slot;
    }

    void Update(int slot, const DeviceVoiceParams& p) override {
        Slot& s = slots_[static_cast<size_t>(slot)];
        alSourcef(s.source, AL_GAIN, p.gain);
        alSourcef(s.source, AL_PITCH, p.pitch);
        alSourcei(s.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // Our frame has +Z forward; OpenAL's listener looks down -Z.
        alSource3f(s.source, AL_POSITION, p.direction.x, p.direction.y, -p.direction.z);
        if (p.paused && s.playing) {
            alSourcePause(s.source);
            s.playing = false;
        } else if (!p.paused && !s.playing) {
            alSourcePlay(s.source);
            s.playing = true;
        }
    }

    void Seek(int slot, double seconds) override {
        alSourcef(slots_[static_cast<size_t>(slot)].source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
    }

    void Stop(int slot) override {
        Slot& s = slots_[static_cast<size_t>(slot)];
        if (!s.busy) return;
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        Release(s.clipId, s.buffer);
        s.busy = false;
        s.playing = false;
        free_.push_back(slot);
    }

    void ForgetClip(const AudioClip& clip) override {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].busy && slots_[i].clipId == clip.GetInstanceID()) Stop(static_cast<int>(i));
        auto it = buffers_.find(clip.GetInstanceID());
        if (it == buffers_.end()) return;
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }

    int busyVoices() const override { return static_cast<int>(slots_.size() - free_.size()); }
    int capacity() const override { return static_cast<int>(slots_.size()); }

private:
    struct Slot {
        ALuint source = 0;
        bool busy = false;
        bool playing = false;
        int clipId = 0;
        ALuint buffer = 0;
    };
    struct Buffer {
        ALuint buffer = 0;
        uint32_t version = 0;
        int users = 0;
        int clipId = 0;
    };

    /// The clip's samples on the device, uploaded on first use and again after SetData changed them
    /// (the old copy stays until the voices using it stop).
    Buffer* BufferFor(const AudioClip& clip) {
        auto it = buffers_.find(clip.GetInstanceID());
        if (it != buffers_.end() && it->second.version == clip.version()) return &it->second;
        if (it != buffers_.end()) {
            if (it->second.users > 0)
                retired_.push_back(it->second);
            else
                alDeleteBuffers(1, &it->second.buffer);
            buffers_.erase(it);
        }
        Buffer b;
        b.clipId = clip.GetInstanceID();
        b.version = clip.version();
        alGetError();
        alGenBuffers(1, &b.buffer);
        const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(b.buffer, format, clip.pcm().data(),
                     static_cast<ALsizei>(clip.pcm().size() * sizeof(int16_t)), clip.frequency());
        if (ALenum e = alGetError(); e != AL_NO_ERROR) {
            Log::Error(&clip, "audio: the device refused the clip's samples (OpenAL error 0x{:x})", e);
            alDeleteBuffers(1, &b.buffer);
            return nullptr;
        }
        return &buffers_.emplace(b.clipId, b).first->second;
    }

    void Release(int clipId, ALuint buffer) {
        auto it = buffers_.find(clipId);
        if (it != buffers_.end() && it->second.buffer == buffer) {
            --it->second.users;
            return;
        }
        for (auto r = retired_.begin(); r != retired_.end(); ++r)
            if (r->buffer == buffer) {
                if (--r->users <= 0) {
                    alDeleteBuffers(1, &r->buffer);
                    retired_.erase(r);
                }
                return;
            }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    std::vector<Slot> slots_;
    std::vector<int> free_;                    ///< idle slots, next to use at the back
    std::unordered_map<int, Buffer> buffers_;  ///< by clip instance id
    std::vector<Buffer> retired_;
};

}  // namespace

// While opening the device, the sound libraries below OpenAL (ALSA, PulseAudio) and OpenAL itself write
// their own diagnostics straight to the terminal, a dozen lines on a machine without a sound card; the
// audio system says in one line of the game's log what came of it instead. Someone who asked OpenAL for
// its log (ALSOFT_LOGLEVEL) still gets it.
class QuietStderr {
public:
    QuietStderr() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || sink < 0 || dup2(sink, STDERR_FILENO) < 0) {
            if (sink >= 0) close(sink);
            if (saved_ >= 0) close(saved_);
            saved_ = -1;
            return;
        }
        close(sink);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string& whyNot) {
    QuietStderr quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        whyNot = "no audio output device was found";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the audio device could not be started";
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
