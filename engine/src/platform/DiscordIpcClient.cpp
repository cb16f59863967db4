/*
 * Talks to a local Discord client over a Unix socket to show the player's activity. Each
 * runCallbacks() connects if needed, reads what has arrived, and then runs the handlers for the
 * events queued meanwhile. The link goes from closed to handshakeSent to ready, and an activity is
 * sent only when ready; until then the newest one waits in pendingActivity_. Failures close the
 * link, and the next runCallbacks() tries again. The public methods share their state under
 * mutex_.
 */
#include "flx/platform/DiscordIpcClient.hpp"

#include "flx/util/JsonRead.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace flx {

namespace {

using Json = nlohmann::json;

// Two 32-bit numbers, low byte first: the opcode, then the length of the JSON that follows.
constexpr std::size_t headerSize = 8;
// Frames larger than this, header included, are not Discord's: the stream is treated as corrupt.
constexpr std::size_t maxFrameSize = 64 * 1024;
// The longest a send may hold up the caller, which keeps mutex_ locked meanwhile.
constexpr std::chrono::seconds writeTimeout{1};

std::string socketFolder() {
    // An empty variable is passed over like an unset one.
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "/tmp";
}

void putUint32(std::string& out, std::uint32_t value) {
    // Low byte first whatever the machine's order: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t getUint32(const std::string& in, std::size_t at) {
    std::uint32_t value = 0;
    // Needs four bytes from at onwards, which callers check. The unsigned cast stops bytes of 0x80
    // and up from being sign-extended over the higher bits.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

// The pointer refers into object and is valid only while object lives unchanged. Null stands for a
// missing key or a value that is not an object.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string textOf(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A missing or non-integer code reads as 0.
int codeOf(const Json& object) {
    const Json* value = member(object, "code");
    return value && value->is_number_integer() ? value->get<int>() : 0;
}

void putText(Json& object, const char* key, const std::string& text) {
    if (!text.empty()) object[key] = text;
}

Json activityJson(const DiscordIpcClient::Activity& activity) {
    Json json = Json::object();
    putText(json, "state", activity.state);
    putText(json, "details", activity.details);
    // Indexing with "timestamps" creates the entry, so it is done only when there is a time to put
    // in. Zero means not set.
    if (activity.startTimestamp != 0 || activity.endTimestamp != 0) {
        Json& times = json["timestamps"];
        if (activity.startTimestamp != 0) times["start"] = activity.startTimestamp;
        if (activity.endTimestamp != 0) times["end"] = activity.endTimestamp;
    }
    Json assets = Json::object();
    putText(assets, "large_image", activity.largeImageKey);
    putText(assets, "large_text", activity.largeImageText);
    putText(assets, "small_image", activity.smallImageKey);
    if (!assets.empty()) json["assets"] = std::move(assets);
    json["instance"] = false;
    return json;
}

}  // namespace

DiscordIpcClient::DiscordIpcClient(std::string applicationId, Handlers handlers)
    : applicationId_(std::move(applicationId)), handlers_(std::move(handlers)) {}

DiscordIpcClient::~DiscordIpcClient() { shutdown(); }

void DiscordIpcClient::runCallbacks() {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    if (link_ == Link::closed) connect();
    // connect() may have found no socket, so the link is tested again.
    if (link_ != Link::closed) readFrames();
    dispatch();
}

void DiscordIpcClient::updatePresence(const Activity& activity) {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    // Replaces an activity still waiting; only the latest is ever sent.
    pendingActivity_ = activity;
    if (link_ == Link::ready) sendPending();
}

void DiscordIpcClient::shutdown() {
    std::lock_guard lock(mutex_);
    // Final: later calls to runCallbacks and updatePresence return at once. Queued events are
    // dropped without reaching the handlers.
    shutDown_ = true;
    socket_.close();
    link_ = Link::closed;
    events_.clear();
    pendingActivity_.reset();
}

void DiscordIpcClient::connect() {
    std::string folder = socketFolder();
    // The first of the ten numbered sockets that accepts is used. If none does, the link stays
    // closed and the next runCallbacks() tries again.
    for (int i = 0; i < 10; ++i) {
        auto socket = Socket::connectUnix(folder + "/discord-ipc-" + std::to_string(i));
        if (!socket) continue;
        socket_ = std::move(*socket);
        inbox_.clear();
        // Set before sending, because a failed send calls disconnect(), which sets closed. The
        // other way round, a dead link would look open.
        link_ = Link::handshakeSent;
        send(Opcode::handshake, Json{{"v", 1}, {"client_id", applicationId_}}.dump());
        return;
    }
}

void DiscordIpcClient::readFrames() {
    char buffer[4096];
    try {
        while (link_ != Link::closed) {
            // Only what has already arrived: the polling thread never waits on Discord.
            auto got = socket_.receive(buffer, sizeof buffer, Deadline(Deadline::Clock::duration::zero()));
            if (!got) return;
            // Zero bytes means the other end has closed, unlike no result, which means nothing is
            // waiting.
            if (*got == 0) return disconnect(pipeClosed, "Pipe closed");
            inbox_.append(buffer, *got);
            // A close frame handled in there also ends the loop, through link_.
            if (!takeFrames()) return disconnect(readCorrupt, "Read corrupt");
        }
    } catch (const std::runtime_error&) {
        disconnect(pipeClosed, "Pipe closed");
    }
}

bool DiscordIpcClient::takeFrames() {
    while (link_ != Link::closed && inbox_.size() >= headerSize) {
        std::uint32_t length = getUint32(inbox_, 4);
        // Compared without adding the header to length, so a huge length cannot wrap round on the
        // way.
        if (length > maxFrameSize - headerSize) return false;
        // The rest of the frame has yet to arrive; the part already here stays in inbox_ for the
        // next read.
        if (inbox_.size() < headerSize + length) return true;
        auto opcode = static_cast<Opcode>(getUint32(inbox_, 0));
        // Nested deeper than the reader's limit is as corrupt as not JSON: a ping is echoed back
        // by printing it, which recurses once per level.
        auto message = JsonRead::tryParse<Json>(std::string_view(inbox_).substr(headerSize, length));
        // Must follow parsing, which reads straight from inbox_, and comes before handle(), which
        // may clear inbox_ by disconnecting.
        inbox_.erase(0, headerSize + length);
        if (!message) return false;
        handle(opcode, *message);
    }
    return true;
}

void DiscordIpcClient::handle(Opcode opcode, const nlohmann::json& message) {
    switch (opcode) {
    case Opcode::frame: {
        std::string event = textOf(message, "evt");
        if (event == "READY" && textOf(message, "cmd") == "DISPATCH") {
            link_ = Link::ready;
            events_.push_back({Event::Kind::ready, 0, {}});
            // Sends the activity that was set before the link was ready, or left over from a lost
            // one.
            sendPending();
        } else if (event == "ERROR") {
            const Json* data = member(message, "data");
            events_.push_back({Event::Kind::error, data ? codeOf(*data) : 0, data ? textOf(*data, "message") : std::string()});
        }
        break;
    }
    case Opcode::close:
        disconnect(codeOf(message), textOf(message, "message"));
        break;
    case Opcode::ping:
        send(Opcode::pong, message.dump());
        break;
    default:
        break;
    }
}

bool DiscordIpcClient::send(Opcode opcode, const std::string& payload) {
    std::string frame;
    putUint32(frame, static_cast<std::uint32_t>(opcode));
    putUint32(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    try {
        // Every frame goes out whole or the link is dropped, since a partly written frame would
        // leave the other end out of step.
        socket_.sendAll(frame, Deadline(writeTimeout));
        return true;
    } catch (const std::runtime_error&) {
        disconnect(pipeClosed, "Pipe closed");
        return false;
    }
}

void DiscordIpcClient::sendPending() {
    if (!pendingActivity_) return;
    Json command = {{"cmd", "SET_ACTIVITY"},
                    {"args", {{"pid", static_cast<long>(getpid())}, {"activity", activityJson(*pendingActivity_)}}},
                    {"nonce", std::to_string(++nonce_)}};
    // A presence that could not be written stays pending for the next connection.
    if (send(Opcode::frame, command.dump())) pendingActivity_.reset();
}

void DiscordIpcClient::disconnect(int code, std::string message) {
    socket_.close();
    inbox_.clear();
    link_ = Link::closed;
    // Only queued here; the handler runs later from dispatch(), after reading has finished.
    events_.push_back({Event::Kind::disconnected, code, std::move(message)});
}

void DiscordIpcClient::dispatch() {
    // Tested before each event, as a handler may have led to a shutdown.
    while (!events_.empty() && !shutDown_) {
        // Taken out of the list before its handler runs, so changes to events_ during the call
        // leave this event intact.
        Event event = std::move(events_.front());
        events_.erase(events_.begin());
        switch (event.kind) {
        case Event::Kind::ready:
            if (handlers_.onReady) handlers_.onReady();
            break;
        case Event::Kind::error:
            if (handlers_.onError) handlers_.onError(event.code, event.message);
            break;
        case Event::Kind::disconnected:
            if (handlers_.onDisconnected) handlers_.onDisconnected(event.code, event.message);
            break;
        }
    }
}

}  // namespace flx
