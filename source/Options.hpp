#pragma once

#include "Controls.hpp"

#include "flx/core/Ref.hpp"

#include <string>

// One entry of the options menu: the row text, the line the menu shows while it is selected,
// and what Accept on it does. Row texts come from the saved settings only, so every entry sets
// its row from its own constructor once the entry is whole.
class Option {
public:
    virtual ~Option() = default;

    // True when the row text may have changed and the menu is to draw the row again.
    virtual bool press() = 0;
    virtual std::string updateDisplay() const = 0;

    const std::string& getDisplay() const { return display; }
    const std::string& getDescription() const { return description; }

protected:
    explicit Option(std::string description = "") : description(std::move(description)) {}

    // Stores the negation of a saved on/off setting (a missing one reads off); returns the new value.
    static bool flip(const std::string& setting);
    // "on" while the saved setting is on, "off" otherwise.
    static std::string onOff(const std::string& setting);

    std::string description;
    std::string display;
};

class DFJKOption : public Option {
public:
    explicit DFJKOption(flx::Ref<Controls> controls);
    bool press() override;
    std::string updateDisplay() const override;

    flx::Ref<Controls> controls;
};

// Edited by the menu with Left and Right.
class FPSCapOption : public Option {
public:
    explicit FPSCapOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

// Edited by the menu with Left and Right.
class ScrollSpeedOption : public Option {
public:
    explicit ScrollSpeedOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

// Starts the offset test: the tutorial's normal chart, whose end stores the suggested offset.
// A chart that cannot be read throws before any of the play state's selection changes.
class OffsetMenu : public Option {
public:
    explicit OffsetMenu(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class CustomizeGameplay : public Option {
public:
    explicit CustomizeGameplay(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class SongPositionOption : public Option {
public:
    explicit SongPositionOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class DownscrollOption : public Option {
public:
    explicit DownscrollOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class RainbowFPSOption : public Option {
public:
    explicit RainbowFPSOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class AccuracyOption : public Option {
public:
    explicit AccuracyOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class NPSDisplayOption : public Option {
public:
    explicit NPSDisplayOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class EtternaModeOption : public Option {
public:
    explicit EtternaModeOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class FPSOption : public Option {
public:
    explicit FPSOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};

class ReplayOption : public Option {
public:
    explicit ReplayOption(std::string description);
    bool press() override;
    std::string updateDisplay() const override;
};
