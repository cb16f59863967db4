/*
 * Keeps the options in insertion order; new ones go to the end.
 */
#include "OptionCatagory.hpp"

#include <algorithm>

OptionCatagory::OptionCatagory(std::string catName, std::vector<flx::Ref<Option>> options)
    : _options(std::move(options)), _name(std::move(catName)) {}

void OptionCatagory::addOption(flx::Ref<Option> opt) { _options.push_back(std::move(opt)); }

void OptionCatagory::removeOption(const flx::Ref<Option>& opt) {
    auto it = std::find(_options.begin(), _options.end(), opt);
    // An option that isn't listed changes nothing; erasing end() would be undefined.
    if (it != _options.end()) _options.erase(it);
}
