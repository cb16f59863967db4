#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace flx {

// A compiled PCRE2 pattern; groups that took no part in the match come back empty.
class RegexPattern {
public:
    RegexPattern(const char* pattern, std::uint32_t options);
    ~RegexPattern();
    RegexPattern(const RegexPattern&) = delete;
    RegexPattern& operator=(const RegexPattern&) = delete;

    // Group 0 is the whole match.
    std::optional<std::vector<std::optional<std::string_view>>> match(std::string_view subject, std::size_t offset = 0,
                                                                      std::uint32_t options = 0);

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

}  // namespace flx
