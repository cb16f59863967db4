/*
 * Small text and range helpers, mostly pure functions. coolTextFile fetches an asset and hands its
 * text to coolStringFile, which trims the whole text first and then each line through trim, so
 * blank lines at either end vanish and a carriage return before a newline goes too.
 */
#include "CoolUtil.hpp"

#include "PlayState.hpp"
#include "flx/assets/Assets.hpp"

const std::array<std::string, 3> CoolUtil::difficultyArray{"EASY", "NORMAL", "HARD"};

std::optional<std::string> CoolUtil::difficultyString() {
    if (PlayState::storyDifficulty < 0 || PlayState::storyDifficulty > 2) return std::nullopt;
    return difficultyArray[std::size_t(PlayState::storyDifficulty)];
}

std::vector<std::string> CoolUtil::coolTextFile(const std::string& path) {
    auto text = flx::Assets::getText(path);
    if (!text) return {};
    return coolStringFile(*text);
}

std::vector<std::string> CoolUtil::coolStringFile(const std::string& text) {
    std::vector<std::string> lines;
    const std::string trimmed = trim(text);
    std::size_t start = 0;
    // Each line is pushed before the exit test, so the last one needs no newline and blank text
    // still yields one empty string. Blank lines inside the text stay: "a", a blank line and "b"
    // give three entries.
    while (true) {
        std::size_t end = trimmed.find('\n', start);
        lines.push_back(trim(trimmed.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<int> CoolUtil::numberArray(int max, int min) {
    std::vector<int> numbers;
    for (int i = min; i < max; ++i) numbers.push_back(i);
    return numbers;
}

std::string CoolUtil::trim(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string CoolUtil::lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}
