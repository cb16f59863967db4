#pragma once

#include "Options.hpp"

#include "flx/core/Ref.hpp"

#include <string>
#include <vector>

// One named group of the options menu's entries, in the order they are listed.
class OptionCatagory {
public:
    OptionCatagory(std::string catName, std::vector<flx::Ref<Option>> options);

    const std::vector<flx::Ref<Option>>& getOptions() const { return _options; }
    const std::string& getName() const { return _name; }
    void addOption(flx::Ref<Option> opt);
    // The first occurrence only.
    void removeOption(const flx::Ref<Option>& opt);

private:
    std::vector<flx::Ref<Option>> _options;
    std::string _name = "New Catagory";
};
