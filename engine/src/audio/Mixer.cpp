/*
 * Mixes up to maxVoices sources into stereo blocks on the device's thread while the game controls
 * them from its own. Game calls change records_ and queue commands; update commits them as a
 * numbered batch, and render applies the batch before mixing. Back come voice positions, the batch
 * number and timed end or wrap events, which update hands to the records for takeEvents. Two short
 * locks guard the exchanges, so update has to be called regularly for commands and events to move.
 */
#include "flx/audio/Mixer.hpp"

#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace flx {

namespace {

// Source frames the mixing thread stages per pass; bounds the resampling ratio it handles at once.
constexpr int scratchFrames = 4096;
// Clock and frame rounding: a voice this close to its end has got there, for its time and its
// reports alike.
constexpr double boundaryFrames = 1e-3;

}  // namespace

Mixer::Mixer(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), deviceRate_(device_->sampleRate()) {
    // Buffers are swapped and cleared rather than rebuilt, so they keep their capacity and the
    // mixing thread seldom has to allocate.
    committed_.reserve(256);
    inbox_.reserve(256);
    events_.reserve(256);
    drained_.reserve(256);
    blockEvents_.reserve(256);
    scratch_.resize(scratchFrames * 2);
    // Starting comes last, because the device may call render from here on.
    device_->start(*this);
}

Mixer::~Mixer() {
    // The device has to stop calling render before the members that render uses are destroyed.
    device_->stop();
}

// A retiring voice counts as gone to callers although its source is still held.
bool Mixer::valid(Voice voice) const {
    return voice >= 0 && voice < maxVoices && records_[voice].source && !records_[voice].retiring;
}

void Mixer::queue(Command command) {
    queued_.push_back(command);
}

Mixer::Voice Mixer::addVoice(Ref<AudioSource> source) {
    for (Voice voice = 0; voice < maxVoices; ++voice) {
        VoiceRecord& record = records_[voice];
        // A removed voice keeps its source until the mixing thread has let go, so its slot is not
        // handed out too early.
        if (record.source) continue;
        record = VoiceRecord{};
        record.source = std::move(source);
        record.serial = ++serials_;
        // The command carries a bare pointer; the reference in the record keeps the source alive
        // until the removal has been applied.
        queue({CommandKind::add, voice, 0, false, record.serial, record.source.get()});
        return voice;
    }
    FLX_TRACE("All {} voices are in use: a sound is left silent", maxVoices);
    return noVoice;
}

void Mixer::removeVoice(Voice voice) {
    if (!valid(voice)) return;
    records_[voice].retiring = true;
    queue({CommandKind::remove, voice});
    // The next update commits batch batches_ + 1; once the mixing thread has taken it, the
    // voice's source is no longer in its hands.
    retired_.push_back({voice, batches_ + 1});
}

void Mixer::setPosition(Voice voice, double timeMs, bool playing) {
    if (!valid(voice)) return;
    VoiceRecord& record = records_[voice];
    const double frames = static_cast<double>(record.source->frames());
    // Converts milliseconds to source frames within the sound: 1500 ms at 44100 Hz is frame 66150.
    record.anchor = std::clamp(timeMs * record.source->sampleRate() / 1000.0, 0.0, frames);
    // The new serial marks status written before this command as outdated, so time returns the
    // anchor until a block has applied it.
    record.serial = ++serials_;
    record.commandAt = device_->now();
    record.events.ended = false;
    queue({CommandKind::position, voice, record.anchor, playing, record.serial});
}

void Mixer::setVolume(Voice voice, double volume) {
    if (!valid(voice)) return;
    queue({CommandKind::volume, voice, volume});
}

void Mixer::setLooped(Voice voice, bool looped) {
    if (!valid(voice)) return;
    records_[voice].looped = looped;
    // The source learns of looping at once, ahead of the queued command, so a stream can begin
    // decoding its start again early.
    records_[voice].source->setLooping(looped);
    queue({CommandKind::looped, voice, 0, looped});
}

void Mixer::setMasterVolume(double volume) {
    queue({CommandKind::master, noVoice, volume});
}

double Mixer::length(Voice voice) const {
    return valid(voice) ? records_[voice].source->lengthMs() : 0.0;
}

