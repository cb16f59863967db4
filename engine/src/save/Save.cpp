/*
 * Keeps JSON save data in slots that are shared by file: binding looks the file's path up in one
 * process-wide map and loads it only if it is not there yet, so two Saves bound to the same file
 * edit the same data. Edits stay in memory until a flush, which compares the data with what the
 * file is known to hold and writes only when they differ. The data folder is read at each bind, so
 * it has to be set before.
 */
#include "flx/save/Save.hpp"

#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/JsonRead.hpp"

#include <cstdio>
#include <filesystem>
#include <map>

namespace flx {

struct Save::Slot {
    std::string file;  // empty for a slot that lives in memory only
    // There is no "changed" flag, since data() hands out a mutable reference; a flush compares
    // this with onDisk instead. Both start as an empty object, so an untouched new slot creates no
    // file.
    nlohmann::json data = nlohmann::json::object();
    // What the file holds; none when that is unknown or unreadable, so the next flush writes.
    std::optional<nlohmann::json> onDisk = nlohmann::json::object();
    // An unreadable file that could not be moved aside is the player's only copy: never written.
    bool unreadableKept = false;
};

namespace {

std::string& dataFolderOverride() {
    static std::string folder;
    return folder;
}

// The map's own reference keeps a slot, with its unflushed edits, after the last Save bound to it
// is gone.
std::map<std::string, Ref<Save::Slot>>& openSlots() {
    static std::map<std::string, Ref<Save::Slot>> slots;
    return slots;
}

Ref<Save::Slot> loadSlot(const std::string& file) {
    auto slot = make<Save::Slot>();
    slot->file = file;
    FileSystem::removeUnfinishedWrites(std::filesystem::path(file).parent_path().string());
    if (!FileSystem::exists(file)) return slot;
    auto text = FileSystem::readText(file);
    // Text that cannot be read and text that is not JSON both end as none. Valid JSON that is not
    // an object, such as [1], is refused below too, because values are looked up by key.
    auto parsed = text ? JsonRead::tryParse<nlohmann::json>(*text) : std::nullopt;
    if (parsed && parsed->is_object()) {
        slot->data = *parsed;
        slot->onDisk = std::move(parsed);
    } else if (auto aside = FileSystem::moveAside(file, "unreadable")) {
        FLX_TRACE("Save file {} is not readable; it was moved to {} and the slot starts empty", file, *aside);
    } else {
        FLX_TRACE("Save file {} is not readable; the slot starts empty and is not written over it", file);
        slot->onDisk.reset();
        slot->unreadableKept = true;
    }
    return slot;
}

}  // namespace

// An unbound Save gets a private slot, so slot_ can be used without a null check.
Save::Save() : slot_(make<Slot>()) {}

bool Save::bind(const std::string& name, const std::string& path) {
    std::string folder =
        dataFolderOverride().empty() ? FileSystem::userDataFolder() : dataFolderOverride();
    if (name.empty() || folder.empty()) {
        FLX_TRACE("Save slot \"{}\" cannot be bound; it is kept in memory only", name);
        // A failed bind drops the earlier slot for an empty one; nothing is carried over.
        slot_ = make<Slot>();
        return false;
    }
    std::string file = (std::filesystem::path(folder) / path / (name + ".json")).string();
    auto& slots = openSlots();
    auto it = slots.find(file);
    if (it == slots.end()) it = slots.emplace(file, loadSlot(file)).first;
    slot_ = it->second;
    return true;
}

bool Save::bindEngineSlot(const std::string& path) {
    return bind(std::string(ENGINE_SLOT_NAME), path);
}

bool Save::isBound() const { return !slot_->file.empty(); }

std::string Save::filePath() const { return slot_->file; }

nlohmann::json& Save::data() { return slot_->data; }

// A null value counts as missing. The object check is needed because data() lets a caller put any
// JSON value in the slot.
const nlohmann::json* Save::find(std::string_view key) const {
    const nlohmann::json& data = slot_->data;
    if (!data.is_object()) return nullptr;
    auto it = data.find(key);
    return it == data.end() || it->is_null() ? nullptr : &*it;
}

bool Save::isMissing(std::string_view key) const { return find(key) == nullptr; }

std::optional<bool> Save::getBool(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<double> Save::getNumber(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<std::string> Save::getString(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

bool Save::flush() {
    Slot& slot = *slot_;
    if (slot.file.empty() || slot.unreadableKept) return false;
    if (slot.onDisk && *slot.onDisk == slot.data) return true;
    std::string folder = std::filesystem::path(slot.file).parent_path().string();
    try {
        FileSystem::createUserOnlyDirectory(folder);
    } catch (const std::exception& error) {
        FLX_TRACE("{}", error.what());
        return false;
    }
    // A value that cannot be printed (text that is not UTF-8) is written replaced, never lost
    // along with the rest of the slot.
    std::string text = slot.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!FileSystem::replaceFile(slot.file, text)) return false;
    // Set only after a successful write, so a failed one is tried again by the next flush.
    slot.onDisk = slot.data;
    return true;
}

// The data is cleared even when the result is false. Removing a file that does not exist is no
// error, so a slot never written still gives true.
bool Save::erase() {
    Slot& slot = *slot_;
    slot.data = nlohmann::json::object();
    if (slot.file.empty() || slot.unreadableKept) return false;
    std::error_code error;
    std::filesystem::remove(slot.file, error);
    if (error) {
        FLX_TRACE("Could not erase {}: {}", slot.file, error.message());
        slot.onDisk.reset();
        return false;
    }
    slot.onDisk = nlohmann::json::object();
    return true;
}

void Save::flushAll() {
    for (auto& [file, slot] : openSlots()) {
        Save save;
        save.slot_ = slot;
        save.flush();
    }
}

void Save::setDataFolder(const std::string& folder) { dataFolderOverride() = folder; }

// Saves already bound keep their slots, but flushAll no longer reaches them and the next bind
// reads the file again.
void Save::forgetSlots() { openSlots().clear(); }

}  // namespace flx
