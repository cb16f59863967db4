#pragma once

#include "flx/audio/AudioDevice.hpp"
#include "flx/audio/AudioSource.hpp"
#include "flx/audio/Decoder.hpp"
#include "flx/core/Ref.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace flx {

// Our own mixer: voices over sources, mixed into the device's stereo float frames.
//
// The main thread queues commands; update() hands them to the mixing thread in one piece, so
// every voice started or moved in the same step does so on the same sample. The mixing thread
// only copies frames (decoding happens on the stream workers) and reports back the position
// of each voice, stamped with the device clock, and its loop wraps and ends.
class Mixer {
public:
    using Voice = int;
    static constexpr Voice noVoice = -1;
    static constexpr int maxVoices = 256;

    struct Events {
        int wraps = 0;       // loop wraps since the last call
        bool ended = false;  // reached its end, not looped, since its last position command
    };

    explicit Mixer(std::unique_ptr<AudioDevice> device);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    AudioDevice& device() { return *device_; }
    Decoder& decoder() { return decoder_; }

    // Main thread. A new voice is stopped at 0 with volume 1; noVoice when all are taken.
    Voice addVoice(Ref<AudioSource> source);
    void removeVoice(Voice voice);
    // Play, pause, seek and stop in one: the voice goes to timeMs, playing or held there.
    void setPosition(Voice voice, double timeMs, bool playing);
    void setVolume(Voice voice, double volume);
    void setLooped(Voice voice, bool looped);
    void setMasterVolume(double volume);

    double length(Voice voice) const;
    // Milliseconds: where the last position command put the voice until the mixing thread has
    // taken it, then the frames delivered, interpolated on the device clock since their block
    // and never past it; monotonic while the voice plays.
    double time(Voice voice) const;
    // Wraps and ends are reported once the voice's time has got there, so that they agree.
    Events takeEvents(Voice voice);

    // Main thread, once per sound phase: hands over the queued commands, lets a device without
    // hardware consume its samples, collects the voices' reports and frees removed voices.
    void update();

    // The device's thread: adds every playing voice into out (stereo frames, already zeroed).
    void render(float* out, int frames, double blockTime);

private:
    enum class CommandKind { add, remove, position, volume, looped, master };
    struct Command {
        CommandKind kind;
        Voice voice = noVoice;
        double value = 0;
        bool flag = false;
        std::uint64_t serial = 0;
        AudioSource* source = nullptr;
    };
    // The mixing thread's own voice.
    struct VoiceState {
        AudioSource* source = nullptr;
        std::uint64_t serial = 0;  // which position command it follows
        double position = 0;       // source frames
        double step = 1;           // source frames per device frame
        float volume = 1;
        bool looped = false;
        bool playing = false;
    };
    // What the mixing thread reports of a voice after each block.
    struct VoiceStatus {
        std::uint64_t serial = 0;
        double position = 0;  // at the start of the block
        double advance = 0;   // source frames the block took
        bool playing = false;
    };
    struct Event {
        Voice voice;
        std::uint64_t serial;
        bool ended;  // else a loop wrap
        double at;   // device clock when the voice's reported time gets there
    };
    // The main thread's view of a voice.
    struct VoiceRecord {
        Ref<AudioSource> source;   // kept until the mixing thread has let go of the voice
        std::uint64_t serial = 0;  // of the last position command (or the add)
        double anchor = 0;         // source frames it put the voice at
        double commandAt = 0;      // device clock when it was given
        bool looped = false;
        bool retiring = false;
        Events events;
    };
    struct Retired {
        Voice voice;
        std::uint64_t batch;
    };

    void queue(Command command);
    void apply(const Command& command);
    // Returns the source frames the voice moved on.
    double mixVoice(VoiceState& voice, Voice index, float* out, int frames);
    // Wraps or ends a voice that has reached its end.
    // advanced: source frames the voice has moved in this block, up to where it stands.
    void settle(VoiceState& voice, Voice index, double advanced);
    bool valid(Voice voice) const;

    std::unique_ptr<AudioDevice> device_;
    Decoder decoder_;
    int deviceRate_;

    // Main thread.
    std::array<VoiceRecord, maxVoices> records_;
    std::vector<Command> queued_;
    std::vector<Retired> retired_;
    std::uint64_t serials_ = 0;
    std::uint64_t batches_ = 0;
    std::vector<Event> drained_;
    std::vector<Event> pending_;  // reported ahead of the clock

    // Handed over under commandMutex_.
    std::mutex commandMutex_;
    std::vector<Command> committed_;
    std::uint64_t committedBatch_ = 0;

    // Reported under statusMutex_.
    mutable std::mutex statusMutex_;
    std::array<VoiceStatus, maxVoices> status_;
    std::vector<Event> events_;
    double blockTime_ = 0;
    std::uint64_t appliedBatch_ = 0;

    // Mixing thread.
    std::array<VoiceState, maxVoices> voices_;
    std::array<VoiceStatus, maxVoices> blockStatus_;
    std::vector<Command> inbox_;
    std::vector<Event> blockEvents_;
    std::vector<float> scratch_;
    double renderTime_ = 0;
    float master_ = 1;
};

}  // namespace flx