// Estimates what is heard now from the last block's starting position plus the time passed since.
// It falls back to the anchor while the latest position command is not yet mixed.
double Mixer::time(Voice voice) const {
    if (!valid(voice)) return 0;
    const VoiceRecord& record = records_[voice];
    VoiceStatus status;
    double blockTime;
    {
        std::lock_guard lock(statusMutex_);
        status = status_[voice];
        blockTime = blockTime_;
    }
    const double rate = record.source->sampleRate();
    const double frames = static_cast<double>(record.source->frames());
    double position = record.anchor;
    if (status.serial == record.serial) {
        position = status.position;
        // At 44100 Hz, 5 ms into the block adds 220.5 frames. The clamp stops at what the block
        // really advanced, and at 0 when the block is still to be heard.
        if (status.playing) position += std::clamp((device_->now() - blockTime) * rate, 0.0, status.advance);
        if (record.looped) {
            position = std::fmod(position, frames);
            // Matches the tolerance for reports, so a voice that has just wrapped does not still
            // show its full length.
            if (frames - position <= boundaryFrames) position = 0;
        }
    }
    return std::min(position, frames) * 1000.0 / rate;
}

Mixer::Events Mixer::takeEvents(Voice voice) {
    if (!valid(voice)) return {};
    return std::exchange(records_[voice].events, Events{});
}

void Mixer::update() {
    if (!queued_.empty()) {
        ++batches_;
        std::lock_guard lock(commandMutex_);
        committed_.insert(committed_.end(), queued_.begin(), queued_.end());
        // Set under the same lock as the commands, so render cannot see a batch number without its
        // commands.
        committedBatch_ = batches_;
    }
    queued_.clear();

    device_->update();

    std::uint64_t applied;
    {
        std::lock_guard lock(statusMutex_);
        drained_.swap(events_);
        applied = appliedBatch_;
    }
    pending_.insert(pending_.end(), drained_.begin(), drained_.end());
    // The next swap hands this vector to the mixing thread, so it must be empty.
    drained_.clear();
    const double now = device_->now();
    std::erase_if(pending_, [&](const Event& event) {
        VoiceRecord& record = records_[event.voice];
        if (!record.source || record.retiring) return true;
        // Blocks are mixed ahead of being heard, so a report stays pending until the device clock
        // reaches it.
        if (event.at > now + boundaryFrames / record.source->sampleRate()) return false;
        // A position command given before the voice got there cancels the report.
        if (event.serial == record.serial || event.at <= record.commandAt) {
            if (event.ended)
                record.events.ended = true;
            else
                ++record.events.wraps;
        }
        return true;
    });

    // The slot is freed once its removal batch is applied: a removal queued after batch 7 travels
    // in batch 8 and waits for applied to reach 8. It comes after the event pass, which drops the
    // old voice's last reports while the slot still counts as retiring; the next voice there
    // cannot receive them.
    std::erase_if(retired_, [&](const Retired& retired) {
        if (retired.batch > applied) return false;
        records_[retired.voice] = VoiceRecord{};
        return true;
    });
}

void Mixer::apply(const Command& command) {
    switch (command.kind) {
    case CommandKind::add: {
        VoiceState& voice = voices_[command.voice];
        voice = VoiceState{};
        voice.source = command.source;
        voice.serial = command.serial;
        // Source frames per output frame: a 22050 Hz source on a 44100 Hz device steps by 0.5.
        voice.step = static_cast<double>(command.source->sampleRate()) / deviceRate_;
        break;
    }
    case CommandKind::remove:
        voices_[command.voice] = VoiceState{};
        break;
    case CommandKind::position: {
        VoiceState& voice = voices_[command.voice];
        voice.position = command.value;
        voice.playing = command.flag;
        voice.serial = command.serial;
        // Lets a stream start decoding at the new place even if the voice is paused.
        voice.source->seek(static_cast<std::int64_t>(command.value));
        break;
    }
    case CommandKind::volume:
        voices_[command.voice].volume = static_cast<float>(command.value);
        break;
    case CommandKind::looped:
        voices_[command.voice].looped = command.flag;
        break;
    case CommandKind::master:
        master_ = static_cast<float>(command.value);
        break;
    }
}

// Called by the device for each block, with blockTime on the same clock as now(). Voices are added
// to what out holds, so it must arrive zeroed.
void Mixer::render(float* out, int frames, double blockTime) {
    std::uint64_t batch;
    {
        std::lock_guard lock(commandMutex_);
        inbox_.swap(committed_);
        batch = committedBatch_;
    }
    for (const Command& command : inbox_) apply(command);
    inbox_.clear();
    renderTime_ = blockTime;

    for (Voice index = 0; index < maxVoices; ++index) {
        VoiceState& voice = voices_[index];
        VoiceStatus& status = blockStatus_[index];
        // Taken before mixing, so position belongs to the start of the block and time can add to
        // it.
        status = VoiceStatus{voice.serial, voice.position, 0, voice.playing};
        if (voice.source && voice.playing) status.advance = mixVoice(voice, index, out, frames);
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);

    // Positions, block time, batch and events are published under one lock, so readers get values
    // from the same block.
    std::lock_guard lock(statusMutex_);
    status_ = blockStatus_;
    blockTime_ = blockTime;
    appliedBatch_ = batch;
    events_.insert(events_.end(), blockEvents_.begin(), blockEvents_.end());
    blockEvents_.clear();
}

