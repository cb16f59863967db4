/*
 * Compiles a PCRE2 pattern once and matches it against any number of subjects. Each match writes
 * its offsets into the one data block the object owns, so two threads must not match with the same
 * object at once. The groups returned are views into the subject, which has to outlive them.
 */
#include "platform/RegexPattern.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace flx {

RegexPattern::RegexPattern(const char* pattern, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, options, &error, &offset, nullptr);
    if (!code_) throw std::logic_error(fmt::format("bad pattern {}", pattern));
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

RegexPattern::~RegexPattern() {
    pcre2_match_data_free(data_);
    pcre2_code_free(code_);
}

std::optional<std::vector<std::optional<std::string_view>>> RegexPattern::match(std::string_view subject,
                                                                                std::size_t offset,
                                                                                std::uint32_t options) {
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), offset, options, data_, nullptr);
    if (rc <= 0) return std::nullopt;
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
    // The count reaches only to the last group that matched: (a)|(b) on "a" gives 2 entries, group
    // 0 and group 1, and none for group 2.
    std::vector<std::optional<std::string_view>> groups(static_cast<std::size_t>(rc));
    for (int i = 0; i < rc; ++i) {
        if (ovector[2 * i] != PCRE2_UNSET) groups[i] = subject.substr(ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]);
    }
    return groups;
}

}  // namespace flx
