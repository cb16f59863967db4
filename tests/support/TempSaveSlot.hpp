#pragma once

#include "flx/core/G.hpp"
#include "flx/save/Save.hpp"

#include <unistd.h>

#include <filesystem>
#include <string>

// The game's save slot ("zintra" in "marlowick") bound in flx::G::save, in a data folder of its
// own that is removed afterwards.
class TempSaveSlot {
public:
    TempSaveSlot() {
        folder = std::filesystem::temp_directory_path() / ("morv-save-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        flx::Save::setDataFolder(folder.string());
        restart();
    }
    ~TempSaveSlot() {
        flx::Save::forgetSlots();
        flx::Save::setDataFolder("");
        flx::G::save = flx::Save();
        std::filesystem::remove_all(folder);
    }
    TempSaveSlot(const TempSaveSlot&) = delete;
    TempSaveSlot& operator=(const TempSaveSlot&) = delete;

    // As the next run of the game: the slot is read from its file again.
    void restart() {
        flx::Save::forgetSlots();
        flx::G::save.bind("zintra", "marlowick");
    }

    // What the file holds now, read through a fresh bind.
    nlohmann::json onDisk() {
        flx::Save::forgetSlots();
        flx::Save reader;
        reader.bind("zintra", "marlowick");
        nlohmann::json data = reader.data();
        flx::Save::forgetSlots();
        return data;
    }

    std::filesystem::path folder;
};