// Handles a voice that has reached its end by wrapping or stopping it, and records when that
// happened. advanced is the number of source frames moved since the block began. An empty source
// stops even when looped.
void Mixer::settle(VoiceState& voice, Voice index, double advanced) {
    const double frames = static_cast<double>(voice.source->frames());
    if (voice.position < frames) return;
    // Takes the overshoot off again: with length 1000, position 1002, advanced 512 and 44100 Hz,
    // the end came 510 frames, about 11.6 ms, into the block.
    const double at = renderTime_ + (advanced - (voice.position - frames)) / voice.source->sampleRate();
    if (voice.looped && frames > 0) {
        voice.position = std::fmod(voice.position, frames);
        blockEvents_.push_back({index, voice.serial, false, at});
    } else {
        voice.position = frames;
        voice.playing = false;
        blockEvents_.push_back({index, voice.serial, true, at});
    }
}

// Adds one voice to the block in passes and returns the source frames moved, wraps included, which
// becomes the status's advance.
double Mixer::mixVoice(VoiceState& voice, Voice index, float* out, int frames) {
    AudioSource& source = *voice.source;
    const std::int64_t length = source.frames();
    const float gain = voice.volume * master_;
    // Keeps room in the scratch for the extra frames: at step 2 a pass makes at most 4092 / 2 =
    // 2046 output frames.
    const int maxPass = std::max(1, static_cast<int>(std::min<double>(frames, (scratchFrames - 4) / voice.step)));
    double advanced = 0;
    int done = 0;
    // A voice placed at its very end has to wrap or stop before the loop, which expects frames
    // left to play.
    settle(voice, index, 0);
    while (done < frames && voice.playing) {
        // One pass ends at the block's end, at the source's end, or when the scratch is full.
        int n = std::min(frames - done, maxPass);
        // Rounded up to cross the end: with length 1000, position 998 and step 0.75, 2 / 0.75
        // gives 3 frames, at 998, 998.75 and 999.5. The position then is 1000.25, which settle
        // wraps to 0.25.
        n = static_cast<int>(std::min<double>(n, std::ceil((length - voice.position) / voice.step)));
        const bool reachesEnd = voice.position + n * voice.step >= static_cast<double>(length);
        // The frames under the pass, the neighbour of its last one and a guard frame.
        const auto first = static_cast<std::int64_t>(voice.position);
        const int count =
            static_cast<int>(static_cast<std::int64_t>(voice.position + (n - 1) * voice.step) - first) + 3;

        // Frames not decoded yet, and those after a non-looped end, are silence.
        const int inRange = static_cast<int>(std::min<std::int64_t>(count, length - first));
        const int got = source.read(first, inRange, scratch_.data());
        std::fill(scratch_.begin() + got * 2, scratch_.begin() + count * 2, 0.0f);
        // The last frames of a loop blend into its first ones, so the tail is read from the start.
        // It must follow the fill, which would otherwise erase it.
        if (voice.looped && reachesEnd && inRange < count)
            source.read(0, count - inRange, scratch_.data() + inRange * 2);

        float* target = out + done * 2;
        const float* samples = scratch_.data();
        // With equal rates and a whole position no blending is needed, so samples are just scaled
        // and added.
        if (voice.step == 1.0 && voice.position == static_cast<double>(first)) {
            for (int j = 0; j < n * 2; ++j) target[j] += samples[j] * gain;
        } else {
            const double offset = voice.position - static_cast<double>(first);
            for (int j = 0; j < n; ++j) {
                // Blends two neighbouring frames: offset 0.25, step 0.5 and j = 3 give p = 1.75, a
                // quarter of frame 1 plus three quarters of frame 2.
                const double p = offset + j * voice.step;
                const int i = static_cast<int>(p);
                const float f = static_cast<float>(p - i);
                const float* a = samples + i * 2;
                target[j * 2] += (a[0] + (a[2] - a[0]) * f) * gain;
                target[j * 2 + 1] += (a[1] + (a[3] - a[1]) * f) * gain;
            }
        }
        voice.position += n * voice.step;
        advanced += n * voice.step;
        done += n;
        // May wrap the voice, and the loop then goes on filling the same block from the start of
        // the sound.
        settle(voice, index, advanced);
    }
    return advanced;
}

}  // namespace flx
