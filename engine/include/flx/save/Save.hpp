#pragma once

#include "flx/core/Ref.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace flx {

// A save slot: a JSON object kept in <data folder>/<path>/<name>.json.
// Every bind of the same name and path in one run shares one in-memory object, so writes that
// were not flushed survive a rebind; every slot bound in the run is flushed at a normal exit.
// A file that is missing, unreadable or not a JSON object starts the slot empty; an unreadable
// one is first moved aside beside it (never deleted, never written over). A value of the wrong
// type reads as missing while the data keeps it as read. The slot's folder is the user's only.
class Save {
public:
    static constexpr std::string_view ENGINE_SLOT_NAME = "flx";

    Save();

    // False when the name is empty or no data folder is known (the slot then lives in memory).
    bool bind(const std::string& name, const std::string& path);
    // The engine's own slot, where the volume and mute of the last run are kept.
    bool bindEngineSlot(const std::string& path);
    bool isBound() const;
    std::string filePath() const;

    nlohmann::json& data();
    bool isMissing(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<double> getNumber(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;

    // Writes the slot when its data differs from what the file holds. True when the file holds
    // the data afterwards.
    bool flush();
    // Deletes the file and empties the data.
    bool erase();

    static void flushAll();
    // Tests keep their slots elsewhere; an empty folder restores the user's data folder.
    static void setDataFolder(const std::string& folder);
    // Tests start a fresh run: every slot is read from disk again at its next bind.
    static void forgetSlots();

    // One slot's data and file, shared by every Save bound to it (defined in Save.cpp).
    struct Slot;

private:
    const nlohmann::json* find(std::string_view key) const;

    Ref<Slot> slot_;
};

}  // namespace flx
